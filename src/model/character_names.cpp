/*
 * Names one character in words for refusal messages, decoding it with nextUtf8Character and
 * checking it against the C0, DEL and C1 ranges in isControl.
 */
#include "model/character_names.h"

#include "model/code_page.h"

#include <cstdio>

namespace kav {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

/// "U+00E9": at least four hexadecimal digits.
std::string codePoint(char32_t character) {
    char text[16];
    // %04X pads to four digits but prints more when needed, so U+1F600 keeps all five.
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned int>(character));
    return text;
}

} // namespace

std::string characterName(std::string_view character) {
    if (character.empty()) {
        return {};
    }
    std::size_t position = 0;
    const char32_t decoded = nextUtf8Character(character, position);
    // U+FFFD means broken bytes unless the text is exactly U+FFFD's own encoding; only the first
    // byte is named.
    if (decoded == replacementCharacter && character != "\xEF\xBF\xBD") {
        char text[48];
        std::snprintf(text, sizeof text, "the byte 0x%02X, which is no character",
                      static_cast<unsigned int>(static_cast<unsigned char>(character.front())));
        return text;
    }
    switch (decoded) {
    case '\t':
        return "a tab";
    case '\n':
        return "a line break";
    case '\r':
        return "a carriage return";
    default:
        break;
    }
    if (isControl(decoded)) {
        return "control character " + codePoint(decoded);
    }
    // Only the first character is named: position now marks its end, and any later bytes are
    // dropped.
    return "\"" + std::string(character.substr(0, position)) + "\" (" + codePoint(decoded) + ")";
}

std::optional<std::string_view> firstControlCharacter(std::string_view utf8) {
    std::size_t position = 0;
    while (position < utf8.size()) {
        const std::size_t start = position;
        // A broken sequence decodes to U+FFFD, which is not a control character, so it is passed
        // over.
        if (isControl(nextUtf8Character(utf8, position))) {
            return utf8.substr(start, position - start);
        }
    }
    return std::nullopt;
}

} // namespace kav
