#pragma once
// Where the run files live. The analysis deck "kav.dat", its listing "kav.out" and the floor
// database "Floor01.FLO" sit in one per-user folder: $KAV_DATA_DIR when set, else
// $XDG_DATA_HOME/kav, else ~/.local/share/kav.
//
// Runs at once (two windows, a window and a script) never share a deck or a listing: each run
// writes its own pair, "kav-run-<process id>-XXXXXX.dat" and "kav-run-<process id>-XXXXXX.out",
// names no other run holds, and reads its forces from its own listing. When its analysis ends
// the pair is copied over kav.dat and kav.out, each copy replacing the old file in one step, so
// that the last run's files are where an engineer looks; the run's own pair goes when the run
// is over, or when the program is interrupted. What a killed process could not remove, the
// next run removes: files whose process id names no process any more.

#include "model/interrupt_cleanup.h"
#include "model/run_folder.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

/// The same folder, created when it does not exist yet (throws std::filesystem_error).
std::filesystem::path ensureRunFileFolder();

std::filesystem::path analysisDeckPath();    ///< kav.dat
std::filesystem::path analysisListingPath(); ///< kav.out

/// The start of the name of a run's own files, "kav-run-".
inline constexpr std::string_view runFileStem = "kav-run-";

/// Removes a run's own files when the last copy of its paths goes.
class RunFileLease {
public:
    RunFileLease() = default;
    ~RunFileLease();
    void add(std::filesystem::path file, InterruptRemoval removal) {
        m_files.push_back({std::move(file), std::move(removal)});
    }
    RunFileLease(const RunFileLease&) = delete;
    RunFileLease& operator=(const RunFileLease&) = delete;

private:
    struct LeasedFile {
        std::filesystem::path path;
        InterruptRemoval removal;
    };
    std::vector<LeasedFile> m_files;
};

/// Where one run writes its deck and its listing, and for a floor the database its "Back"
/// appends to (none: a batch run that leaves the floor database alone).
struct RunFilePaths {
    std::filesystem::path deck;
    std::filesystem::path listing;
    std::optional<std::filesystem::path> floorDatabase{};
    /// Where the analysis copies the deck and the listing for the engineer (none: not copied).
    std::optional<std::filesystem::path> sharedDeck{};
    std::optional<std::filesystem::path> sharedListing{};
    std::shared_ptr<const RunFileLease> lease{};
};

/// Removes the run's own files and the ".writing" files in the folder whose process has
/// ended. A file of a live process, or whose name does not carry a process id, stays.
void removeStaleRunFiles(const std::filesystem::path& folder);

/// A deck and a listing of the run file folder that belong to this run alone, copied to
/// kav.dat and kav.out after the analysis; the folder created when it does not exist yet, and
/// the files of ended processes removed from it.
/// Throws std::filesystem::filesystem_error when the folder or the files cannot be created.
RunFilePaths standardRunFilePaths();

/// Copies the run's deck, and its listing when there is one, to the shared files the paths
/// name, both under the run file folder's lock so that they come from the same run. Returns
/// an empty text on success, otherwise what went wrong.
std::string shareRunFiles(const RunFilePaths& paths);

/// True for a drive path such as "C:\Floor01.FLO" or "c:/kav.dat": a letter, ":" and a slash.
bool isDrivePath(std::string_view text);

/// A path as the user or a project file gives it. A drive path such as "C:\Floor01.FLO" or
/// "c:\kav.dat" names a file of the run file folder (backslashes become folders, "." and ".."
/// are dropped); any other path is taken as it stands. The floor database is placed by the
/// stricter rule of run_folder_files.h.
std::filesystem::path resolveUserPath(std::string_view text);

} // namespace kav
