#pragma once
// Writing a whole file so that a failure midway never destroys the previous one: the bytes go
// to a file of a unique name beside it, which then replaces it in one step (a rename).
//
// What users set on the old file stays: its permissions and, where allowed, its owner and
// group. A symbolic link stays a link: the file it points to is replaced. A file with several
// hard links is replaced under the name written to only; its other names keep the old
// contents, as with any save by rename. The file beside it is removed on every failure, and a
// write beyond the process's file-size limit fails with an error rather than a signal.
//
// Below the run folder no link is followed at all (beneath_path.h): a link there is refused.
// A path that names a device, a pipe or a socket is never replaced by a regular file: the
// output is written into it, or refused, as the caller says.

#include "model/beneath_path.h"
#include "model/descriptor_stream.h"
#include "model/interrupt_cleanup.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace kav {

/// The file beside the target is "<target's name>.<process id>-<six characters>.writing".
inline constexpr std::string_view replacementExtension = ".writing";

/// What a path that names a device, a pipe (FIFO) or a socket gets.
enum class SpecialFiles {
    /// Refused: a file that must be replaced whole, in one step (a project, a database):
    /// "the project file "…" is not a regular file …", nothing written.
    Refuse,
    /// Written into, as a shell's ">" would: a stream of bytes the user may send anywhere (a
    /// deck, a listing, a PDF, a picture). A failed write is still reported.
    WriteInto,
};

/// One replacement under way: write to stream(), then commit().
class FileReplacement {
public:
    /// Creates the file beside path. `what` names the file for messages, e.g. "the listing".
    FileReplacement(const std::filesystem::path& path, std::string_view what,
                    SpecialFiles special = SpecialFiles::Refuse);
    /// Removes the file beside the target unless commit() succeeded.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    /// Empty when the file beside the target exists; else why it could not be created.
    const std::string& openFailure() const { return m_failure; }
    std::ostream& stream() { return m_stream; }
    /// Flushes, closes and renames over the target. Returns an empty text on success, otherwise
    /// what went wrong ("cannot write the listing "kav.out": No space left on device"), the old
    /// file left as it was.
    std::string commit(Change change = Change::Ordinary);

private:
    std::string failed(std::string_view action, int error);
    /// Opens the device, pipe or socket to write into; false when it is a regular file by now.
    bool openToWriteInto();

    std::optional<HeldFolder> m_folder; ///< the folder of the file replaced
    std::string m_name;        ///< the file replaced, in m_folder: a link's target, not the link
    std::string m_named;       ///< "the listing "path"", as the caller named it
    std::string m_temporary;   ///< the file beside it, in m_folder
    bool m_writesInto = false; ///< a device, pipe or socket written into: nothing to rename
    InterruptRemoval m_temporaryRemoval; ///< the file beside it goes if the program is interrupted
    int m_descriptor = -1;
    std::unique_ptr<DescriptorBuffer> m_buffer;
    std::ostream m_stream{nullptr};
    std::string m_failure;
};

/// True when the path names a device, a pipe or a socket (its links followed): a file that
/// SpecialFiles::WriteInto writes into and nothing reads back.
bool namesSpecialFile(const std::filesystem::path& path);

/// Writes the bytes as the file at path. Returns an empty text on success, otherwise what went
/// wrong ("cannot write ...", "cannot replace ...: reason"), the old file left as it was.
std::string replaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                                std::string_view what, SpecialFiles special = SpecialFiles::Refuse,
                                Change change = Change::Ordinary);

/// Replaces the file at path with a copy of the file at source, in the same way.
std::string replaceFileWithCopy(const std::filesystem::path& path,
                                const std::filesystem::path& source, std::string_view what,
                                SpecialFiles special = SpecialFiles::Refuse);

} // namespace kav
