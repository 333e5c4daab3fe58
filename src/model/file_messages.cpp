#include "model/file_messages.h"

#include <cerrno>
#include <csignal>
#include <cstring>

namespace kav {

std::string quotedFileName(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " \"" + path.string() + "\"";
}

std::string withErrorReason(std::string message, int error) {
    if (error != 0) {
        message += ": ";
        // The system's "Read-only file system" reads as if the file were at fault.
        message += error == EROFS ? "the file system is read-only" : std::strerror(error);
    }
    return message;
}

void ignoreFileSizeSignal() {
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

} // namespace kav
