#include "shell/recent_projects.h"

#include <QDir>
#include <QFileInfo>

namespace kav::app {

QStringList withRecentProject(const QStringList& recent, const QString& path) {
    QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList list{absolute};
    for (const QString& earlier : recent) {
        if (list.size() == recentProjectsKept) {
            break;
        }
        if (QDir::cleanPath(earlier) != absolute) {
            list.append(earlier);
        }
    }
    return list;
}

QStringList existingProjects(const QStringList& recent) {
    QStringList existing;
    for (const QString& path : recent) {
        if (QFileInfo(path).isFile()) {
            existing.append(path);
        }
    }
    return existing;
}

} // namespace kav::app
