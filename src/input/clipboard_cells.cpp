#include "input/clipboard_cells.h"

#include <algorithm>

namespace kav {

namespace {

/// A cell's text with the characters that separate cells and rows made blanks.
std::string oneCell(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

std::vector<std::string> cellsOfLine(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;
         tab = line.find('\t', start)) {
        cells.emplace_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    cells.emplace_back(line.substr(start));
    return cells;
}

} // namespace

std::string tabSeparatedText(const CellBlock& block) {
    std::string text;
    for (std::size_t row = 0; row < block.size(); ++row) {
        if (row > 0) {
            text += '\n';
        }
        for (std::size_t col = 0; col < block[row].size(); ++col) {
            if (col > 0) {
                text += '\t';
            }
            text += oneCell(block[row][col]);
        }
    }
    return text;
}

CellBlock cellBlockOfText(std::string_view text) {
    CellBlock block;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            block.push_back(cellsOfLine(text.substr(start)));
            break;
        }
        block.push_back(cellsOfLine(text.substr(start, end - start)));
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
    }
    return block;
}

PastedCells pasteCells(Document& document, GridTable& table, int row, int col,
                       const CellBlock& block) {
    PastedCells pasted{row, col, 0, 0};
    if (!table.enabled() || row < table.fixedRows() || col < table.fixedCols()) {
        return pasted;
    }
    pasted.rowCount = std::min(static_cast<int>(block.size()), table.rows() - row);
    for (int offset = 0; offset < pasted.rowCount; ++offset) {
        const std::vector<std::string>& cells = block[static_cast<std::size_t>(offset)];
        const int fitting = std::min(static_cast<int>(cells.size()), table.cols() - col);
        for (int across = 0; across < fitting; ++across) {
            table.setTextMatrix(row + offset, col + across,
                                oneCell(cells[static_cast<std::size_t>(across)]));
        }
        pasted.colCount = std::max(pasted.colCount, fitting);
    }
    if (pasted.colCount == 0) {
        pasted.rowCount = 0;
        return pasted;
    }
    document.typed(partOfTable(document, table));
    return pasted;
}

} // namespace kav
