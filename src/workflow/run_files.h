#pragma once
// Where the run files live. The analysis deck "kav.dat", its listing "kav.out" and the floor
// database "Floor01.FLO" sit in one per-user folder: $KAV_DATA_DIR when set, else
// $XDG_DATA_HOME/kav, else ~/.local/share/kav.

#include <filesystem>
#include <optional>
#include <string_view>

namespace kav {

struct Document;

/// The per-user folder of the run files (not created here).
std::filesystem::path runFileFolder();

/// The same folder, created when it does not exist yet (throws std::filesystem_error).
std::filesystem::path ensureRunFileFolder();

std::filesystem::path analysisDeckPath();    ///< kav.dat
std::filesystem::path analysisListingPath(); ///< kav.out

/// Where one run writes its deck and its listing, and for a floor the database its "Back"
/// appends to (none: a batch run that leaves the floor database alone).
struct RunFilePaths {
    std::filesystem::path deck;
    std::filesystem::path listing;
    std::optional<std::filesystem::path> floorDatabase{};
};

/// kav.dat and kav.out of the run file folder, the folder created when it does not exist yet.
/// Throws std::filesystem::filesystem_error when it cannot be created.
RunFilePaths standardRunFilePaths();

/// The file the floor wizard's "Floor DataBase" box names, resolved as resolveUserPath does,
/// with its ".FLO" extension.
std::filesystem::path floorDatabasePath(const Document& document);

/// A path as the user or a project file gives it. A drive path such as "C:\Floor01.FLO" or
/// "c:\kav.dat" names a file of the run file folder (backslashes become folders); any other
/// path is taken as it stands.
std::filesystem::path resolveUserPath(std::string_view text);

} // namespace kav
