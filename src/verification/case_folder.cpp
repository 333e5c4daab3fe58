#include "verification/case_folder.h"

#include <algorithm>
#include <system_error>

namespace kav::verification {

std::optional<std::filesystem::path>
verificationFolder(const std::optional<std::filesystem::path>& overrideFolder,
                   const std::filesystem::path& installedFolder,
                   const std::filesystem::path& sourceFolder) {
    std::error_code error;
    if (overrideFolder) {
        return std::filesystem::is_directory(*overrideFolder, error) ? overrideFolder
                                                                     : std::nullopt;
    }
    for (const std::filesystem::path& folder : {installedFolder, sourceFolder}) {
        if (!folder.empty() && std::filesystem::is_directory(folder, error)) {
            return folder;
        }
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> caseFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".case") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::filesystem::path caseFileNamed(const std::string& argument,
                                    const std::filesystem::path& folder) {
    if (argument.ends_with(".case") || argument.find('/') != std::string::npos) {
        return argument;
    }
    return folder / (argument + ".case");
}

} // namespace kav::verification
