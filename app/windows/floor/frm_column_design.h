#pragma once
// "Column Design": the column at every node of the floor framing, storey by storey, from the
// floor database; a section or "O/S" per column, or the column loads.

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace kav {
struct ColumnDesignOutcome;
} // namespace kav

namespace kav::app {

class GridView;
class KavApplication;

class FrmColumnDesign : public QWidget {
    Q_OBJECT
public:
    explicit FrmColumnDesign(KavApplication& application);

    /// "Column Design": true when the columns are designed; otherwise the message is shown
    /// over the parent and nothing changes.
    bool design(QWidget* messageParent);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showColumnLoads();
    /// The message box of a command that stopped: its message, and below it what and where.
    void showStop(QWidget* messageParent, const ColumnDesignOutcome& outcome);
    void openReport();
    /// The buttons and the database label as the last design or load display leaves them.
    void showState();
    void openChooser();
    void returnToMainWindow();

    KavApplication& m_application;
    GridView* m_grid = nullptr;
    QComboBox* m_chooser = nullptr;
    QLabel* m_database = nullptr;
    QPushButton* m_design = nullptr;
    QPushButton* m_loads = nullptr;
    QPushButton* m_report = nullptr;
};

} // namespace kav::app
