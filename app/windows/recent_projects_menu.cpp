#include "windows/recent_projects_menu.h"

#include "shell/desktop_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QToolButton>

namespace kav::app {

RecentProjectsMenu::RecentProjectsMenu(DesktopSettings& settings, QWidget* parent)
    : QMenu(parent), m_settings(settings) {
    setObjectName(QStringLiteral("recentProjectsMenu"));
    setToolTipsVisible(true);
    connect(this, &QMenu::aboutToShow, this, &RecentProjectsMenu::refresh);
    refresh();
}

void RecentProjectsMenu::refresh() {
    clear();
    const QStringList recent = m_settings.recentProjects();
    if (recent.isEmpty()) {
        addAction(QStringLiteral("No recent projects"))->setEnabled(false);
        return;
    }
    int number = 1;
    for (const QString& path : recent) {
        QFileInfo file(path);
        QString caption = QStringLiteral("&%1  %2    (%3)")
                              .arg(number++)
                              .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
        QAction* entry = addAction(caption);
        entry->setToolTip(path);
        entry->setData(path);
        connect(entry, &QAction::triggered, this, [this, path] { emit projectChosen(path); });
    }
}

RecentProjectsMenu* attachRecentProjectsMenu(QToolButton* button, DesktopSettings& settings) {
    auto* menu = new RecentProjectsMenu(settings, button);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    return menu;
}

} // namespace kav::app
