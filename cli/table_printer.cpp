#include "table_printer.h"

#include <ostream>
#include <vector>

namespace kav::cli {

namespace {

/// One cell as CSV: quoted when it holds a comma, a quote or a line break.
std::string csvCell(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (char character : text) {
        quoted += character;
        if (character == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

template <typename Cells>
void printCells(std::ostream& out, const Cells& cells, TableFormat format) {
    const bool csv = format == TableFormat::Csv;
    bool first = true;
    for (std::string_view cell : cells) {
        out << (first ? "" : (csv ? "," : "\t"));
        if (csv) {
            out << csvCell(cell);
        } else {
            out << cell;
        }
        first = false;
    }
    out << '\n';
}

} // namespace

void printRow(std::ostream& out, std::span<const std::string> cells, TableFormat format) {
    printCells(out, cells, format);
}

void printRow(std::ostream& out, std::initializer_list<std::string_view> cells,
              TableFormat format) {
    printCells(out, cells, format);
}

void printTableRows(std::ostream& out, const GridTable& table, TableFormat format) {
    std::vector<std::string> cells;
    for (int row = 0; row < table.rows(); ++row) {
        cells.clear();
        for (int col = 0; col < table.cols(); ++col) {
            cells.push_back(table.textMatrix(row, col));
        }
        printRow(out, cells, format);
    }
}

} // namespace kav::cli
