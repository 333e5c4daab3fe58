#include "shell/guarded_application.h"

#include <QMessageBox>

#include <exception>

namespace kav::app {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        QMessageBox::critical(activeWindow(), QStringLiteral("KAV"),
                              QStringLiteral("The command could not be completed:\n%1")
                                  .arg(QString::fromUtf8(error.what())));
    } catch (...) {
        QMessageBox::critical(activeWindow(), QStringLiteral("KAV"),
                              QStringLiteral("The command could not be completed."));
    }
    return false;
}

} // namespace kav::app
