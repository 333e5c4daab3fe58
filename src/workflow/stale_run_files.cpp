// The files a killed run could not remove: its own deck and listing, and the ".writing" file
// of a copy to kav.dat or kav.out it was making. Each name carries the id of the process that
// made it; a file goes only when that process no longer exists.

#include "model/beneath_path.h"
#include "model/file_replacement.h"
#include "model/unique_file.h"
#include "workflow/run_files.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace kav {

namespace {

/// The process id of "<target>.<process id>-XXXXXX.writing", whatever the target's name.
std::optional<long> replacementCreator(std::string_view name) {
    constexpr std::size_t randomAndDash = 7;
    if (!name.ends_with(replacementExtension) ||
        name.size() < replacementExtension.size() + randomAndDash) {
        return std::nullopt;
    }
    std::size_t digitsStart = name.size() - replacementExtension.size() - randomAndDash;
    while (digitsStart > 0 && name[digitsStart - 1] >= '0' && name[digitsStart - 1] <= '9') {
        --digitsStart;
    }
    const std::string_view stem = name.substr(0, digitsStart);
    if (stem.size() < 2 || !stem.ends_with('.')) {
        return std::nullopt;
    }
    return creatorProcess(name, stem, replacementExtension);
}

std::optional<long> runFileCreator(std::string_view name) {
    if (auto deck = creatorProcess(name, runFileStem, ".dat")) {
        return deck;
    }
    if (auto listing = creatorProcess(name, runFileStem, ".out")) {
        return listing;
    }
    return replacementCreator(name);
}

} // namespace

void removeStaleRunFiles(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<long> creator = runFileCreator(entry->path().filename().string());
        if (creator && processHasEnded(*creator)) {
            std::error_code ignored;
            removeFile(entry->path(), ignored);
        }
    }
}

} // namespace kav
