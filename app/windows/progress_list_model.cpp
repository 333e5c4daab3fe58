#include "windows/progress_list_model.h"

namespace kav::app {

void ProgressListModel::flush() {
    if (m_pending.empty()) {
        return;
    }
    int first = static_cast<int>(m_lines.size());
    beginInsertRows({}, first, first + static_cast<int>(m_pending.size()) - 1);
    m_lines.insert(m_lines.end(), std::make_move_iterator(m_pending.begin()),
                   std::make_move_iterator(m_pending.end()));
    m_pending.clear();
    endInsertRows();
}

void ProgressListModel::clear() {
    beginResetModel();
    m_lines.clear();
    m_pending.clear();
    endResetModel();
}

int ProgressListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant ProgressListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    return QString::fromStdString(m_lines[static_cast<std::size_t>(index.row())]);
}

} // namespace kav::app
