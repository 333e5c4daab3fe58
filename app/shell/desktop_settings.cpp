/*
 * Reads and writes the program's per-user settings under fixed keys, filtering the recent list
 * when it is read and updating the last folder whenever a project is remembered.
 */
#include "shell/desktop_settings.h"

#include "shell/recent_projects.h"

#include <QFileInfo>

namespace kav::app {

namespace {
const QString recentKey = QStringLiteral("recentProjects");
const QString folderKey = QStringLiteral("lastFolder");
// The trailing slash puts every window under one group, e.g. the key "windowGeometry/Picture1" for
// the object name "Picture1".
const QString windowsGroup = QStringLiteral("windowGeometry/");
} // namespace

DesktopSettings::DesktopSettings()
    : m_settings(QStringLiteral("kav"), QStringLiteral("kav-design")) {}

QStringList DesktopSettings::recentProjects() const {
    // Only the returned list is filtered; the stored list keeps entries for missing files until
    // the next rememberProject rewrites it.
    return existingProjects(m_settings.value(recentKey).toStringList());
}

void DesktopSettings::rememberProject(const QString& path) {
    QStringList recent = withRecentProject(m_settings.value(recentKey).toStringList(), path);
    m_settings.setValue(recentKey, recent);
    // The folder is taken from the head of the list that withRecentProject returned, so that list
    // must not be empty.
    m_settings.setValue(folderKey, QFileInfo(recent.first()).absolutePath());
}

QString DesktopSettings::lastFolder() const {
    return m_settings.value(folderKey).toString();
}

QByteArray DesktopSettings::windowGeometry(const QString& window) const {
    return m_settings.value(windowsGroup + window).toByteArray();
}

void DesktopSettings::setWindowGeometry(const QString& window, const QByteArray& geometry) {
    m_settings.setValue(windowsGroup + window, geometry);
}

} // namespace kav::app
