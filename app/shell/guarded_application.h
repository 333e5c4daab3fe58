#pragma once
// The Qt application object with one safety net: an exception that escapes a command is shown
// to the user instead of ending the program, so the model on screen can still be saved.

#include "shell/prompts.h"

#include <QApplication>

namespace kav::app {

class GuardedApplication : public QApplication {
public:
    /// The message goes through the prompts, as every other message of the program does.
    GuardedApplication(int& argumentCount, char** argumentValues, Prompts& prompts)
        : QApplication(argumentCount, argumentValues), m_prompts(prompts) {}

    bool notify(QObject* receiver, QEvent* event) override;

private:
    Prompts& m_prompts;
};

} // namespace kav::app
