#include "workflow/run_files.h"

#include "floor/floor_database.h"
#include "model/document.h"

#include <cstdlib>
#include <string>

namespace kav {

namespace {

std::filesystem::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::filesystem::path(value)
                                              : std::filesystem::path();
}

bool isDriveLetter(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

} // namespace

std::filesystem::path runFileFolder() {
    if (auto folder = environmentPath("KAV_DATA_DIR"); !folder.empty()) {
        return folder;
    }
    if (auto data = environmentPath("XDG_DATA_HOME"); !data.empty()) {
        return data / "kav";
    }
    if (auto home = environmentPath("HOME"); !home.empty()) {
        return home / ".local" / "share" / "kav";
    }
    return std::filesystem::temp_directory_path() / "kav";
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
    bool drivePath = text.size() >= 3 && isDriveLetter(text[0]) && text[1] == ':' &&
                     (text[2] == '\\' || text[2] == '/');
    if (!drivePath) {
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

RunFilePaths standardRunFilePaths() {
    ensureRunFileFolder();
    return {analysisDeckPath(), analysisListingPath()};
}

std::filesystem::path floorDatabasePath(const Document& document) {
    return floorDatabaseFile(resolveUserPath(document.floorWizard.floorDatabase));
}

} // namespace kav
