#pragma once
// The single-byte code page of the system's files (Windows-874, Thai) and UTF-8, the encoding
// of every text inside the program.
//
// Decoding is total and reversible: the bytes that the code page leaves undefined are carried
// in the private use area (U+F700 + byte), so any file survives open and save byte for byte.
// Encoding writes "?" for characters the code page cannot hold.

#include <optional>
#include <string>
#include <string_view>

namespace kav {

std::string decodeCodePage(std::string_view bytes);
std::string encodeCodePage(std::string_view utf8);

/// The character of a UTF-8 text at the position, which moves past it; U+FFFD for broken input.
char32_t nextUtf8Character(std::string_view utf8, std::size_t& position);

/// The first character of a UTF-8 text that does not come back from the code page as it was
/// (encodeCodePage would write "?" for it), as its bytes in the text; nothing when every
/// character does.
std::optional<std::string_view> firstCharacterOutsideCodePage(std::string_view utf8);

} // namespace kav
