#pragma once
// The view of one GridTable: column widths and alignments from the table, captions and
// running numbers as headers, and the table's current cell following the view's.

#include "grid/grid_table_model.h"

#include <QTableView>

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

    /// Makes the table's current cell (Row, Col) the view's current cell.
    void showCurrentCell();

signals:
    /// A data cell was clicked and became the current cell.
    void cellClicked(int tableRow, int tableCol);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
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
};

} // namespace kav::app
