#pragma once
// Writing a whole file so that a failure midway never destroys the previous one: the bytes go
// to a file of a unique name beside it, which then replaces it in one step (a rename).
//
// What users set on the old file stays: its permissions and, where allowed, its owner and
// group. A symbolic link stays a link: the file it points to is replaced. A file with several
// hard links is replaced under the name written to only; its other names keep the old
// contents, as with any save by rename. The file beside it is removed on every failure, and a
// write beyond the process's file-size limit fails with an error rather than a signal.

#include "model/descriptor_stream.h"
#include "model/interrupt_cleanup.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace kav {

/// The file beside the target is "<target's name>.<process id>-<six characters>.writing".
inline constexpr std::string_view replacementExtension = ".writing";

/// One replacement under way: write to stream(), then commit().
class FileReplacement {
public:
    /// Creates the file beside path. `what` names the file for messages, e.g. "the listing".
    FileReplacement(const std::filesystem::path& path, std::string_view what);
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
    std::string commit();

private:
    std::string failed(std::string_view action, int error);

    std::filesystem::path m_target; ///< the file replaced: a link's target, not the link
    std::string m_named;            ///< "the listing "path"", as the caller named it
    std::filesystem::path m_temporary;
    InterruptRemoval m_temporaryRemoval; ///< the file beside it goes if the program is interrupted
    int m_descriptor = -1;
    std::unique_ptr<DescriptorBuffer> m_buffer;
    std::ostream m_stream{nullptr};
    std::string m_failure;
};

/// Writes the bytes as the file at path. Returns an empty text on success, otherwise what went
/// wrong ("cannot write ...", "cannot replace ...: reason"), the old file left as it was.
std::string replaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                                std::string_view what);

/// Replaces the file at path with a copy of the file at source, in the same way.
std::string replaceFileWithCopy(const std::filesystem::path& path,
                                const std::filesystem::path& source, std::string_view what);

} // namespace kav
