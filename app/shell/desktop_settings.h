#pragma once
// What the desktop program keeps between sessions in Qt's settings, in the usual per-user
// place ($XDG_CONFIG_HOME/kav/kav-design.conf, else ~/.config/kav/kav-design.conf): the
// recent projects, the last folder of Open and Save, and where and how each window stood.

#include <QByteArray>
#include <QSettings>
#include <QStringList>

namespace kav::app {

class DesktopSettings {
public:
    DesktopSettings();

    /// The recent projects that still exist, most recent first.
    QStringList recentProjects() const;
    /// A project was opened or saved: it heads the recent projects and its folder becomes
    /// the last folder.
    void rememberProject(const QString& path);
    /// The folder of the project last opened or saved; empty before the first.
    QString lastFolder() const;

    /// Where the window of that object name stood when it was last hidden, its size and
    /// whether it was maximised, as QWidget::saveGeometry gives them; empty before its first.
    QByteArray windowGeometry(const QString& window) const;
    void setWindowGeometry(const QString& window, const QByteArray& geometry);

private:
    mutable QSettings m_settings;
};

} // namespace kav::app
