#include "model/unique_file.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>

namespace kav {

namespace {

constexpr int attempts = 100;
constexpr std::string_view nameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string randomPart() {
    thread_local std::mt19937_64 random{std::random_device{}() ^
                                        (static_cast<unsigned long long>(::getpid()) << 32)};
    std::uniform_int_distribution<std::size_t> pick(0, nameCharacters.size() - 1);
    std::string part(6, ' ');
    for (char& character : part) {
        character = nameCharacters[pick(random)];
    }
    return part;
}

} // namespace

std::filesystem::path createUniqueFile(const std::filesystem::path& folder, std::string_view stem,
                                       std::string_view extension, int& descriptor) {
    int error = 0;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::filesystem::path path =
            folder / (std::string(stem) + randomPart() + std::string(extension));
        descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            return path;
        }
        error = errno;
        if (error != EEXIST) {
            break;
        }
    }
    throw std::filesystem::filesystem_error("cannot create a file", folder,
                                            std::error_code(error, std::generic_category()));
}

std::filesystem::path createUniqueFile(const std::filesystem::path& folder, std::string_view stem,
                                       std::string_view extension) {
    int descriptor = -1;
    std::filesystem::path path = createUniqueFile(folder, stem, extension, descriptor);
    ::close(descriptor);
    return path;
}

} // namespace kav
