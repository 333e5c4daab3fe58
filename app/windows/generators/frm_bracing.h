#pragma once
// "Bracing" (frmBracing): the bracing of one member of an analysed main truss, and the small
// bracing truss that "Apply" puts in the model's place.

#include <QWidget>

class QLabel;
class QLineEdit;

namespace kav::app {

class KavApplication;

class FrmBracing : public QWidget {
    Q_OBJECT
public:
    explicit FrmBracing(KavApplication& application);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Shows the typed member and the four blue value labels as the document holds them.
    void showValues();
    void apply();
    void returnToGeometryWindow();

    KavApplication& m_application;
    QLabel* m_title = nullptr;
    QLabel* m_mainTruss = nullptr;
    QLineEdit* m_member = nullptr;
    QLabel* m_lateralForce = nullptr;
    QLabel* m_length = nullptr;
    /// "Length" to type, in place of its label, when no main truss gives it.
    QLineEdit* m_typedLength = nullptr;
    QLabel* m_bracingDepth = nullptr;
    QLabel* m_refusal = nullptr;
};

} // namespace kav::app
