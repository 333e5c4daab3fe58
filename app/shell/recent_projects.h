#pragma once
// The rule of the recent projects list: the project last opened or saved first, each file
// once, ten at most; files that no longer exist are left out of what is shown.

#include <QStringList>

namespace kav::app {

constexpr int recentProjectsKept = 10;

/// The list after `path` was opened or saved: `path` (made absolute and clean) first, its
/// earlier place dropped, the oldest entries beyond ten dropped.
QStringList withRecentProject(const QStringList& recent, const QString& path);

/// The projects of the list that still exist as files, in the list's order.
QStringList existingProjects(const QStringList& recent);

} // namespace kav::app
