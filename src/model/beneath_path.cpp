/*
 * Works on files of the run folder without following symbolic links, and on other paths as
 * written. relativeToRunFolder decides which case a path is in. HeldFolder then holds the file's
 * folder, either by a plain open or by openBeneath from a descriptor of the run folder, and its
 * open, status, rename and remove act by name on that descriptor. openBeneath tries openat2 first;
 * once the kernel answers ENOSYS, every later call in the process uses openBeneathByComponents.
 * After an ELOOP, firstLink walks the path again to name the link that was met.
 */
#include "model/beneath_path.h"

#include "model/file_messages.h"
#include "model/run_folder.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <linux/openat2.h>
#include <optional>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace kav {

namespace {

/// Folders are held by O_PATH descriptors: they need only search permission, as a path does.
constexpr int folderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

/// openat2 answers EAGAIN when a rename races its lookup; it is asked again this often.
constexpr int raceAttempts = 8;

/// The components of a relative path, or none when one would climb out ("..") or it is empty.
std::optional<std::vector<std::string>> components(const std::filesystem::path& relative) {
    // An absolute path would make openat ignore the folder descriptor, so it is refused with the
    // same answer as "..".
    if (relative.empty() || relative.is_absolute()) {
        return std::nullopt;
    }
    std::vector<std::string> parts;
    // Iterating yields an empty element for a trailing slash and "." for "./"; both are skipped,
    // so "a/./b/" gives {"a", "b"}.
    for (const std::filesystem::path& part : relative) {
        const std::string name = part.string();
        if (name == "..") {
            return std::nullopt;
        }
        if (!name.empty() && name != ".") {
            parts.push_back(name);
        }
    }
    if (parts.empty()) {
        return std::nullopt;
    }
    return parts;
}

// A name that cannot be looked at, for example a missing one, counts as no link.
bool isLink(int folder, const std::string& name) {
    struct stat found {};
    return ::fstatat(folder, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(found.st_mode);
}

/// The first component of `relative` below root that is a link, as a path relative to root;
/// empty when none is (any more).
std::filesystem::path firstLink(int root, const std::filesystem::path& relative) {
    const std::optional<std::vector<std::string>> parts = components(relative);
    if (!parts) {
        return {};
    }
    std::filesystem::path walked;
    // held keeps the current folder open while folder points into it; each assignment closes the
    // folder before it, and root is never closed here.
    Descriptor held;
    int folder = root;
    for (const std::string& part : *parts) {
        walked /= part;
        if (isLink(folder, part)) {
            return walked;
        }
        // The link may be gone since the failed open, so a component that no longer opens as a
        // folder ends the search empty.
        held = Descriptor(::openat(folder, part.c_str(), folderFlags | O_NOFOLLOW));
        if (!held.valid()) {
            return {};
        }
        folder = held.get();
    }
    return {};
}

/// The path relative to the run folder: "." for the folder itself; none outside it.
std::optional<std::filesystem::path> relativeToRunFolder(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path root = std::filesystem::absolute(runFileFolder(), error);
    if (error) {
        return std::nullopt;
    }
    root = root.lexically_normal();
    // has_relative_path leaves "/" unchanged, since it has no trailing separator to drop.
    if (!root.has_filename() && root.has_relative_path()) {
        root = root.parent_path(); // "/data/kav/" is "/data/kav"
    }
    const std::filesystem::path file = std::filesystem::absolute(path, error).lexically_normal();
    if (error) {
        return std::nullopt;
    }
    // For root "/data/kav", "/data/kav/jobs/a.FLO" gives "jobs/a.FLO", "/data/kav" gives ".", and
    // "/data/other" gives "../other", which is refused.
    std::filesystem::path relative = file.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") {
        return std::nullopt;
    }
    return relative;
}

} // namespace

Descriptor::~Descriptor() {
    if (m_descriptor >= 0) {
        const int saved = errno; // a failure being reported keeps its reason
        ::close(m_descriptor);
        errno = saved;
    }
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        // old takes the previous descriptor and closes it at scope end; the self-assignment check
        // keeps a held descriptor from being closed.
        Descriptor old(m_descriptor);
        m_descriptor = other.m_descriptor;
        other.m_descriptor = -1;
    }
    return *this;
}

int openBeneathByComponents(int root, const std::filesystem::path& relative, int flags,
                            mode_t mode) {
    const std::optional<std::vector<std::string>> parts = components(relative);
    if (!parts) {
        errno = EXDEV;
        return -1;
    }
    Descriptor held;
    int folder = root;
    for (std::size_t index = 0; index + 1 < parts->size(); ++index) {
        const std::string& part = (*parts)[index];
        Descriptor next(::openat(folder, part.c_str(), folderFlags | O_NOFOLLOW));
        if (!next.valid()) {
            // O_DIRECTORY | O_NOFOLLOW answers a link with ENOTDIR: say what it is.
            if (errno == ENOTDIR && isLink(folder, part)) {
                errno = ELOOP;
            }
            return -1;
        }
        held = std::move(next);
        folder = held.get();
    }
    const std::string& last = parts->back();
    // O_NOFOLLOW stops a link in the last name from being followed; with O_DIRECTORY that fails as
    // ENOTDIR, turned into ELOOP below.
    const int descriptor = ::openat(folder, last.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
    if (descriptor < 0 && errno == ENOTDIR && (flags & O_DIRECTORY) != 0 && isLink(folder, last)) {
        errno = ELOOP;
    }
    return descriptor;
}

int openBeneath(int root, const std::filesystem::path& relative, int flags, mode_t mode) {
    // The flag is shared by all threads; relaxed order only costs a thread one more openat2 call
    // that fails the same way.
    static std::atomic<bool> kernelLacksOpenat2{false};
    if (!kernelLacksOpenat2.load(std::memory_order_relaxed)) {
        if (!components(relative)) {
            errno = EXDEV;
            return -1;
        }
        open_how how{};
        how.flags = static_cast<unsigned long long>(flags | O_CLOEXEC);
        // openat2 rejects a nonzero mode unless a file may be created, so mode goes only with
        // O_CREAT or O_TMPFILE.
        how.mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? mode : 0;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
        for (int attempt = 0; attempt < raceAttempts; ++attempt) {
            const long descriptor =
                ::syscall(SYS_openat2, root, relative.c_str(), &how, sizeof(how));
            if (descriptor >= 0) {
                return static_cast<int>(descriptor);
            }
            // Only EAGAIN is retried; after the last attempt the EAGAIN itself is returned.
            if (errno != EAGAIN) {
                break;
            }
        }
        if (errno != ENOSYS) {
            return -1;
        }
        kernelLacksOpenat2.store(true, std::memory_order_relaxed);
    }
    return openBeneathByComponents(root, relative, flags, mode);
}

std::filesystem::path pathBelowRunFolder(const std::filesystem::path& path) {
    std::optional<std::filesystem::path> relative = relativeToRunFolder(path);
    // The run folder itself gives an empty path, the same as a path outside it.
    return relative && *relative != "." ? *relative : std::filesystem::path();
}

std::string linkNotFollowedMessage(std::string_view named) {
    return std::string(named) + " is a symbolic link, which is not followed";
}

// A bare file name has an empty parent, which is held as ".".
HeldFolder::HeldFolder(const std::filesystem::path& folder)
    : m_path(folder.empty() ? std::filesystem::path(".") : folder) {
    const std::optional<std::filesystem::path> relative = relativeToRunFolder(m_path);
    if (!relative) {
        // Outside the run folder the path is followed as given, and m_refusesLinks stays false.
        m_folder = Descriptor(::open(m_path.c_str(), folderFlags));
        m_error = m_folder.valid() ? 0 : errno;
        return;
    }
    m_refusesLinks = true;
    // The run folder is opened by its path, which may be a link; only what lies below it is
    // reached without links.
    Descriptor root(::open(runFileFolder().c_str(), folderFlags));
    if (!root.valid() || *relative == ".") {
        m_error = root.valid() ? 0 : errno;
        m_folder = std::move(root);
        return;
    }
    m_folder = Descriptor(openBeneath(root.get(), *relative, folderFlags));
    if (!m_folder.valid()) {
        m_error = errno;
        if (m_error == ELOOP) {
            // ELOOP does not say which component was the link; firstLink names it for failure(),
            // prefixed with runFileFolder().
            const std::filesystem::path link = firstLink(root.get(), *relative);
            m_link = link.empty() ? link : runFileFolder() / link;
        }
    }
}

HeldFolder HeldFolder::ofFile(const std::filesystem::path& file) {
    return HeldFolder(file.parent_path());
}

std::string HeldFolder::failure(std::string_view action, std::string_view named) const {
    if (m_error == ELOOP && !m_link.empty()) {
        return std::string(named) + " leads through the symbolic link \"" + m_link.string() +
               "\", which is not followed";
    }
    return withErrorReason(std::string(action) + " " + std::string(named), m_error);
}

int HeldFolder::open(const std::string& name, int flags, mode_t mode) const {
    // Below the run folder, O_NOFOLLOW makes a link in the last name fail instead of being opened.
    return ::openat(descriptor(), name.c_str(),
                    flags | O_CLOEXEC | (m_refusesLinks ? O_NOFOLLOW : 0), mode);
}

int HeldFolder::status(const std::string& name, struct stat& status, bool followLink) const {
    const int flags = followLink && !m_refusesLinks ? 0 : AT_SYMLINK_NOFOLLOW;
    return ::fstatat(descriptor(), name.c_str(), &status, flags);
}

int HeldFolder::rename(const std::string& from, const std::string& to) const {
    // Both names are resolved in the one held folder, so a rename never moves a file to another
    // folder.
    return ::renameat(descriptor(), from.c_str(), descriptor(), to.c_str());
}

int HeldFolder::remove(const std::string& name) const {
    return ::unlinkat(descriptor(), name.c_str(), 0);
}

bool removeFile(const std::filesystem::path& path, std::error_code& error) {
    error.clear();
    const HeldFolder folder = HeldFolder::ofFile(path);
    int failure = folder.held() ? 0 : folder.error();
    if (failure == 0 && folder.remove(path.filename().string()) != 0) {
        failure = errno;
    }
    // ENOENT, from a missing file or a missing folder, returns false with error left clear.
    if (failure != 0 && failure != ENOENT) {
        error = std::error_code(failure, std::generic_category());
    }
    return failure == 0;
}

} // namespace kav
