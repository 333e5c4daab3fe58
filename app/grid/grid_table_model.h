#pragma once
// A Qt table model over one GridTable of the document. The caption row and the running-number
// column of the table are the model's headers; the data cells are its items. The model resets
// itself whenever the document tells of a change to the part its table belongs to.

#include "input/clipboard_cells.h"
#include "model/document.h"
#include "model/grid_table.h"
#include "shell/document_signals.h"

#include <QAbstractTableModel>

#include <map>

namespace kav::app {

class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridTableModel(Document& document, GridTable& table, DocumentSignals& notices,
                   QObject* parent = nullptr);

    Document& document() { return m_document; }
    GridTable& table() { return m_table; }
    const GridTable& table() const { return m_table; }

    /// The table's row and column of a model index, and back.
    int tableRow(const QModelIndex& index) const { return index.row() + m_table.fixedRows(); }
    int tableCol(const QModelIndex& index) const { return index.column() + m_table.fixedCols(); }
    QModelIndex indexOfCell(int tableRow, int tableCol) const;

    /// Tells the views that the table changed size, layout or text.
    void refresh();

    /// What a column's figures are, shown as its caption's tooltip.
    void setColumnNote(int tableCol, const QString& note);

    /// Pastes a block of cells with its top left at the index, as if each were typed
    /// (kav::pasteCells: never beyond the table, nothing into a disabled one); the views are
    /// told of the cells written.
    PastedCells pasteCells(const QModelIndex& topLeft, const CellBlock& block);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Document& m_document;
    GridTable& m_table;
    DocumentPart m_part;
    std::map<int, QString> m_columnNotes; ///< by table column
};

} // namespace kav::app
