#include "windows/frm_sect.h"

#include "shell/kav_application.h"
#include "windows/frm_input.h"
#include "windows/window_support.h"

#include <QCloseEvent>
#include <QPushButton>

namespace kav::app {

FrmSect::FrmSect(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmSect"));
    setWindowTitle(QStringLiteral("KAV Steel Section"));
    setFixedSizeInTwips(this, 10800, 7200);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command5"));
    placeInTwips(ok, 9240, 6480, 1215, 420);
    connect(ok, &QPushButton::clicked, this, &FrmSect::returnToMainWindow);
}

void FrmSect::returnToMainWindow() {
    m_application.showInstead(this, m_application.mainWindow());
}

void FrmSect::closeEvent(QCloseEvent* event) {
    event->ignore();
    returnToMainWindow();
}

} // namespace kav::app
