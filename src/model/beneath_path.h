#pragma once
// Files of the run folder reached without following any symbolic link.
//
// The run folder is shared by every run of one user and holds files that projects name
// ("C:\Floor01.FLO", "C:\jobs\a.FLO"). Were a folder below it swapped for a link while a run
// writes, a path followed by name would lead the write anywhere the link points. So every
// writer of files first holds the folder of its file open: below the run folder that folder is
// reached from a descriptor of the run folder without following any link (openat2 with
// RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS where the kernel has it, else one component at a time
// with O_NOFOLLOW), and the file is then made, opened, renamed or removed by its name in the
// held folder (openat, renameat, unlinkat), never through a link. A link met there is refused.
//
// The run folder itself may be a link (a data folder kept on another disk), and a path outside
// the run folder is taken as it stands, its links followed as the user set them.

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <system_error>

namespace kav {

/// An open file descriptor, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : m_descriptor(other.m_descriptor) {
        other.m_descriptor = -1;
    }
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_descriptor; }
    bool valid() const { return m_descriptor >= 0; }

private:
    int m_descriptor = -1;
};

/// Opens `relative` (names separated by "/", no "..") below the folder open as `root`, following
/// no link: openat2 with RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS, or openBeneathByComponents where
/// the kernel lacks it. -1 with errno set on failure; ELOOP when a component is a link.
int openBeneath(int root, const std::filesystem::path& relative, int flags, mode_t mode = 0);

/// The same, one component at a time: each folder opened O_DIRECTORY | O_NOFOLLOW from the one
/// before, the last component with O_NOFOLLOW.
int openBeneathByComponents(int root, const std::filesystem::path& relative, int flags,
                            mode_t mode = 0);

/// The path of the file below the run folder, relative to it; empty when the path does not lie
/// below the run folder (compared as written, made absolute, "." and ".." taken out).
std::filesystem::path pathBelowRunFolder(const std::filesystem::path& path);

/// "the floor database "…" is a symbolic link, which is not followed".
std::string linkNotFollowedMessage(std::string_view named);

/// A folder held open, whose files are worked on by name. Below the run folder (or the run
/// folder itself) it is reached without following any link and its files are never opened
/// through one; elsewhere the folder's path is followed as it stands.
class HeldFolder {
public:
    explicit HeldFolder(const std::filesystem::path& folder);

    /// The folder of a file's path ("." for a bare name).
    static HeldFolder ofFile(const std::filesystem::path& file);

    bool held() const { return m_folder.valid(); }
    /// Why the folder could not be held (an errno, ELOOP for a link met).
    int error() const { return m_error; }
    /// Why not, in words: "<named> leads through the symbolic link "…", which is not followed",
    /// or "<action> <named>: reason".
    std::string failure(std::string_view action, std::string_view named) const;

    int descriptor() const { return m_folder.get(); }
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path pathOf(std::string_view name) const { return m_path / name; }
    /// True below the run folder: no link is followed, the last component's included.
    bool refusesLinks() const { return m_refusesLinks; }

    /// openat of a file of the folder (O_NOFOLLOW added where links are refused); -1 and errno.
    int open(const std::string& name, int flags, mode_t mode = 0) const;
    /// fstatat of a file of the folder; a link is followed only when asked and not refused.
    int status(const std::string& name, struct stat& status, bool followLink) const;
    /// renameat of one file of the folder over another; -1 and errno.
    int rename(const std::string& from, const std::string& to) const;
    /// unlinkat of a file of the folder; -1 and errno.
    int remove(const std::string& name) const;

private:
    Descriptor m_folder;
    std::filesystem::path m_path;
    bool m_refusesLinks = false;
    int m_error = 0;
    std::filesystem::path m_link; ///< the link met, when m_error is ELOOP
};

/// Removes the file at path, by its name in its held folder. True when removed; false with
/// error empty when there was no such file, with error set otherwise.
bool removeFile(const std::filesystem::path& path, std::error_code& error);

} // namespace kav
