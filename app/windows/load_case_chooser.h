#pragma once
// The force window's load case chooser: the cases in a list ("ComboCase"), the one chosen shown
// in the window's tables, and "New", "Rename" and "Delete" for the cases.

#include <QWidget>

#include <optional>

class QComboBox;
class QPushButton;

namespace kav::app {

class KavApplication;

class LoadCaseChooser : public QWidget {
    Q_OBJECT
public:
    LoadCaseChooser(KavApplication& application, QWidget* parent);

    /// Lists the project's cases with the current one chosen; a project without cases shows
    /// its one set of loads, which can only be given a new case beside it.
    void showCases();

private:
    void chooseCase(int index);
    void newCase();
    void renameCase();
    void deleteCase();
    /// The name the user gives; nullopt when cancelled.
    std::optional<std::string> askName(const QString& title, const QString& question,
                                       const QString& proposed);
    /// Shows a refusal; true when the operation was done.
    bool done(const std::string& refusal);

    KavApplication& m_application;
    QComboBox* m_cases = nullptr;
    QPushButton* m_rename = nullptr;
    QPushButton* m_delete = nullptr;
};

} // namespace kav::app
