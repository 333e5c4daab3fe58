#include "model/file_replacement.h"

#include "model/file_messages.h"
#include "model/folder_instead_of_file.h"
#include "model/unique_file.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kav {

namespace {

constexpr int linksFollowed = 40;

/// The file a path names after its symbolic links (itself when it is none or missing).
std::filesystem::path linkTarget(std::filesystem::path path) {
    for (int link = 0; link < linksFollowed; ++link) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
            break;
        }
        std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error) {
            break;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

/// A device, a pipe or a socket: a file that is neither regular, a folder nor a link.
bool isSpecialFile(const struct stat& found) {
    return !S_ISREG(found.st_mode) && !S_ISDIR(found.st_mode) && !S_ISLNK(found.st_mode);
}

} // namespace

FileReplacement::FileReplacement(const std::filesystem::path& path, std::string_view what,
                                 SpecialFiles special)
    : m_named(quotedFileName(what, path)) {
    // Below the run folder no link is followed, the last component's included.
    const std::filesystem::path target = pathBelowRunFolder(path).empty() ? linkTarget(path) : path;
    m_folder.emplace(HeldFolder::ofFile(target));
    m_name = target.filename().string();
    if (!m_folder->held()) {
        m_failure = m_folder->failure("cannot write", m_named);
        return;
    }
    ignoreFileSizeSignal();
    struct stat old {};
    const bool exists = m_folder->status(m_name, old, true) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        m_failure = folderInsteadOfFileMessage(what, path);
        return;
    }
    if (exists && S_ISLNK(old.st_mode)) {
        m_failure = linkNotFollowedMessage(m_named);
        return;
    }
    if (exists && isSpecialFile(old)) {
        if (special == SpecialFiles::Refuse) {
            m_failure = m_named + " is not a regular file: a device, a pipe or a socket is not "
                                  "replaced, nothing was written";
            return;
        }
        if (openToWriteInto()) {
            return;
        }
    }
    try {
        UniqueFile temporary = createUniqueFile(*m_folder, m_name + ".", replacementExtension);
        m_temporary = temporary.path.filename().string();
        m_descriptor = temporary.descriptor;
        m_temporaryRemoval = std::move(temporary.removal);
    } catch (const std::filesystem::filesystem_error& error) {
        m_failure = withErrorReason("cannot write " + m_named, error.code().value());
        return;
    }
    if (exists && S_ISREG(old.st_mode)) {
        ::fchmod(m_descriptor, old.st_mode & 07777);
        if (::fchown(m_descriptor, old.st_uid, old.st_gid) != 0) {
            // Only the owner's own group or root may give another owner; the mode stays.
        }
    }
    m_buffer = std::make_unique<DescriptorBuffer>(m_descriptor);
    m_stream.rdbuf(m_buffer.get());
}

bool FileReplacement::openToWriteInto() {
    // O_NOCTTY: a terminal named as the output does not become the program's own.
    const int descriptor = m_folder->open(m_name, O_WRONLY | O_NOCTTY);
    if (descriptor < 0) {
        m_failure = withErrorReason("cannot write " + m_named, errno);
        return true;
    }
    struct stat opened {};
    if (::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode)) {
        ::close(descriptor); // a regular file took its place meanwhile: replace that whole
        return false;
    }
    m_descriptor = descriptor;
    m_writesInto = true;
    m_buffer = std::make_unique<DescriptorBuffer>(m_descriptor);
    m_stream.rdbuf(m_buffer.get());
    return true;
}

FileReplacement::~FileReplacement() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
    if (!m_temporary.empty()) {
        m_folder->remove(m_temporary);
    }
    m_temporaryRemoval.release();
}

std::string FileReplacement::failed(std::string_view action, int error) {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    if (!m_temporary.empty()) {
        m_folder->remove(m_temporary);
        m_temporary.clear();
    }
    m_temporaryRemoval.release();
    return withErrorReason(std::string(action) + " " + m_named, error);
}

std::string FileReplacement::commit(Change change) {
    if (!m_failure.empty()) {
        return m_failure;
    }
    m_stream.flush();
    if (!m_stream || m_buffer->error() != 0) {
        return failed("cannot write", m_buffer->error());
    }
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    if (::close(descriptor) != 0) {
        return failed("cannot write", errno);
    }
    if (m_writesInto) {
        return {};
    }
    const auto rename = [this] {
        if (m_folder->rename(m_temporary, m_name) != 0) {
            return errno;
        }
        m_temporary.clear();
        m_temporaryRemoval.release();
        return 0;
    };
    if (const int error = change == Change::Last ? makeLastChange(rename) : rename(); error != 0) {
        return failed("cannot replace", error);
    }
    return {};
}

bool namesSpecialFile(const std::filesystem::path& path) {
    struct stat found {};
    return ::stat(path.c_str(), &found) == 0 && isSpecialFile(found);
}

std::string replaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                                std::string_view what, SpecialFiles special, Change change) {
    FileReplacement replacement(path, what, special);
    replacement.stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return replacement.commit(change);
}

std::string replaceFileWithCopy(const std::filesystem::path& path,
                                const std::filesystem::path& source, std::string_view what,
                                SpecialFiles special) {
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        return "cannot read " + quotedFileName(what, source);
    }
    FileReplacement replacement(path, what, special);
    if (!replacement.openFailure().empty()) {
        return replacement.openFailure();
    }
    if (in.peek() != std::ifstream::traits_type::eof()) {
        replacement.stream() << in.rdbuf();
    }
    if (in.bad()) {
        return "cannot read " + quotedFileName(what, source);
    }
    return replacement.commit();
}

} // namespace kav
