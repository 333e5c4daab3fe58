#pragma once
// The view of one GridTable: column widths and alignments from the table, captions and
// running numbers as headers, and the table's current cell following the view's. A block of
// cells can be selected; Ctrl+C copies it as a spreadsheet does, and Ctrl+V pastes a copied
// block into a table that a cell editor types into.

#include "grid/grid_table_model.h"

#include <QTableView>

#include <utility>

class QAbstractButton;

namespace kav::app {

/// Display pixels of a size in twips (15 twips to a pixel at 96 dpi).
constexpr int pixelsOfTwips(int twips) {
    return (twips + 7) / 15;
}

class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(GridTableModel* model, const QString& objectName, QWidget* parent);

    GridTableModel* gridModel() const { return m_model; }
    GridTable& table() const { return m_model->table(); }

    /// Enables or disables the table and this view of it together.
    void setTableEnabled(bool enabled);

    /// Makes the table's current cell (Row, Col) the view's current cell; a selection that
    /// already holds it stays. Stretching, the selection becomes the block from the cell
    /// where it began (the last cell clicked or moved to without Shift) to this one.
    void showCurrentCell(bool stretchSelection = false);

    /// The size that shows every cell without scrolling, with room for a vertical scroll bar
    /// should the view be made lower.
    QSize sizeShowingAll() const;

    /// A table the user types into (its cell editor says so) takes pastes; others are read only.
    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable; }

    /// The selected cells (the smallest block holding them all) as tab-separated text;
    /// the current cell's text when no cell is selected.
    QString selectedText() const;
    /// Ctrl+C: the selected cells to the clipboard as tab-separated text.
    void copySelection() const;
    /// Ctrl+V: the clipboard's cells into an editable, enabled table from its current cell on;
    /// the cells written become the selection. False when nothing was pasted.
    bool pasteClipboard();

signals:
    /// A data cell was clicked and became the current cell.
    void cellClicked(int tableRow, int tableCol);
    /// A paste wrote cells of the table.
    void cellsPasted();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Re-reads the table after the model reset: headers, widths and the enabled state.
    void applyTableLayout();
    void applyColumnWidths();
    /// A typed text longer than its column widens the column.
    void widenForCell(const QModelIndex& index);
    int textWidth(const QString& text, bool caption) const;

    GridTableModel* m_model;
    QAbstractButton* m_corner = nullptr;
    bool m_editable = false;
    /// The table cell (row, column) where a selection stretched with Shift begins; it outlives
    /// the model's resets.
    std::pair<int, int> m_anchor{-1, -1};
};

} // namespace kav::app
