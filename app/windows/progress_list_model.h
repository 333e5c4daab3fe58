#pragma once
// The analysis window's list box as a model: lines are only ever appended, by the hundred
// thousand, so they are kept in one vector and shown by a list view of uniform rows.

#include "fea/engine/progress_sink.h"

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace kav::app {

class ProgressListModel : public QAbstractListModel, public fea::ProgressSink {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    /// Collects a line; it is shown at the next flush(), as the list box shows the lines of a
    /// run once the run has ended.
    void addLine(const std::string& line) override { m_pending.push_back(line); }
    /// Shows every collected line.
    void flush();
    void clear();

    const std::vector<std::string>& lines() const { return m_lines; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<std::string> m_lines;
    std::vector<std::string> m_pending;
};

} // namespace kav::app
