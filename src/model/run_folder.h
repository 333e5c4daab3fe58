#pragma once
// The per-user run folder: $KAV_DATA_DIR when set, else $XDG_DATA_HOME/kav, else
// ~/.local/share/kav. Every writer of files asks it, since a file below it is reached without
// following any symbolic link (beneath_path.h).

#include <filesystem>

namespace kav {

/// The per-user folder of the run files (not created here).
std::filesystem::path runFileFolder();

} // namespace kav
