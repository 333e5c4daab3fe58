#include "shell/guarded_application.h"

#include <exception>

namespace kav::app {

// Every event goes through this override. Any exception thrown while an event is delivered is
// caught here and shown in a critical message box.
bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // activeWindow() may be null, and then the box opens without a parent.
        m_prompts.message(activeWindow(), QStringLiteral("KAV"),
                          QStringLiteral("The command could not be completed:\n%1")
                              .arg(QString::fromUtf8(error.what())),
                          QMessageBox::Critical);
    } catch (...) {
        m_prompts.message(activeWindow(), QStringLiteral("KAV"),
                          QStringLiteral("The command could not be completed."),
                          QMessageBox::Critical);
    }
    // Reached only after a caught exception; false reports the event as not handled.
    return false;
}

} // namespace kav::app
