#pragma once
// The words of file errors, shared by every writer of files: "cannot write the listing
// "kav.out": No space left on device".

#include <filesystem>
#include <string>
#include <string_view>

namespace kav {

/// `what` and the path in quotes: the report database "db.Rep".
std::string quotedFileName(std::string_view what, const std::filesystem::path& path);

/// The message, then ": " and the system's reason for the error number (none for 0); EROFS
/// says "the file system is read-only".
std::string withErrorReason(std::string message, int error);

/// A write past the process's file-size limit then fails with EFBIG instead of ending the
/// process with SIGXFSZ.
void ignoreFileSizeSignal();

} // namespace kav
