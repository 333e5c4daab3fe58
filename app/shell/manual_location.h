#pragma once
// Where the user's manual is read from.

#include <QString>

namespace kav::app {

/// The manual's first page (index.md): in $KAV_MANUAL_DIR when that is set; else the installed
/// manual (share/kav-design-kit/manual beside the program's bin folder), else the source
/// tree's docs/manual for a program run from its build folder. Empty when none holds it.
QString manualIndexPage();

} // namespace kav::app
