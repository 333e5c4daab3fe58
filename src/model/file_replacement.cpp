#include "model/file_replacement.h"

#include "model/file_messages.h"
#include "model/folder_instead_of_file.h"
#include "model/unique_file.h"

#include <cerrno>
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

} // namespace

FileReplacement::FileReplacement(const std::filesystem::path& path, std::string_view what)
    : m_target(linkTarget(path)), m_named(quotedFileName(what, path)) {
    if (namesFolder(m_target)) {
        m_failure = folderInsteadOfFileMessage(what, path);
        return;
    }
    ignoreFileSizeSignal();
    std::filesystem::path folder = m_target.parent_path();
    try {
        UniqueFile temporary =
            createUniqueFile(folder.empty() ? "." : folder, m_target.filename().string() + ".",
                             replacementExtension);
        m_temporary = std::move(temporary.path);
        m_descriptor = temporary.descriptor;
        m_temporaryRemoval = std::move(temporary.removal);
    } catch (const std::filesystem::filesystem_error& error) {
        m_failure = withErrorReason("cannot write " + m_named, error.code().value());
        return;
    }
    struct stat old {};
    if (::stat(m_target.c_str(), &old) == 0) {
        ::fchmod(m_descriptor, old.st_mode & 07777);
        if (::fchown(m_descriptor, old.st_uid, old.st_gid) != 0) {
            // Only the owner's own group or root may give another owner; the mode stays.
        }
    }
    m_buffer = std::make_unique<DescriptorBuffer>(m_descriptor);
    m_stream.rdbuf(m_buffer.get());
}

FileReplacement::~FileReplacement() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
    }
    m_temporaryRemoval.release();
}

std::string FileReplacement::failed(std::string_view action, int error) {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
    m_temporaryRemoval.release();
    return withErrorReason(std::string(action) + " " + m_named, error);
}

std::string FileReplacement::commit() {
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
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        return failed("cannot replace", errno);
    }
    m_temporary.clear();
    m_temporaryRemoval.release();
    return {};
}

std::string replaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                                std::string_view what) {
    FileReplacement replacement(path, what);
    replacement.stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return replacement.commit();
}

std::string replaceFileWithCopy(const std::filesystem::path& path,
                                const std::filesystem::path& source, std::string_view what) {
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        return "cannot read " + quotedFileName(what, source);
    }
    FileReplacement replacement(path, what);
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
