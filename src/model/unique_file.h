#pragma once
// A file of a name no other process holds, made without a race: the name is chosen at random
// and the file created only when no file of that name exists (O_EXCL), else another is tried.

#include <filesystem>
#include <string_view>

namespace kav {

/// Creates an empty file "<stem><six random characters><extension>" in the folder, with the
/// permissions new files get (0666 less the umask), and returns its path. Throws
/// std::filesystem::filesystem_error when no such file can be created.
std::filesystem::path createUniqueFile(const std::filesystem::path& folder, std::string_view stem,
                                       std::string_view extension);

/// The same, holding the file open: its descriptor is written to descriptor.
std::filesystem::path createUniqueFile(const std::filesystem::path& folder, std::string_view stem,
                                       std::string_view extension, int& descriptor);

} // namespace kav
