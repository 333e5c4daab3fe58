#include "fea/engine/deck_reader.h"

#include "fea/engine/input_file_failure.h"
#include "model/folder_instead_of_file.h"
#include "model/numbers.h"

#include <fstream>
#include <sstream>

namespace kav::fea {

DeckReader DeckReader::fromFile(const std::filesystem::path& path) {
    if (namesFolder(path)) {
        throw InputFileFailure(folderInsteadOfFileMessage("the deck", path));
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw InputFileFailure("cannot open the deck " + path.string());
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    if (file.bad()) {
        throw InputFileFailure("cannot read the deck " + path.string());
    }
    return fromText(contents.str());
}

DeckReader DeckReader::fromText(std::string_view text) {
    DeckReader reader;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        std::string_view line =
            text.substr(start, (end == std::string_view::npos ? text.size() : end) - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        reader.m_lines.emplace_back(line);
        start = next;
    }
    return reader;
}

const std::string& DeckReader::readLine() {
    if (atEnd()) {
        throw InputFileFailure("the deck ends before its data does");
    }
    return m_lines[m_next++];
}

std::string_view columns(std::string_view line, int first, int width) {
    auto begin = static_cast<std::size_t>(first - 1);
    if (begin >= line.size()) {
        return {};
    }
    return line.substr(begin, static_cast<std::size_t>(width));
}

double realField(std::string_view line, int first, int width) {
    return textValue(columns(line, first, width));
}

int wholeField(std::string_view line, int first, int width) {
    try {
        return toWhole16(realField(line, first, width));
    } catch (const NumberOverflow&) {
        throw InputFileFailure("a whole number in columns " + std::to_string(first) + " to " +
                               std::to_string(first + width - 1) + " is beyond 16 bits");
    }
}

std::string_view commandWord(std::string_view line) {
    return line.substr(0, 4);
}

} // namespace kav::fea
