#include "model/quoted_line.h"

namespace kav {

namespace {

/// A byte that continues a character of several bytes (10xxxxxx).
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

std::string quotedLine(std::string_view line) {
    std::size_t characters = 0;
    for (std::size_t index = 0; index < line.size(); ++index) {
        if (continuesCharacter(line[index])) {
            continue;
        }
        if (characters == quotedLineCharacters) {
            return "\"" + std::string(line.substr(0, index)) + "…\"";
        }
        ++characters;
    }
    return "\"" + std::string(line) + "\"";
}

} // namespace kav
