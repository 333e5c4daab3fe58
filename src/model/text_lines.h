#pragma once
// The lines of the system's text files: decoded from the code page, CR LF, LF and CR all
// ending a line, as every reader of a project, database or listing takes them.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

/// Visits the lines of decoded text one by one, without a copy of them all; a last line
/// without its end counts when it is not empty.
void forEachLine(std::string_view text, const std::function<void(std::string_view)>& visit);

/// The lines of the bytes, decoded; a last line without its end counts when it is not empty.
std::vector<std::string> decodedLines(std::string_view bytes);

/// The bytes of a file; nothing when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

} // namespace kav
