/*
 * Builds an ordered list of candidate folders and returns the cleaned, absolute path of the first
 * one that holds index.md as a regular file.
 */
#include "shell/manual_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kav::app {

QString manualIndexPage() {
    QStringList folders;
    QString chosen = qEnvironmentVariable("KAV_MANUAL_DIR");
    // When the variable is set, its folder is the only candidate, with no fallback to the
    // installed or source manual.
    if (!chosen.isEmpty()) {
        folders << chosen;
    } else {
        // KAV_MANUAL_INSTALLED is the manual's folder relative to the installed bin folder.
        folders << QCoreApplication::applicationDirPath() + QStringLiteral("/" KAV_MANUAL_INSTALLED)
                << QStringLiteral(KAV_MANUAL_SOURCE);
    }
    for (const QString& folder : folders) {
        QFileInfo page(QDir(folder), QStringLiteral("index.md"));
        if (page.isFile()) {
            return QDir::cleanPath(page.absoluteFilePath());
        }
    }
    return {};
}

} // namespace kav::app
