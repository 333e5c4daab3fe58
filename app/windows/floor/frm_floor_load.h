#pragma once
// "Floor Loading" (frmFloorLoad): floor panels and walls of a floor model, turned into a
// uniform load per beam for the force window.

#include <QWidget>

class QLabel;
class QLineEdit;

namespace kav::app {

class GridView;
class KavApplication;
class DrawingView;

class FrmFloorLoad : public QWidget {
    Q_OBJECT
public:
    explicit FrmFloorLoad(KavApplication& application);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTables();
    /// Shows the counts as the document holds them and draws the plan with its panels.
    void showDocument();
    void drawPlan();
    void accept();
    void returnToMainWindow();

    KavApplication& m_application;
    QLineEdit* m_floorCount = nullptr;
    QLineEdit* m_wallCount = nullptr;
    QLabel* m_floorCountLabel = nullptr;
    DrawingView* m_picture = nullptr;
    QLabel* m_state = nullptr;
};

} // namespace kav::app
