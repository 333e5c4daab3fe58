#pragma once
// GridTable: a rectangle of text cells, the container of every model and result table.
//
// Cells are addressed by (row, column) from (0, 0). The leading FixedRows rows hold captions
// and the leading FixedCols columns hold running numbers. Changing the size keeps the text of
// every cell still inside the table; new cells are empty. Addressing a cell outside the table
// is a programming error and throws std::out_of_range.

#include <string>
#include <vector>

namespace kav {

/// Column alignments the tables use.
enum class ColumnAlignment { Default = 0, Centre = 3, Right = 6 };

class GridTable {
public:
    GridTable() = default;
    GridTable(int rows, int cols, int fixedRows = 1, int fixedCols = 1);

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    void setRows(int rows);
    void setCols(int cols);

    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    void setFixedRows(int fixedRows);
    void setFixedCols(int fixedCols);

    /// The number of data rows: Rows - 1 in every table with one caption row.
    int dataRows() const { return m_rows > m_fixedRows ? m_rows - m_fixedRows : 0; }

    const std::string& textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, std::string text);

    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    ColumnAlignment colAlignment(int col) const;
    void setColAlignment(int col, ColumnAlignment alignment);

    /// The current cell (Row, Col) and its text (Text).
    int row() const { return m_row; }
    int col() const { return m_col; }
    void setRow(int row);
    void setCol(int col);
    const std::string& text() const { return textMatrix(m_row, m_col); }
    void setText(std::string text) { setTextMatrix(m_row, m_col, std::move(text)); }

    /// The row at the other end of the selection (after a click, the clicked row).
    int rowSel() const { return m_rowSel; }
    void setRowSel(int row);

    /// When false the user can neither select nor edit.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// Empties every cell, captions and row numbers included; the size stays.
    void clear();

    /// Reorders the data rows by the text of column Col, ascending and stable. Texts that read
    /// as numbers come first and compare as numbers; other texts follow in byte order.
    void sort();
    /// The data rows in the order sort() would put them, the table left as it is.
    std::vector<int> rowsInSortOrder() const;

    /// True when both hold the same: size, fixed rows and columns, column widths and
    /// alignments, every text. The current cell, the selection and Enabled, which say where the
    /// user is and what a window allows, are not compared.
    bool holdsSameAs(const GridTable& other) const;
    /// Takes what other holds (as holdsSameAs compares it); keeps its own current cell and
    /// selection, moved inside the new size, and its own Enabled.
    void takeContentsOf(const GridTable& other);

private:
    std::size_t index(int row, int col) const;
    void resize(int rows, int cols);
    void keepCurrentCellInside();

    int m_rows = 0;
    int m_cols = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    int m_row = 0;
    int m_col = 0;
    int m_rowSel = 0;
    bool m_enabled = true;
    std::vector<std::string> m_cells; // row-major, m_rows x m_cols
    std::vector<int> m_colWidths;
    std::vector<ColumnAlignment> m_colAlignments;
};

} // namespace kav
