#pragma once
// A line of a file quoted in a message. A file may hold a line of any length (a database
// saved with no line ends at all is one line); a message quotes only its beginning.

#include <cstddef>
#include <string>
#include <string_view>

namespace kav {

/// The most characters of a line that a message quotes.
inline constexpr std::size_t quotedLineCharacters = 80;

/// The line in double quotes; a longer line is cut after its first 80 characters and "…"
/// follows (a character of several bytes is never split).
std::string quotedLine(std::string_view line);

} // namespace kav
