#include "model/run_folder.h"

#include <cstdlib>

namespace kav {

namespace {

std::filesystem::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::filesystem::path(value)
                                              : std::filesystem::path();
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

} // namespace kav
