// Appends under a file's lock: whole lines or nothing, never through a link a project names.

#include "model/file_lock.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/resource.h>

namespace kav {
namespace {

using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

/// Lowers the process's file-size limit to `bytes` while it lives, as a full disk would stop
/// a write partway.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_saved); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
};

TEST(FileLock, AnAppendAddsWholeLinesEndingAnOpenLastLineFirst) {
    ScratchFolder folder("file-lock");
    EXPECT_EQ(appendWholeLines(folder / "db.Rep", "a\r\n", "the report database"), "");
    writeBytes(folder / "db.Rep", readBytes(folder / "db.Rep") + "typed by hand");
    EXPECT_EQ(appendWholeLines(folder / "db.Rep", "b\r\n", "the report database"), "");
    EXPECT_EQ(readBytes(folder / "db.Rep"), "a\r\ntyped by hand\r\nb\r\n");
    EXPECT_NE(appendWholeLines(folder / "no" / "db.Rep", "c\r\n", "the report database"), "");
}

TEST(FileLock, AnAppendThatDoesNotFitLeavesTheFileAsItWas) {
    ScratchFolder folder("file-lock");
    const std::string before = "kept\r\n";
    writeBytes(folder / "db.Rep", before);
    std::string failure;
    {
        FileSizeLimit limit(before.size() + 10); // room for part of the lines only
        failure = appendWholeLines(folder / "db.Rep", std::string(100, 'x') + "\r\n",
                                   "the report database");
    }
    EXPECT_EQ(failure, "cannot write the report database \"" + (folder / "db.Rep").string() +
                           "\": " + std::strerror(EFBIG));
    EXPECT_EQ(readBytes(folder / "db.Rep"), before);
}

TEST(FileLock, ALinkIsFollowedOnlyWhereTheUserChoseTheFile) {
    ScratchFolder folder("file-lock");
    writeBytes(folder / "elsewhere.FLO", "");
    std::filesystem::create_symlink(folder / "elsewhere.FLO", folder / "Floor01.FLO");
    EXPECT_EQ(appendWholeLines(folder / "Floor01.FLO", "[1]\r\n", "the floor database",
                               FileLock::Links::Refuse),
              "the floor database \"" + (folder / "Floor01.FLO").string() +
                  "\" is a symbolic link, which is not followed");
    EXPECT_EQ(readBytes(folder / "elsewhere.FLO"), "");
    EXPECT_EQ(appendWholeLines(folder / "Floor01.FLO", "[1]\r\n", "the floor database"), "");
    EXPECT_EQ(readBytes(folder / "elsewhere.FLO"), "[1]\r\n");
}

} // namespace
} // namespace kav
