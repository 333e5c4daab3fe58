#include "model/grid_table.h"

#include "model/numbers.h"

#include <algorithm>
#include <stdexcept>

namespace kav {

namespace {

constexpr int defaultColWidth = 960;

void requireSize(int value, const char* what) {
    if (value < 0) {
        throw std::out_of_range(std::string("negative ") + what);
    }
}

} // namespace

GridTable::GridTable(int rows, int cols, int fixedRows, int fixedCols) {
    resize(rows, cols);
    setFixedRows(fixedRows);
    setFixedCols(fixedCols);
}

void GridTable::setRows(int rows) {
    resize(rows, m_cols);
}

void GridTable::setCols(int cols) {
    resize(m_rows, cols);
}

void GridTable::setFixedRows(int fixedRows) {
    requireSize(fixedRows, "fixed rows");
    m_fixedRows = fixedRows;
}

void GridTable::setFixedCols(int fixedCols) {
    requireSize(fixedCols, "fixed columns");
    m_fixedCols = fixedCols;
}

void GridTable::resize(int rows, int cols) {
    requireSize(rows, "row count");
    requireSize(cols, "column count");
    if (rows == m_rows && cols == m_cols) {
        return;
    }
    std::vector<std::string> cells(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    int keptRows = std::min(rows, m_rows);
    int keptCols = std::min(cols, m_cols);
    for (int row = 0; row < keptRows; ++row) {
        for (int col = 0; col < keptCols; ++col) {
            cells[static_cast<std::size_t>(row) * cols + col] = std::move(m_cells[index(row, col)]);
        }
    }
    m_cells = std::move(cells);
    m_rows = rows;
    m_cols = cols;
    m_colWidths.resize(static_cast<std::size_t>(cols), defaultColWidth);
    m_colAlignments.resize(static_cast<std::size_t>(cols), ColumnAlignment::Default);
    keepCurrentCellInside();
}

void GridTable::keepCurrentCellInside() {
    m_row = std::min(m_row, std::max(m_rows - 1, 0));
    m_col = std::min(m_col, std::max(m_cols - 1, 0));
    m_rowSel = std::min(m_rowSel, std::max(m_rows - 1, 0));
}

bool GridTable::holdsSameAs(const GridTable& other) const {
    return m_rows == other.m_rows && m_cols == other.m_cols && m_fixedRows == other.m_fixedRows &&
           m_fixedCols == other.m_fixedCols && m_colWidths == other.m_colWidths &&
           m_colAlignments == other.m_colAlignments && m_cells == other.m_cells;
}

void GridTable::takeContentsOf(const GridTable& other) {
    m_rows = other.m_rows;
    m_cols = other.m_cols;
    m_fixedRows = other.m_fixedRows;
    m_fixedCols = other.m_fixedCols;
    m_cells = other.m_cells;
    m_colWidths = other.m_colWidths;
    m_colAlignments = other.m_colAlignments;
    keepCurrentCellInside();
}

std::size_t GridTable::index(int row, int col) const {
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols) {
        throw std::out_of_range("cell (" + std::to_string(row) + ", " + std::to_string(col) +
                                ") outside a table of " + std::to_string(m_rows) + " x " +
                                std::to_string(m_cols));
    }
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_cols) +
           static_cast<std::size_t>(col);
}

const std::string& GridTable::textMatrix(int row, int col) const {
    return m_cells[index(row, col)];
}

void GridTable::setTextMatrix(int row, int col, std::string text) {
    m_cells[index(row, col)] = std::move(text);
}

int GridTable::colWidth(int col) const {
    index(0, col);
    return m_colWidths[static_cast<std::size_t>(col)];
}

void GridTable::setColWidth(int col, int twips) {
    if (col < 0 || col >= m_cols) {
        throw std::out_of_range("column " + std::to_string(col) + " outside the table");
    }
    m_colWidths[static_cast<std::size_t>(col)] = twips;
}

ColumnAlignment GridTable::colAlignment(int col) const {
    if (col < 0 || col >= m_cols) {
        throw std::out_of_range("column " + std::to_string(col) + " outside the table");
    }
    return m_colAlignments[static_cast<std::size_t>(col)];
}

void GridTable::setColAlignment(int col, ColumnAlignment alignment) {
    if (col < 0 || col >= m_cols) {
        throw std::out_of_range("column " + std::to_string(col) + " outside the table");
    }
    m_colAlignments[static_cast<std::size_t>(col)] = alignment;
}

void GridTable::setRow(int row) {
    index(row, 0);
    m_row = row;
}

void GridTable::setCol(int col) {
    if (col < 0 || col >= m_cols) {
        throw std::out_of_range("column " + std::to_string(col) + " outside the table");
    }
    m_col = col;
}

void GridTable::setRowSel(int row) {
    index(row, 0);
    m_rowSel = row;
}

void GridTable::clear() {
    for (auto& cell : m_cells) {
        cell.clear();
    }
}

std::vector<int> GridTable::rowsInSortOrder() const {
    struct Key {
        bool isNumber;
        double number;
        const std::string* text;
        int row;
    };
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(dataRows()));
    for (int row = m_fixedRows; row < m_rows; ++row) {
        const std::string& cell = textMatrix(row, m_col);
        bool number = readsAsNumber(cell);
        keys.push_back({number, number ? textValue(cell) : 0.0, &cell, row});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& left, const Key& right) {
        if (left.isNumber != right.isNumber) {
            return left.isNumber;
        }
        if (left.isNumber) {
            return left.number < right.number;
        }
        return *left.text < *right.text;
    });
    std::vector<int> rows;
    rows.reserve(keys.size());
    for (const Key& key : keys) {
        rows.push_back(key.row);
    }
    return rows;
}

void GridTable::sort() {
    if (dataRows() < 2 || m_col >= m_cols) {
        return;
    }
    std::vector<int> sourceRows = rowsInSortOrder();
    for (int& row : sourceRows) {
        row -= m_fixedRows;
    }
    // Each row moves to its sorted place along the cycles of the order, so a long table is
    // sorted without a second copy of its cells; a row already in its place stays.
    std::vector<bool> placed(sourceRows.size(), false);
    std::vector<std::string> held(static_cast<std::size_t>(m_cols));
    const auto cell = [this](std::size_t dataRow, int col) -> std::string& {
        return m_cells[index(static_cast<int>(dataRow) + m_fixedRows, col)];
    };
    for (std::size_t start = 0; start < sourceRows.size(); ++start) {
        if (placed[start] || static_cast<std::size_t>(sourceRows[start]) == start) {
            continue;
        }
        for (int col = 0; col < m_cols; ++col) {
            held[static_cast<std::size_t>(col)] = std::move(cell(start, col));
        }
        std::size_t place = start;
        while (true) {
            placed[place] = true;
            const auto from = static_cast<std::size_t>(sourceRows[place]);
            if (from == start) {
                for (int col = 0; col < m_cols; ++col) {
                    cell(place, col) = std::move(held[static_cast<std::size_t>(col)]);
                }
                break;
            }
            for (int col = 0; col < m_cols; ++col) {
                cell(place, col) = std::move(cell(from, col));
            }
            place = from;
        }
    }
}

} // namespace kav
