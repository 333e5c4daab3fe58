#pragma once
// "KAV Steel Section": the steel grade and the candidate sections of the design.

#include <QWidget>

namespace kav::app {

class KavApplication;

class FrmSect : public QWidget {
    Q_OBJECT
public:
    explicit FrmSect(KavApplication& application);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void returnToMainWindow();

    KavApplication& m_application;
};

} // namespace kav::app
