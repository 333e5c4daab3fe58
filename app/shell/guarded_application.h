#pragma once
// The Qt application object with one safety net: an exception that escapes a command is shown
// to the user instead of ending the program, so the model on screen can still be saved.

#include <QApplication>

namespace kav::app {

class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace kav::app
