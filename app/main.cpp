// kav-design: the desktop program. `kav-design PROJECT.SDS` opens that project directly.

#include "artwork/artwork.h"
#include "model/interrupt_cleanup.h"
#include "shell/guarded_application.h"
#include "shell/kav_application.h"
#include "shell/prompts.h"

int main(int argumentCount, char** argumentValues) {
    // Killed from a terminal (Ctrl-C, SIGTERM), it removes the files of a run or a save under
    // way before it ends as killed; closing the window removes them on its own way out.
    kav::installInterruptCleanup(kav::InterruptEnding::EndBySignal);
    kav::app::Prompts prompts;
    kav::app::GuardedApplication application(argumentCount, argumentValues, prompts);
    QApplication::setApplicationName(QStringLiteral("KAV Design Kit"));
    // The desktop entry kav-design.desktop: its icon and name in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("kav-design"));
    QApplication::setWindowIcon(kav::app::glyphIcon(kav::app::Glyph::Logo));
    QApplication::setQuitOnLastWindowClosed(false);
    kav::app::KavApplication kav(prompts);
    QStringList arguments = QApplication::arguments();
    kav.start(arguments.size() > 1 ? arguments.at(1) : QString());
    return QApplication::exec();
}
