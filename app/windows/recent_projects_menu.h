#pragma once
// The menu of the recent projects, read afresh each time it opens: one entry per project,
// most recent first, named by the file and showing its folder.

#include <QMenu>

class QToolButton;

namespace kav::app {

class DesktopSettings;

class RecentProjectsMenu : public QMenu {
    Q_OBJECT
public:
    RecentProjectsMenu(DesktopSettings& settings, QWidget* parent);

    /// Fills the menu from the settings (done each time it is about to show).
    void refresh();

signals:
    void projectChosen(const QString& path);

private:
    DesktopSettings& m_settings;
};

/// Gives a button the menu of the recent projects, dropping down at a click.
RecentProjectsMenu* attachRecentProjectsMenu(QToolButton* button, DesktopSettings& settings);

} // namespace kav::app
