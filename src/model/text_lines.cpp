#include "model/text_lines.h"

#include "model/code_page.h"

#include <fstream>
#include <sstream>

namespace kav {

void forEachLine(std::string_view text, const std::function<void(std::string_view)>& visit) {
    std::size_t start = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        const char character = text[position];
        if (character != '\r' && character != '\n') {
            continue;
        }
        visit(text.substr(start, position - start));
        if (character == '\r' && position + 1 < text.size() && text[position + 1] == '\n') {
            ++position;
        }
        start = position + 1;
    }
    if (start < text.size()) {
        visit(text.substr(start));
    }
}

std::vector<std::string> decodedLines(std::string_view bytes) {
    std::vector<std::string> lines;
    forEachLine(decodeCodePage(bytes),
                [&lines](std::string_view line) { lines.emplace_back(line); });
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
