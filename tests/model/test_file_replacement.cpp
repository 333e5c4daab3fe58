// Whole files replaced beside and renamed: a failed write keeps the old file and leaves no
// file beside it; what users set on the old file stays.

#include "model/file_replacement.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <sys/resource.h>
#include <sys/stat.h>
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

TEST(FileReplacement, AReadOnlyFolderKeepsItsFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    testing::ScratchFolder folder("replace-readonly");
    writeBytes(folder / "a.SDS", "old");
    ::chmod(folder.path().c_str(), 0500);
    const std::string failure = replaceFileContents(folder / "a.SDS", "new", "the project file");
    ::chmod(folder.path().c_str(), 0700);
    EXPECT_NE(failure.find("Permission denied"), std::string::npos) << failure;
    EXPECT_EQ(readBytes(folder / "a.SDS"), "old");
}

TEST(FileReplacement, AppendsAddWholeLinesOrReportTheFailure) {
    testing::ScratchFolder folder("append");
    EXPECT_EQ(appendToFile(folder / "db.Rep", "a\r\n", "the report database"), "");
    EXPECT_EQ(appendToFile(folder / "db.Rep", "b\r\n", "the report database"), "");
    EXPECT_EQ(readBytes(folder / "db.Rep"), "a\r\nb\r\n");
    EXPECT_NE(appendToFile(folder / "no" / "db.Rep", "c\r\n", "the report database"), "");
}

} // namespace
} // namespace kav
