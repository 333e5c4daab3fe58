#pragma once
// "Data Base": the lines of the job's report database and their total by section.

#include <QWidget>

class QLabel;
class QLineEdit;

namespace kav::app {

class GridView;
class KavApplication;

class FrmDataBase : public QWidget {
    Q_OBJECT
public:
    explicit FrmDataBase(KavApplication& application);

    /// What the report window's "Data Base" does: reads the file and shows this window in the
    /// report window's place.
    void openFromReport();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// The line under the tables: a database not yet written, lines left out, a failure.
    void showState(const QString& problem);
    /// Deletions not yet written are saved or dropped as the user says; false to stay.
    bool settleUnwrittenDeletions();
    /// "Back" or closing: to the report window, unless the user cancels.
    void returnToReport();

    KavApplication& m_application;
    QLineEdit* m_path = nullptr;
    GridView* m_lines = nullptr;
    GridView* m_summary = nullptr;
    QLabel* m_state = nullptr;
};

} // namespace kav::app
