// Outputs named on the command line that are pipes or devices: a stream of bytes (a deck, a
// listing, a PDF) is written into them, a project is refused, and none is ever replaced by a
// regular file. The devices are nodes the test makes in its own folder, never the system's:
// run as root, a program that wrongly replaced /dev/null would destroy it.

#include "support/run_command.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace kav {
namespace {

using testing::readBytes;
using testing::runKav;

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

std::string latticeTruss() {
    return quoted(testing::sourcePath("examples/lattice-truss.SDS"));
}

/// A pipe (FIFO) in the folder and a thread that reads all that is written into it.
class PipeReader {
public:
    PipeReader(const testing::ScratchFolder& folder, const std::string& name)
        : m_path(folder / name) {
        if (::mkfifo(m_path.c_str(), 0600) == 0) {
            m_reader = std::thread([this] { m_bytes = readBytes(m_path); });
        }
    }
    ~PipeReader() { finish(); }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    /// What was written, once the writer closed the pipe (or never opened it).
    const std::string& bytes() {
        finish();
        return m_bytes;
    }

private:
    void finish() {
        if (!m_reader.joinable()) {
            return;
        }
        // A reader still waiting for a writer gets one that writes nothing.
        const int releasing = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK);
        if (releasing >= 0) {
            ::close(releasing);
        }
        m_reader.join();
    }

    std::filesystem::path m_path;
    std::thread m_reader;
    std::string m_bytes;
};

/// A character device node of the folder (1, 3: the null device; 1, 7: the full one); empty
/// when none may be made and written here.
std::filesystem::path deviceNode(const testing::ScratchFolder& folder, const std::string& name,
                                 unsigned minor) {
    const std::filesystem::path node = folder / name;
    if (::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, minor)) != 0) {
        return {};
    }
    const int opened = ::open(node.c_str(), O_WRONLY);
    if (opened < 0) {
        return {};
    }
    ::close(opened);
    return node;
}

bool isCharacterDevice(const std::filesystem::path& path) {
    struct stat found {};
    return ::lstat(path.c_str(), &found) == 0 && S_ISCHR(found.st_mode);
}

class KavDeviceOutputs : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("KAV_DATA_DIR", (m_folder / "runs").c_str(), 1); }
    void TearDown() override { ::unsetenv("KAV_DATA_DIR"); }

    testing::CommandResult run(const std::string& args) { return runKav(args, m_folder); }

    testing::ScratchFolder m_folder{"cli-device-outputs"};
};

TEST_F(KavDeviceOutputs, ADeckAndAListingAreWrittenIntoAPipe) {
    ASSERT_EQ(run("deck " + latticeTruss() + " " + quoted(m_folder / "kav.dat")).exitCode, 0);
    PipeReader deck(m_folder, "deck-pipe");
    const testing::CommandResult decked = run("deck " + latticeTruss() + " " + quoted(deck.path()));
    EXPECT_EQ(decked.exitCode, 0) << decked.err;
    EXPECT_EQ(deck.bytes(), readBytes(m_folder / "kav.dat"));
    EXPECT_TRUE(std::filesystem::is_fifo(deck.path()));

    ASSERT_EQ(
        run("design " + latticeTruss() + " --listing " + quoted(m_folder / "kav.out")).exitCode, 0);
    PipeReader listing(m_folder, "listing-pipe");
    const testing::CommandResult designed =
        run("design " + latticeTruss() + " --listing " + quoted(listing.path()));
    EXPECT_EQ(designed.exitCode, 0) << designed.err << ": the design reads its own listing";
    EXPECT_EQ(listing.bytes(), readBytes(m_folder / "kav.out"));
    EXPECT_TRUE(std::filesystem::is_fifo(listing.path()));
}

TEST_F(KavDeviceOutputs, AProjectIsNeverSavedOverAPipeOrADevice) {
    PipeReader pipe(m_folder, "project-pipe");
    const testing::CommandResult saved = run("save " + latticeTruss() + " " + quoted(pipe.path()));
    EXPECT_EQ(saved.exitCode, 66);
    EXPECT_NE(saved.err.find("\"" + pipe.path().string() + "\" is not a regular file"),
              std::string::npos)
        << saved.err;
    EXPECT_EQ(pipe.bytes(), "") << "nothing written into it";
    EXPECT_TRUE(std::filesystem::is_fifo(pipe.path()));

    const std::filesystem::path null = deviceNode(m_folder, "null", 3);
    if (null.empty()) {
        GTEST_SKIP() << "no device node may be made and written here";
    }
    EXPECT_EQ(run("save " + latticeTruss() + " " + quoted(null)).exitCode, 66);
    EXPECT_TRUE(isCharacterDevice(null));
}

TEST_F(KavDeviceOutputs, ADeviceIsWrittenIntoAndAFullOneIsAFailure) {
    const std::filesystem::path null = deviceNode(m_folder, "null", 3);
    const std::filesystem::path full = deviceNode(m_folder, "full", 7);
    if (null.empty() || full.empty()) {
        GTEST_SKIP() << "no device node may be made and written here";
    }
    EXPECT_EQ(run("deck " + latticeTruss() + " " + quoted(null)).exitCode, 0);
    const testing::CommandResult pdf = run("design " + latticeTruss() + " --pdf " + quoted(full));
    EXPECT_NE(pdf.exitCode, 0);
    EXPECT_NE(pdf.err.find("cannot write the PDF report \"" + full.string() +
                           "\": " + std::strerror(ENOSPC)),
              std::string::npos)
        << pdf.err;
    const testing::CommandResult deck = run("deck " + latticeTruss() + " " + quoted(full));
    EXPECT_EQ(deck.exitCode, 66) << deck.err;
    EXPECT_NE(deck.err.find(std::strerror(ENOSPC)), std::string::npos) << deck.err;
    EXPECT_TRUE(isCharacterDevice(null));
    EXPECT_TRUE(isCharacterDevice(full));
}

} // namespace
} // namespace kav
