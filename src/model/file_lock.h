#pragma once
// An exclusive lock on a file shared by processes (flock), for a file that several runs change:
// a database that one run appends to while another rewrites it. Every writer takes the lock and
// reads the file again under it, so no change is made from a copy another run has overtaken.
//
// A rewrite replaces the file by rename, so a run that waited for the lock may hold the old
// file when it gets it; the lock is then taken again on the file the name now holds.

#include <filesystem>
#include <string>
#include <string_view>

namespace kav {

class FileLock {
public:
    enum class Links {
        Follow, ///< a symbolic link locks (and its user then changes) the file it points to
        Refuse, ///< a symbolic link as the last component is refused
    };
    // Below the run folder no link is followed at all, whichever is asked (beneath_path.h).

    /// Blocks until the lock is held (or fails: see failure()); a missing file is created
    /// empty. `what` names the file for messages, e.g. "the report database".
    explicit FileLock(const std::filesystem::path& path, std::string_view what,
                      Links links = Links::Follow);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// Empty when the lock is held; else why not ("... is a folder, not a file").
    const std::string& failure() const { return m_failure; }
    /// The locked file, open for reading, and for writing when writable() (-1: none is held).
    int descriptor() const { return m_descriptor; }
    bool writable() const { return m_descriptor >= 0 && m_writeError == 0; }
    /// Why the file is held for reading only (EACCES, EROFS); 0 when it may be written.
    int writeError() const { return m_writeError; }

private:
    int m_descriptor = -1;
    int m_writeError = 0;
    std::string m_failure;
};

/// Appends whole lines to the locked file: its last line ended first (CR LF) when it was left
/// open, as a file edited by hand may be, so that no added line is glued to it. All or nothing:
/// when the write fails or falls short (a full disk, the file-size limit), the file is cut back
/// to its length before the append. Returns an empty text on success, otherwise what went wrong
/// ("cannot write the report database "db.Rep": No space left on device").
std::string appendWholeLines(const FileLock& lock, const std::filesystem::path& path,
                             std::string_view lines, std::string_view what);

/// The same under a lock of its own on the file (created when missing).
std::string appendWholeLines(const std::filesystem::path& path, std::string_view lines,
                             std::string_view what,
                             FileLock::Links links = FileLock::Links::Follow);

} // namespace kav
