#pragma once
// "Wind": the wind tool of the force window. Its fields give the wind on the roof; "OK" writes
// the load cases "W left" and "W right" (addRoofWindCases) or shows why it cannot.

#include <QDialog>

class QLabel;
class QLineEdit;

namespace kav::app {

class KavApplication;

class FrmWind : public QDialog {
    Q_OBJECT
public:
    FrmWind(KavApplication& application, QWidget* parent);

    /// Opens the window with the spacing and members of the generated model, when known.
    void openOnDocument();

private:
    void accept() override;

    KavApplication& m_application;
    QLineEdit* m_pressure = nullptr;
    QLineEdit* m_spacing = nullptr;
    QLineEdit* m_windward = nullptr;
    QLineEdit* m_leeward = nullptr;
    QLineEdit* m_internal = nullptr;
    QLineEdit* m_members = nullptr;
    QLabel* m_messages = nullptr;
};

} // namespace kav::app
