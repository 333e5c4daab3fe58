#pragma once
// Characters as a refusal names them: which character of a typed text cannot be taken.

#include <optional>
#include <string>
#include <string_view>

namespace kav {

/// The name of one character, given as its UTF-8 bytes: "a tab", "a line break", "a carriage
/// return", "control character U+0007" for the other control characters, and any other
/// character in quotes with its code point ("\"é\" (U+00E9)"). Bytes that are no UTF-8
/// character are named as bytes ("the byte 0xC3, which is no character").
std::string characterName(std::string_view character);

/// The first control character of a UTF-8 text (U+0000 to U+001F, U+007F to U+009F), as its
/// bytes in the text; nothing when it has none.
std::optional<std::string_view> firstControlCharacter(std::string_view utf8);

} // namespace kav
