#include "model/file_lock.h"

#include "model/beneath_path.h"
#include "model/file_messages.h"
#include "model/folder_instead_of_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kav {

namespace {

/// How often a lock is taken again after the file was replaced under it; a name replaced this
/// often while one run waits is a fault, not traffic.
constexpr int lockAttempts = 1000;

bool sameFile(const struct stat& first, const struct stat& second) {
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

/// The file opened for reading and writing, or for reading alone when it may not be written
/// (writeError then says why: EACCES, or EROFS on a read-only file system).
int openForLock(const HeldFolder& folder, const std::string& name, int linkFlag, int& writeError) {
    writeError = 0;
    int descriptor = folder.open(name, O_RDWR | O_CREAT | linkFlag, 0666);
    if (descriptor < 0 && (errno == EACCES || errno == EROFS)) {
        // A file the user may not write can still be locked and read; its writer then reports
        // why it cannot write.
        writeError = errno;
        descriptor = folder.open(name, O_RDONLY | linkFlag);
        if (descriptor < 0 && errno == ENOENT) {
            errno = writeError; // it could not be made: say why
        }
    }
    return descriptor;
}

} // namespace

FileLock::FileLock(const std::filesystem::path& path, std::string_view what, Links links) {
    const std::string named = quotedFileName(what, path);
    // Below the run folder the held folder refuses every link, this one's too.
    const HeldFolder folder = HeldFolder::ofFile(path);
    if (!folder.held()) {
        m_failure = folder.failure("cannot open", named);
        return;
    }
    const std::string name = path.filename().string();
    const bool refuseLinks = links == Links::Refuse || folder.refusesLinks();
    const int linkFlag = refuseLinks ? O_NOFOLLOW : 0;
    for (int attempt = 0; attempt < lockAttempts; ++attempt) {
        const int descriptor = openForLock(folder, name, linkFlag, m_writeError);
        if (descriptor < 0) {
            const int error = errno;
            if (error == ELOOP && refuseLinks) {
                m_failure = linkNotFollowedMessage(named);
            } else if (error == EISDIR) {
                m_failure = folderInsteadOfFileMessage(what, path);
            } else {
                m_failure = withErrorReason("cannot open " + named, error);
            }
            return;
        }
        struct stat held {};
        if (::fstat(descriptor, &held) == 0 && S_ISDIR(held.st_mode)) {
            ::close(descriptor);
            m_failure = folderInsteadOfFileMessage(what, path);
            return;
        }
        int locked = -1;
        do {
            locked = ::flock(descriptor, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            const int error = errno;
            ::close(descriptor);
            m_failure = withErrorReason("cannot lock " + named, error);
            return;
        }
        struct stat named_now {};
        if (folder.status(name, named_now, !refuseLinks) == 0 && sameFile(held, named_now)) {
            m_descriptor = descriptor;
            return;
        }
        ::close(descriptor); // replaced or removed while this run waited: lock what is there now
    }
    m_failure = "cannot lock " + named + ": it is replaced again and again";
}

FileLock::~FileLock() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

std::string appendWholeLines(const FileLock& lock, const std::filesystem::path& path,
                             std::string_view lines, std::string_view what) {
    if (!lock.failure().empty()) {
        return lock.failure();
    }
    const std::string failure = "cannot write " + quotedFileName(what, path);
    if (lock.writeError() != 0) {
        return withErrorReason(failure, lock.writeError());
    }
    ignoreFileSizeSignal();
    const int descriptor = lock.descriptor();
    struct stat before {};
    if (::fstat(descriptor, &before) != 0) {
        return withErrorReason(failure, errno);
    }
    const off_t length = before.st_size;
    std::string text;
    if (length > 0) {
        char last = '\n';
        if (::pread(descriptor, &last, 1, length - 1) != 1) {
            return withErrorReason("cannot read " + quotedFileName(what, path), errno);
        }
        if (last != '\n') {
            text = "\r\n";
        }
    }
    text += lines;
    std::size_t written = 0;
    int error = 0;
    while (written < text.size()) {
        const ssize_t part = ::pwrite(descriptor, text.data() + written, text.size() - written,
                                      length + static_cast<off_t>(written));
        if (part < 0 && errno == EINTR) {
            continue;
        }
        if (part <= 0) {
            error = part < 0 ? errno : ENOSPC;
            break;
        }
        written += static_cast<std::size_t>(part);
    }
    // A file system may report a full disk only when the data goes out.
    if (error == 0 && ::fdatasync(descriptor) != 0 && errno != EINVAL) {
        error = errno;
    }
    if (error != 0) {
        // All or nothing: the lines written before the failure go again.
        if (::ftruncate(descriptor, length) != 0) {
            return withErrorReason(failure, error) + "; the lines written before it could not be "
                                                     "removed again";
        }
        return withErrorReason(failure, error);
    }
    return {};
}

std::string appendWholeLines(const std::filesystem::path& path, std::string_view lines,
                             std::string_view what, FileLock::Links links) {
    const FileLock lock(path, what, links);
    return appendWholeLines(lock, path, lines, what);
}

} // namespace kav
