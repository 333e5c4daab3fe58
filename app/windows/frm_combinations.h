#pragma once
// "Combinations": the project's load combinations as a table, one column of factors per case.
// The preset buttons fill the table; "OK" checks it and makes it the project's combinations
// (replaceCombinations) or shows why it cannot.

#include <QDialog>

#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QTableWidget;

namespace kav {
struct LoadCombination;
}

namespace kav::app {

class KavApplication;

class FrmCombinations : public QDialog {
    Q_OBJECT
public:
    FrmCombinations(KavApplication& application, QWidget* parent);

    /// Opens the window on the project's cases and combinations.
    void openOnDocument();

private:
    void showCombinations(const std::vector<LoadCombination>& combinations);
    void showPreset(std::string_view preset);
    void accept() override;

    KavApplication& m_application;
    std::vector<std::string> m_caseNames; ///< the table's factor columns, in order
    QTableWidget* m_grid = nullptr;
    QLabel* m_messages = nullptr;
};

} // namespace kav::app
