#pragma once
// The floor database a window command reads, appends to or deletes: the file the project's
// "Floor DataBase" names, used at once in the run folder, elsewhere only once the user accepts
// it (asked once for the project).

#include <filesystem>
#include <optional>

class QWidget;

namespace kav::app {

class KavApplication;

/// The file to use; nothing when the user declines it, or after a message (title "KAV") when
/// its name is refused.
std::optional<std::filesystem::path> floorDatabaseToUse(KavApplication& application,
                                                        QWidget* parent);

} // namespace kav::app
