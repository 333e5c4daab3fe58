// Appends under a file's lock: whole lines or nothing, never through a link a project names.

#include "model/file_lock.h"
#include "model/file_replacement.h"

#include "support/files.h"
#include "support/resource_limit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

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

/// Runs `write` in a child that sees the folder as a read-only file system (a tmpfs of its own
/// mount namespace holding "db.Rep" and "a.SDS", remounted read-only). False when this system
/// permits no such mount; the messages `write` gives are then empty.
bool onReadOnlyFileSystem(const std::filesystem::path& folder,
                          std::string (*write)(const std::filesystem::path&),
                          std::string& messages) {
    const std::filesystem::path mounted = folder / "mounted";
    std::filesystem::create_directory(mounted);
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr int notPermitted = 77;
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("kav-test", mounted.c_str(), "tmpfs", 0, nullptr) != 0) {
            ::_exit(notPermitted);
        }
        writeBytes(mounted / "db.Rep", "a\r\n");
        writeBytes(mounted / "a.SDS", "old");
        if (::mount(nullptr, mounted.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            ::_exit(notPermitted);
        }
        writeBytes(folder / "messages", write(mounted));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    messages = readBytes(folder / "messages");
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FileLock, AReadOnlyFileSystemIsReportedAsSuch) {
    ScratchFolder folder("file-lock-read-only");
    std::string messages;
    const bool mounted = onReadOnlyFileSystem(
        folder.path(),
        [](const std::filesystem::path& mounted) {
            return appendWholeLines(mounted / "db.Rep", "b\r\n", "the report database") + "\n" +
                   appendWholeLines(mounted / "new.Rep", "b\r\n", "the report database") + "\n" +
                   replaceFileContents(mounted / "a.SDS", "new", "the project file");
        },
        messages);
    if (!mounted) {
        GTEST_SKIP() << "no read-only file system can be mounted here";
    }
    const std::filesystem::path mountedFolder = folder / "mounted";
    EXPECT_EQ(messages,
              "cannot write the report database \"" + (mountedFolder / "db.Rep").string() +
                  "\": the file system is read-only\n"
                  "cannot open the report database \"" +
                  (mountedFolder / "new.Rep").string() +
                  "\": the file system is read-only\n"
                  "cannot write the project file \"" +
                  (mountedFolder / "a.SDS").string() + "\": the file system is read-only");
}

} // namespace
} // namespace kav
