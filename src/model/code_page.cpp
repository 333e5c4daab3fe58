/*
 * Converts between the single-byte code page and UTF-8 through one 128-entry table for bytes from
 * 0x80 up. Decoding looks each byte up; encoding searches the table for each character. Bytes
 * whose entry is 0 travel as U+F700 plus the byte in both directions. nextUtf8Character is the
 * only UTF-8 reader; it serves encoding and firstCharacterOutsideCodePage, which round-trips each
 * character on its own.
 */
#include "model/code_page.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kav {

namespace {

constexpr char32_t privateUseBase = 0xF700;

/// The character of each byte from 0x80 on; 0 where the code page defines none.
constexpr std::array<char32_t, 128> upperHalf = [] {
    std::array<char32_t, 128> table{};
    table[0x80 - 0x80] = 0x20AC;
    table[0x85 - 0x80] = 0x2026;
    const char32_t quotes[] = {0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014};
    for (int index = 0; index < 7; ++index) {
        table[0x91 - 0x80 + index] = quotes[index];
    }
    table[0xA0 - 0x80] = 0x00A0;
    for (int byte = 0xA1; byte <= 0xDA; ++byte) {
        table[byte - 0x80] = 0x0E01 + (byte - 0xA1);
    }
    for (int byte = 0xDF; byte <= 0xFB; ++byte) {
        table[byte - 0x80] = 0x0E3F + (byte - 0xDF);
    }
    return table;
}();

// Three bytes are enough, since every character that decoding produces is below U+10000.
void appendUtf8(std::string& out, char32_t character) {
    if (character < 0x80) {
        out.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (character >> 6)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (character >> 12)));
        out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
}

} // namespace

char32_t nextUtf8Character(std::string_view text, std::size_t& position) {
    auto byte = static_cast<unsigned char>(text[position++]);
    if (byte < 0x80) {
        return byte;
    }
    // A lone continuation byte (0x80 to 0xBF) is broken, and only that byte is consumed.
    int continuation = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
    if (continuation < 0) {
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits (0x1F, 0x0F or 0x07); "\xC3\xA9" gives (0x03 << 6) | 0x29
    // = U+00E9.
    char32_t character = byte & (0x3F >> continuation);
    for (int index = 0; index < continuation; ++index) {
        // On a missing or wrong continuation byte, position stays on that byte, so the next call
        // reads it again.
        if (position >= text.size() ||
            (static_cast<unsigned char>(text[position]) & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        character = (character << 6) | (static_cast<unsigned char>(text[position++]) & 0x3F);
    }
    return character;
}

namespace {

char encodeCharacter(char32_t character) {
    if (character < 0x80) {
        return static_cast<char>(character);
    }
    if (character >= privateUseBase + 0x80 && character <= privateUseBase + 0xFF) {
        return static_cast<char>(character - privateUseBase);
    }
    // Zero entries never match, because characters below 0x80 have already returned.
    for (std::size_t index = 0; index < upperHalf.size(); ++index) {
        if (upperHalf[index] == character) {
            return static_cast<char>(0x80 + index);
        }
    }
    return '?';
}

} // namespace

std::string decodeCodePage(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    const auto upper = [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; };
    auto position = bytes.begin();
    while (position != bytes.end()) {
        // Runs of ASCII, most of a file, are copied whole.
        const auto next = std::find_if(position, bytes.end(), upper);
        out.append(position, next);
        if (next == bytes.end()) {
            break;
        }
        const auto value = static_cast<unsigned char>(*next);
        char32_t character = upperHalf[value - 0x80];
        // Undefined byte 0x81 becomes U+F781, written as EF 9E 81, and encodeCharacter turns it
        // back into 0x81.
        appendUtf8(out, character != 0 ? character : privateUseBase + value);
        position = next + 1;
    }
    return out;
}

std::string encodeCodePage(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t position = 0;
    while (position < utf8.size()) {
        out.push_back(encodeCharacter(nextUtf8Character(utf8, position)));
    }
    return out;
}

std::optional<std::string_view> firstCharacterOutsideCodePage(std::string_view utf8) {
    std::size_t position = 0;
    while (position < utf8.size()) {
        const std::size_t start = position;
        nextUtf8Character(utf8, position);
        const std::string_view bytes = utf8.substr(start, position - start);
        // Broken UTF-8 also fails the round trip: it decodes to U+FFFD, which encodes as "?".
        if (decodeCodePage(encodeCodePage(bytes)) != bytes) {
            return bytes;
        }
    }
    return std::nullopt;
}

} // namespace kav
