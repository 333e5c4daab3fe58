// Appends under a file's lock: whole lines or nothing, never through a link a project names.

#include "model/file_lock.h"

#include "support/files.h"
#include "support/resource_limit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace kav {
namespace {

using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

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
        // Room for part of the lines only, as on a disk that fills up.
        const testing::LoweredLimit limit(RLIMIT_FSIZE, before.size() + 10);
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
