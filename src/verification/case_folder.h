#pragma once
// Where the verification cases are: "verification" beside the installed examples, else the
// source tree's examples for a program run from its build folder, or the folder
// $KAV_VERIFICATION_DIR names.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kav::verification {

/// The first of the folders that exists: the override when given, else the installed folder,
/// else the source tree's. Nothing when none exists (an override that does not exist is not
/// passed over).
std::optional<std::filesystem::path>
verificationFolder(const std::optional<std::filesystem::path>& overrideFolder,
                   const std::filesystem::path& installedFolder,
                   const std::filesystem::path& sourceFolder);

/// The ".case" files of the folder, in name order.
std::vector<std::filesystem::path> caseFilesIn(const std::filesystem::path& folder);

/// The case file an argument names: a path when it ends in ".case" or holds a "/", else the
/// stem of a case in the folder ("01-truss-joints").
std::filesystem::path caseFileNamed(const std::string& argument,
                                    const std::filesystem::path& folder);

} // namespace kav::verification
