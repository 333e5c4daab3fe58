#include "model/text_lines.h"

#include "model/code_page.h"

#include <fstream>
#include <sstream>

namespace kav {

std::vector<std::string> decodedLines(std::string_view bytes) {
    std::string text = decodeCodePage(bytes);
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t position = 0; position < text.size(); ++position) {
        char character = text[position];
        if (character == '\r' || character == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            if (character == '\r' && position + 1 < text.size() && text[position + 1] == '\n') {
                ++position;
            }
        } else {
            current += character;
        }
    }
    if (!current.empty()) {
        lines.push_back(std::move(current));
    }
    return lines;
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    if (file.bad()) {
        return std::nullopt;
    }
    return contents.str();
}

} // namespace kav
