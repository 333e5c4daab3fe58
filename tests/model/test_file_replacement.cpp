// Whole files replaced beside and renamed: a failed write keeps the old file and leaves no
// file beside it; what users set on the old file stays.

#include "model/file_replacement.h"

#include "support/files.h"
#include "support/resource_limit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace kav {
namespace {

using testing::readBytes;
using testing::writeBytes;

/// The names in a folder, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// The process's file-size limit lowered while it lives: writes past it fail as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

TEST(FileReplacement, AFailedWriteKeepsTheOldFileAndLeavesNothingBeside) {
    testing::ScratchFolder folder("replace-full");
    writeBytes(folder / "kav.out", "old listing");
    std::string failure;
    {
        FileSizeLimit limit(4096);
        failure = replaceFileContents(folder / "kav.out", std::string(100000, 'x'), "the listing");
    }
    EXPECT_NE(failure.find("cannot write the listing"), std::string::npos) << failure;
    EXPECT_NE(failure.find(std::strerror(EFBIG)), std::string::npos) << failure;
    EXPECT_EQ(readBytes(folder / "kav.out"), "old listing");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"kav.out"});

    EXPECT_NE(replaceFileContents(folder / "missing" / "a.SDS", "x", "the project file"), "");
    EXPECT_EQ(replaceFileWithCopy(folder / "b", folder / "none", "the deck"),
              "cannot read the deck \"" + (folder / "none").string() + "\"");
}

TEST(FileReplacement, PermissionsLinksAndHardLinks) {
    testing::ScratchFolder folder("replace-keeps");
    writeBytes(folder / "private.SDS", "old");
    ::chmod((folder / "private.SDS").c_str(), 0600);
    writeBytes(folder / "real.SDS", "old");
    std::filesystem::create_symlink("real.SDS", folder / "link.SDS");
    writeBytes(folder / "one.SDS", "old");
    std::filesystem::create_hard_link(folder / "one.SDS", folder / "two.SDS");

    for (const char* name : {"private.SDS", "link.SDS", "one.SDS"}) {
        EXPECT_EQ(replaceFileContents(folder / name, "new", "the project file"), "") << name;
        EXPECT_EQ(readBytes(folder / name), "new") << name;
    }
    struct stat saved {};
    ::stat((folder / "private.SDS").c_str(), &saved);
    EXPECT_EQ(saved.st_mode & 07777, 0600u);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.SDS"));
    EXPECT_EQ(readBytes(folder / "real.SDS"), "new");
    EXPECT_EQ(readBytes(folder / "two.SDS"), "old") << "the other name keeps the old contents";
    EXPECT_EQ(
        namesIn(folder.path()),
        (std::vector<std::string>{"link.SDS", "one.SDS", "private.SDS", "real.SDS", "two.SDS"}));
}

/// The process's limit of open files lowered to the descriptors open now while it lives:
/// opening any file then fails with EMFILE, as in a program that has run out of descriptors.
rlim_t descriptorsOpenNow() {
    const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(lowestFree);
    return static_cast<rlim_t>(lowestFree);
}

TEST(FileReplacement, AFileThatCannotBeCreatedBesideKeepsTheOldOne) {
    enum class Fault { ReadOnlyFolder, NameTooLong, NoDescriptorLeft };
    struct Case {
        const char* how;
        Fault fault;
        std::string name;
        int error; ///< the reason the message gives
    };
    // A name of NAME_MAX bytes is a file, but the longer name beside it cannot be made.
    const std::string longestName = std::string(251, 'n') + ".SDS";
    const Case cases[] = {
        {"a read-only folder", Fault::ReadOnlyFolder, "a.SDS", EACCES},
        {"a name with no room for the name beside", Fault::NameTooLong, longestName, ENAMETOOLONG},
        {"no file descriptor left", Fault::NoDescriptorLeft, "a.SDS", EMFILE},
    };
    for (const Case& c : cases) {
        if (c.fault == Fault::ReadOnlyFolder && ::geteuid() == 0) {
            continue; // root writes into read-only folders; the other faults stand in for it
        }
        SCOPED_TRACE(c.how);
        testing::ScratchFolder folder("replace-beside");
        writeBytes(folder / c.name, "old");
        ASSERT_EQ(readBytes(folder / c.name), "old");
        std::string failure;
        if (c.fault == Fault::ReadOnlyFolder) {
            ::chmod(folder.path().c_str(), 0500);
            failure = replaceFileContents(folder / c.name, "new", "the project file");
            ::chmod(folder.path().c_str(), 0700);
        } else if (c.fault == Fault::NoDescriptorLeft) {
            const testing::LoweredLimit limit(RLIMIT_NOFILE, descriptorsOpenNow());
            failure = replaceFileContents(folder / c.name, "new", "the project file");
        } else {
            failure = replaceFileContents(folder / c.name, "new", "the project file");
        }
        EXPECT_EQ(failure, "cannot write the project file \"" + (folder / c.name).string() +
                               "\": " + std::strerror(c.error));
        EXPECT_EQ(readBytes(folder / c.name), "old");
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{c.name});
    }
}

/// A character device node made in the scratch folder (major, minor: 1, 3 is the null device,
/// 1, 7 the full one), so that a program that wrongly replaced it would replace a node of the
/// test's own. Empty when the system permits no such node: the test then stays off the system's
/// devices, which a regression run as root would destroy.
std::filesystem::path deviceNode(const testing::ScratchFolder& folder, const std::string& name,
                                 unsigned minor) {
    const std::filesystem::path node = folder / name;
    if (::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, minor)) != 0) {
        return {};
    }
    const int opened = ::open(node.c_str(), O_WRONLY);
    if (opened < 0) {
        return {}; // made, but the device may not be opened here
    }
    ::close(opened);
    return node;
}

bool isCharacterDevice(const std::filesystem::path& path) {
    struct stat found {};
    return ::lstat(path.c_str(), &found) == 0 && S_ISCHR(found.st_mode);
}

TEST(FileReplacement, APipeIsWrittenIntoOrRefusedNeverReplaced) {
    testing::ScratchFolder folder("replace-fifo");
    const std::filesystem::path pipe = folder / "out.pdf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string expected = "the report" + std::string(200000, '.');
    std::string read;
    std::thread reader([&] { read = readBytes(pipe); });
    EXPECT_EQ(replaceFileContents(pipe, expected, "the PDF report", SpecialFiles::WriteInto), "");
    reader.join();
    EXPECT_EQ(read, expected);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));

    EXPECT_EQ(replaceFileContents(pipe, "project", "the project file", SpecialFiles::Refuse),
              "the project file \"" + pipe.string() +
                  "\" is not a regular file: a device, a pipe or a socket is not replaced, "
                  "nothing was written");
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.pdf"});
}

TEST(FileReplacement, ADeviceIsWrittenIntoWithItsErrorsOrRefusedNeverReplaced) {
    testing::ScratchFolder folder("replace-device");
    const std::filesystem::path null = deviceNode(folder, "null", 3);
    const std::filesystem::path full = deviceNode(folder, "full", 7);
    if (null.empty() || full.empty()) {
        GTEST_SKIP() << "no device node may be made and opened here";
    }
    EXPECT_EQ(replaceFileContents(null, "deck", "the analysis deck", SpecialFiles::WriteInto), "");
    EXPECT_EQ(replaceFileContents(full, "deck", "the analysis deck", SpecialFiles::WriteInto),
              "cannot write the analysis deck \"" + full.string() + "\": " + std::strerror(ENOSPC));
    for (const std::filesystem::path& node : {null, full}) {
        EXPECT_NE(
            replaceFileContents(node, "project", "the project file").find("is not a regular file"),
            std::string::npos);
        EXPECT_TRUE(isCharacterDevice(node)) << node;
    }
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"full", "null"}));
}

} // namespace
} // namespace kav
