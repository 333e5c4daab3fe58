#include "grid/grid_table_model.h"

namespace kav::app {

GridTableModel::GridTableModel(Document& document, GridTable& table, DocumentSignals& notices,
                               QObject* parent)
    : QAbstractTableModel(parent), m_document(document), m_table(table),
      m_part(partOfTable(document, table)) {
    connect(&notices, &DocumentSignals::changed, this, [this](DocumentPart part) {
        if (part == m_part || part == DocumentPart::Whole) {
            refresh();
        }
    });
}

QModelIndex GridTableModel::indexOfCell(int tableRow, int tableCol) const {
    return index(tableRow - m_table.fixedRows(), tableCol - m_table.fixedCols());
}

void GridTableModel::refresh() {
    beginResetModel();
    endResetModel();
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(m_table.rows() - m_table.fixedRows(), 0);
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(m_table.cols() - m_table.fixedCols(), 0);
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return QString::fromStdString(m_table.textMatrix(tableRow(index), tableCol(index)));
    }
    if (role == Qt::TextAlignmentRole) {
        bool right = m_table.colAlignment(tableCol(index)) == ColumnAlignment::Right;
        return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount() ||
        index.column() >= columnCount()) {
        return false;
    }
    std::string text = value.toString().toStdString();
    if (m_table.textMatrix(tableRow(index), tableCol(index)) == text) {
        return true;
    }
    const int row = tableRow(index);
    const int col = tableCol(index);
    m_table.setTextMatrix(row, col, std::move(text));
    // The views show it through dataChanged; the keys typed into this cell are one undo step.
    m_document.typed(partOfTable(m_document, m_table), {&m_table, row, col});
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

PastedCells GridTableModel::pasteCells(const QModelIndex& topLeft, const CellBlock& block) {
    if (!topLeft.isValid()) {
        return {};
    }
    const PastedCells pasted =
        kav::pasteCells(m_document, m_table, tableRow(topLeft), tableCol(topLeft), block);
    if (pasted.rowCount > 0) {
        emit dataChanged(
            topLeft,
            index(topLeft.row() + pasted.rowCount - 1, topLeft.column() + pasted.colCount - 1),
            {Qt::DisplayRole, Qt::EditRole});
    }
    return pasted;
}

void GridTableModel::setColumnNote(int tableCol, const QString& note) {
    m_columnNotes[tableCol] = note;
    emit headerDataChanged(Qt::Horizontal, tableCol - m_table.fixedCols(),
                           tableCol - m_table.fixedCols());
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal) {
        auto note = m_columnNotes.find(section + m_table.fixedCols());
        return note != m_columnNotes.end() ? QVariant(note->second) : QVariant();
    }
    if (role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (orientation == Qt::Horizontal) {
        int col = section + m_table.fixedCols();
        if (m_table.fixedRows() > 0 && col < m_table.cols()) {
            return QString::fromStdString(m_table.textMatrix(0, col));
        }
    } else {
        int row = section + m_table.fixedRows();
        if (m_table.fixedCols() > 0 && row < m_table.rows()) {
            return QString::fromStdString(m_table.textMatrix(row, 0));
        }
    }
    return {};
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace kav::app
