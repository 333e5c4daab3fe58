#include "painting/offscreen_gui.h"

#include <QGuiApplication>

#include <memory>

namespace kav {

namespace {

QtMessageHandler qtHandler = nullptr;

// Without a session, Qt remarks that it picked a runtime folder of its own; that is no news to
// someone drawing from a script.
void quietAboutRuntimeFolder(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
        return;
    }
    qtHandler(type, context, message);
}

} // namespace

void ensureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // A platform the user named stays theirs; otherwise no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qtHandler = qInstallMessageHandler(quietAboutRuntimeFolder);
    // Qt keeps argc and argv for the application's life, so they live as long as it does.
    static int argc = 1;
    static char name[] = "kav";
    static char* argv[] = {name, nullptr};
    static const std::unique_ptr<QGuiApplication> application =
        std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace kav
