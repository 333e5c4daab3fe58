#include "workflow/run_files.h"

#include "model/file_lock.h"
#include "model/file_replacement.h"
#include "model/unique_file.h"

#include <string>

namespace kav {

namespace {

bool isDriveLetter(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

} // namespace

bool isDrivePath(std::string_view text) {
    return text.size() >= 3 && isDriveLetter(text[0]) && text[1] == ':' &&
           (text[2] == '\\' || text[2] == '/');
}

std::filesystem::path ensureRunFileFolder() {
    std::filesystem::path folder = runFileFolder();
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path analysisDeckPath() {
    return runFileFolder() / "kav.dat";
}

std::filesystem::path analysisListingPath() {
    return runFileFolder() / "kav.out";
}

std::filesystem::path resolveUserPath(std::string_view text) {
    if (!isDrivePath(text)) {
        return std::filesystem::path(std::string(text));
    }
    std::filesystem::path resolved = runFileFolder();
    std::string part;
    for (char character : text.substr(3)) {
        if (character == '\\' || character == '/') {
            if (!part.empty() && part != "." && part != "..") {
                resolved /= part;
            }
            part.clear();
        } else {
            part += character;
        }
    }
    if (!part.empty() && part != "." && part != "..") {
        resolved /= part;
    }
    return resolved;
}

RunFileLease::~RunFileLease() {
    for (LeasedFile& file : m_files) {
        std::error_code ignored;
        removeFile(file.path, ignored);
        file.removal.release();
    }
}

namespace {

std::filesystem::path closedFile(UniqueFile file, RunFileLease& lease) {
    ::close(file.descriptor);
    lease.add(file.path, std::move(file.removal));
    return file.path;
}

} // namespace

RunFilePaths standardRunFilePaths() {
    const std::filesystem::path folder = ensureRunFileFolder();
    removeStaleRunFiles(folder);
    RunFilePaths paths;
    auto lease = std::make_shared<RunFileLease>();
    paths.deck = closedFile(createUniqueFile(folder, runFileStem, ".dat"), *lease);
    std::filesystem::path stem = paths.deck;
    stem.replace_extension(".out");
    // The listing takes the deck's name where it is free, another otherwise.
    if (auto listing = createNewFile(stem)) {
        paths.listing = closedFile(std::move(*listing), *lease);
    } else {
        paths.listing = closedFile(createUniqueFile(folder, runFileStem, ".out"), *lease);
    }
    paths.lease = std::move(lease);
    paths.sharedDeck = analysisDeckPath();
    paths.sharedListing = analysisListingPath();
    return paths;
}

std::string shareRunFiles(const RunFilePaths& paths) {
    if (!paths.sharedDeck && !paths.sharedListing) {
        return {};
    }
    // The run folder's "kav.lock" keeps another run's copies from landing between these two;
    // when it cannot be had, the copies are made without it.
    const FileLock lock(runFileFolder() / "kav.lock", "the run folder's lock");
    if (paths.sharedDeck) {
        if (std::string failure = replaceFileWithCopy(*paths.sharedDeck, paths.deck, "the deck",
                                                      SpecialFiles::WriteInto);
            !failure.empty()) {
            return failure;
        }
    }
    if (paths.sharedListing) {
        return replaceFileWithCopy(*paths.sharedListing, paths.listing, "the listing",
                                   SpecialFiles::WriteInto);
    }
    return {};
}

} // namespace kav
