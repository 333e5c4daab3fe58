#pragma once
// Cells through the clipboard, to and from the tables and spreadsheets: a row per line, the
// cells of a row separated by tabs (the text a spreadsheet copies and pastes), and the block
// pasted into a table as if its cells were typed one by one.

#include "model/document.h"
#include "model/grid_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace kav {

/// A block of cell texts, row by row; rows read from a text may differ in length.
using CellBlock = std::vector<std::vector<std::string>>;

/// The block as text: the cells of a row joined by tabs, the rows by line feeds, no line feed
/// after the last row. A tab or line break inside a cell becomes a blank, so that the block
/// keeps its shape.
std::string tabSeparatedText(const CellBlock& block);

/// The block a text holds: a row per line (ended by LF, CR LF or CR), the cells of a line split
/// at its tabs. The line break after the last row (spreadsheets copy one) adds no row; an
/// empty text is an empty block.
CellBlock cellBlockOfText(std::string_view text);

/// The cells a paste wrote, in table rows and columns; count 0 when it wrote none.
struct PastedCells {
    int firstRow = 0;
    int firstCol = 0;
    int rowCount = 0;
    int colCount = 0;
};

/// Pastes a block into a table with its top left cell at (row, col), a data cell: the cells
/// that would fall beyond the table's last row or column are left out, a row shorter than
/// others leaves the cells to its right as they were, and a disabled table takes nothing. The
/// document hears once that the user typed into the table's part (Document::typed).
PastedCells pasteCells(Document& document, GridTable& table, int row, int col,
                       const CellBlock& block);

} // namespace kav
