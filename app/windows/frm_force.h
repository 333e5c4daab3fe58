#pragma once
// "Force": the point loads and the uniform loads of the model, each half enabled by the kind;
// with load cases, those of the case chosen above them. "Wind..." and "Combinations..." open the
// wind tool and the combinations.

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace kav::app {

class CellEditor;
class FrmCombinations;
class FrmWind;
class GridView;
class KavApplication;

class FrmForce : public QWidget {
    Q_OBJECT
public:
    explicit FrmForce(KavApplication& application);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// Shows the counts and the kind's enabling of the document (the tables show themselves).
    void showDocument();
    void accept();
    void openWind();
    void openCombinations();

    KavApplication& m_application;
    QLineEdit* m_pointCount = nullptr;
    QLineEdit* m_uniformCount = nullptr;
    GridView* m_pointGrid = nullptr;
    GridView* m_uniformGrid = nullptr;
    QPushButton* m_combinations = nullptr;
    FrmWind* m_wind = nullptr; ///< made at its first use, then kept with its fields
    FrmCombinations* m_combinationsWindow = nullptr;
};

} // namespace kav::app
