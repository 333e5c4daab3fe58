#pragma once
// "About": the program's name, version and maker.

#include <QWidget>

namespace kav::app {

class KavApplication;

class FrmAbout : public QWidget {
    Q_OBJECT
public:
    explicit FrmAbout(KavApplication& application);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void returnToMainWindow();

    KavApplication& m_application;
};

} // namespace kav::app
