#pragma once
// Writing a whole file so that a failure midway never destroys the previous one: the bytes go
// to a file beside it, which then replaces it in one step.

#include <filesystem>
#include <string>
#include <string_view>

namespace kav {

/// Writes the bytes as the file at path. Returns an empty text on success, otherwise what went
/// wrong ("cannot write ...", "cannot replace ...: reason"), the old file left as it was.
/// `what` names the file for the message, e.g. "the project file".
std::string replaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                                std::string_view what);

} // namespace kav
