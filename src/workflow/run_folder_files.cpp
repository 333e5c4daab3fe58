#include "workflow/run_folder_files.h"

#include "floor/floor_database.h"
#include "model/document.h"
#include "workflow/run_files.h"

#include <algorithm>
#include <optional>
#include <system_error>

namespace kav {

namespace {

constexpr std::string_view floorDatabaseWhat = "the floor database";
constexpr std::size_t driveLength = 3; // "C:\"

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string capitalised(std::string_view text) {
    std::string result(text);
    if (!result.empty() && result.front() >= 'a' && result.front() <= 'z') {
        result.front() = static_cast<char>(result.front() - 'a' + 'A');
    }
    return result;
}

/// The folders and file after "C:\": "." dropped, ".." taking back the part before it;
/// nothing when a ".." would climb above the first part.
std::optional<std::vector<std::string>> driveParts(std::string_view rest) {
    std::vector<std::string> parts;
    std::string part;
    const auto take = [&parts](const std::string& next) {
        if (next.empty() || next == ".") {
            return true;
        }
        if (next == "..") {
            if (parts.empty()) {
                return false;
            }
            parts.pop_back();
            return true;
        }
        parts.push_back(next);
        return true;
    };
    for (char character : rest) {
        if (character != '\\' && character != '/') {
            part += character;
            continue;
        }
        if (!take(part)) {
            return std::nullopt;
        }
        part.clear();
    }
    if (!take(part)) {
        return std::nullopt;
    }
    return parts;
}

/// The file at its real place: links followed as far as the path exists.
std::optional<std::filesystem::path> realPlace(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
    if (error) {
        return std::nullopt;
    }
    return real.has_filename() ? real : real.parent_path();
}

bool liesInFolder(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const std::optional<std::filesystem::path> realFile = realPlace(file);
    const std::optional<std::filesystem::path> realFolder = realPlace(folder);
    if (!realFile || !realFolder) {
        return false;
    }
    const std::filesystem::path relative = realFile->lexically_relative(*realFolder);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

PlacedFile refused(std::string message) {
    PlacedFile placed;
    placed.message = std::move(message);
    return placed;
}

PlacedFile usable(std::filesystem::path file) {
    PlacedFile placed;
    placed.status = PlacedFile::Status::Usable;
    placed.file = std::move(file);
    return placed;
}

std::string folderText() {
    return inQuotes(runFileFolder().string());
}

} // namespace

PlacedFile placeNamedFile(std::string_view name, std::string_view what) {
    if (!isDrivePath(name)) {
        return usable(std::filesystem::path(std::string(name)));
    }
    const std::optional<std::vector<std::string>> parts = driveParts(name.substr(driveLength));
    if (!parts) {
        return refused(capitalised(what) + " " + inQuotes(name) + " would leave the run folder " +
                       folderText() + " with \"..\": it is not used.");
    }
    if (parts->empty()) {
        return refused(capitalised(what) + " " + inQuotes(name) + " names the run folder " +
                       folderText() + ", not a file.");
    }
    std::filesystem::path file = runFileFolder();
    for (const std::string& part : *parts) {
        file /= part;
    }
    return usable(std::move(file));
}

PlacedFile placeProjectFile(std::string_view name, std::string_view what,
                            const std::vector<std::string>& accepted) {
    PlacedFile placed = placeNamedFile(name, what);
    if (!placed.usable() || liesInFolder(placed.file, runFileFolder()) ||
        std::find(accepted.begin(), accepted.end(), placed.file.string()) != accepted.end()) {
        return placed;
    }
    placed.status = PlacedFile::Status::Outside;
    const std::filesystem::path shown = std::filesystem::absolute(placed.file).lexically_normal();
    placed.message = "The project names " + std::string(what) + " " + inQuotes(shown.string()) +
                     ", outside the run folder " + folderText() + ".";
    return placed;
}

PlacedFile placeFloorDatabaseOfProject(const Document& document) {
    return placeProjectFile(withFloorDatabaseExtension(document.floorWizard.floorDatabase),
                            floorDatabaseWhat, document.acceptedOutsideFiles);
}

PlacedFile placeNamedFloorDatabase(std::string_view name) {
    return placeNamedFile(withFloorDatabaseExtension(name), floorDatabaseWhat);
}

void acceptOutsideFile(Document& document, const std::filesystem::path& file) {
    std::vector<std::string>& accepted = document.acceptedOutsideFiles;
    if (std::find(accepted.begin(), accepted.end(), file.string()) == accepted.end()) {
        accepted.push_back(file.string());
    }
}

} // namespace kav
