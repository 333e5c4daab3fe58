#pragma once
// "Floor" (frmWizardFloor): generates a floor framing from its bays, and holds what ties a
// floor analysis to the floor database and to column design.

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;

namespace kav::app {

class KavApplication;

class FrmWizardFloor : public QWidget {
    Q_OBJECT
public:
    explicit FrmWizardFloor(KavApplication& application);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildBoxes();
    void buildBayTables();
    void buildButtons();
    /// Shows the boxes as the document holds them (the bay tables show themselves).
    void showBoxes();
    /// "Create": equal bays from the boxes, or a message saying which box to mend.
    void create();
    void apply();
    void reset();
    void designColumns();
    void returnToGeometryWindow();

    KavApplication& m_application;
    std::array<QLineEdit*, 8> m_boxes{};
    QLabel* m_state = nullptr;
};

} // namespace kav::app
