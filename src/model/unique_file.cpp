#include "model/unique_file.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>

namespace kav {

namespace {

constexpr int attempts = 100;
constexpr std::size_t randomLength = 6;
constexpr std::string_view nameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string randomPart() {
    thread_local std::mt19937_64 random{std::random_device{}() ^
                                        (static_cast<unsigned long long>(::getpid()) << 32)};
    std::uniform_int_distribution<std::size_t> pick(0, nameCharacters.size() - 1);
    std::string part(randomLength, ' ');
    for (char& character : part) {
        character = nameCharacters[pick(random)];
    }
    return part;
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

} // namespace

std::optional<UniqueFile> createNewFile(const HeldFolder& folder, const std::string& name) {
    // Registered before it exists, so that an interrupt finds it from its first moment. A file
    // of that name already there carries this process's id: it is a leftover of an ended
    // process, which an interrupt may remove as well.
    const std::filesystem::path path = folder.pathOf(name);
    UniqueFile file{path, -1, InterruptRemoval(path)};
    if (file.removal.interrupted()) {
        errno = EINTR;
        return std::nullopt;
    }
    file.descriptor = folder.open(name, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (file.descriptor < 0) {
        return std::nullopt;
    }
    if (file.removal.interrupted()) {
        // The interrupt's handler took the path, maybe before the file was there.
        ::close(file.descriptor);
        folder.remove(name);
        errno = EINTR;
        return std::nullopt;
    }
    return file;
}

std::optional<UniqueFile> createNewFile(const std::filesystem::path& path) {
    const HeldFolder folder = HeldFolder::ofFile(path);
    if (!folder.held()) {
        errno = folder.error();
        return std::nullopt;
    }
    return createNewFile(folder, path.filename().string());
}

UniqueFile createUniqueFile(const HeldFolder& folder, std::string_view stem,
                            std::string_view extension) {
    const std::string named = std::string(stem) + std::to_string(::getpid()) + "-";
    int error = folder.error();
    for (int attempt = 0; attempt < attempts && folder.held(); ++attempt) {
        if (auto file = createNewFile(folder, named + randomPart() + std::string(extension))) {
            return std::move(*file);
        }
        error = errno;
        if (error != EEXIST) {
            break;
        }
    }
    throw std::filesystem::filesystem_error("cannot create a file", folder.path(),
                                            std::error_code(error, std::generic_category()));
}

UniqueFile createUniqueFile(const std::filesystem::path& folder, std::string_view stem,
                            std::string_view extension) {
    return createUniqueFile(HeldFolder(folder), stem, extension);
}

std::optional<long> creatorProcess(std::string_view fileName, std::string_view stem,
                                   std::string_view extension) {
    if (!fileName.starts_with(stem) || !fileName.ends_with(extension)) {
        return std::nullopt;
    }
    std::string_view middle = fileName.substr(stem.size());
    if (middle.size() < extension.size()) {
        return std::nullopt;
    }
    middle.remove_suffix(extension.size());
    // "<digits>-<six name characters>"
    if (middle.size() < randomLength + 2) {
        return std::nullopt;
    }
    const std::string_view random = middle.substr(middle.size() - randomLength);
    const std::string_view digits = middle.substr(0, middle.size() - randomLength - 1);
    const bool randomMatches = std::all_of(random.begin(), random.end(), [](char character) {
        return nameCharacters.find(character) != std::string_view::npos;
    });
    constexpr std::size_t longestProcessId = 10;
    if (!randomMatches || middle[digits.size()] != '-' || digits.size() > longestProcessId ||
        digits.front() == '0' || !std::all_of(digits.begin(), digits.end(), isDigit)) {
        return std::nullopt;
    }
    return std::stol(std::string(digits));
}

bool processHasEnded(long processId) {
    return processId > 0 && processId <= std::numeric_limits<pid_t>::max() &&
           ::kill(static_cast<pid_t>(processId), 0) != 0 && errno == ESRCH;
}

} // namespace kav
