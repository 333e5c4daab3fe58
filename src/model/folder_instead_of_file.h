#pragma once
// A folder named where a file is to be read or written. Opening a folder as a file succeeds
// on some systems and fails only at the first read, with the library's own words; every
// reader and writer of the system's files asks first and says it plainly.

#include <filesystem>
#include <string>
#include <string_view>

namespace kav {

/// True when the path names a folder (through a symbolic link too).
bool namesFolder(const std::filesystem::path& path);

/// "the listing "out" is a folder, not a file"; `what` names the file the path was given as
/// ("the listing"), or is empty.
std::string folderInsteadOfFileMessage(std::string_view what, const std::filesystem::path& path);

} // namespace kav
