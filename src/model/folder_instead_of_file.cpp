#include "model/folder_instead_of_file.h"

#include <system_error>

namespace kav {

bool namesFolder(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

std::string folderInsteadOfFileMessage(std::string_view what, const std::filesystem::path& path) {
    std::string message(what);
    if (!message.empty()) {
        message += ' ';
    }
    return message + "\"" + path.string() + "\" is a folder, not a file";
}

} // namespace kav
