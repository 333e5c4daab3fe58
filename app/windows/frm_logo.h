#pragma once
// The start-up window: a picture and the choice between the advisor and the program.

#include <QWidget>

class QRadioButton;

namespace kav::app {

class KavApplication;

class FrmLogo : public QWidget {
    Q_OBJECT
public:
    explicit FrmLogo(KavApplication& application);

private:
    void go();

    KavApplication& m_application;
    QRadioButton* m_advisor = nullptr;
    QRadioButton* m_program = nullptr;
};

} // namespace kav::app
