// kav-design: the desktop program. `kav-design PROJECT.SDS` opens that project directly.

#include "shell/guarded_application.h"
#include "shell/kav_application.h"
#include "shell/prompts.h"

int main(int argumentCount, char** argumentValues) {
    kav::app::Prompts prompts;
    kav::app::GuardedApplication application(argumentCount, argumentValues, prompts);
    QApplication::setApplicationName(QStringLiteral("KAV Design Kit"));
    QApplication::setQuitOnLastWindowClosed(false);
    kav::app::KavApplication kav(prompts);
    QStringList arguments = QApplication::arguments();
    kav.start(arguments.size() > 1 ? arguments.at(1) : QString());
    return QApplication::exec();
}
