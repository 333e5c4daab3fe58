// Files of the run folder reached without following any link: a link at any component below
// the run folder is refused, and a folder swapped for a link while runs write never leads a
// write outside.

#include "model/beneath_path.h"
#include "model/file_lock.h"
#include "model/file_replacement.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace kav {
namespace {

using testing::readBytes;
using testing::writeBytes;

/// A run folder "run" (KAV_DATA_DIR while it lives) holding the folders "a/b", and a folder
/// "outside" beside it that no write may reach.
class RunFolder {
public:
    // Sets KAV_DATA_DIR, overwriting any value, so the functions under test take "run" as the run
    // folder.
    explicit RunFolder(const std::string& name) : m_scratch(name) {
        std::filesystem::create_directories(run() / "a" / "b");
        std::filesystem::create_directories(outside());
        ::setenv("KAV_DATA_DIR", run().c_str(), 1);
    }
    // Copying is deleted so the variable is unset once, by the single owner.
    ~RunFolder() { ::unsetenv("KAV_DATA_DIR"); }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    std::filesystem::path run() const { return m_scratch / "run"; }
    std::filesystem::path outside() const { return m_scratch / "outside"; }
    bool outsideIsEmpty() const { return std::filesystem::is_empty(outside()); }

private:
    testing::ScratchFolder m_scratch;
};

using Opener = int (*)(int, const std::filesystem::path&, int, mode_t);

struct Resolver {
    const char* name;
    Opener open;
};
// Both openers share one signature, so every case below is checked against each of them.
const Resolver resolvers[] = {{"openat2, where the kernel has it", openBeneath},
                              {"one component at a time", openBeneathByComponents}};

TEST(BeneathPath, ALinkAtAnyComponentIsRefusedAndNothingIsWritten) {
    struct Case {
        const char* how;
        const char* linked; ///< the component made a link to the outside folder
        const char* opened; ///< the file opened, relative to the run folder
    } cases[] = {
        {"the first folder", "a", "a/b/f.FLO"},
        {"a folder within it", "a/b", "a/b/f.FLO"},
        {"the file itself", "a/b/f.FLO", "a/b/f.FLO"},
        {"a folder just below the run folder", "c", "c/f.FLO"},
    };
    for (const Resolver& resolver : resolvers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(resolver.name) + ": a link as " + c.how);
            // Each case builds its folders anew, so a link made by one case is not met by the
            // next.
            RunFolder folder("beneath-links");
            const std::filesystem::path linked = folder.run() / c.linked;
            // The component is removed first so that a link can take its name; for "c" there is
            // nothing to remove.
            std::filesystem::remove_all(linked);
            // A file component becomes a dangling link to outside/f.FLO, so O_CREAT through it
            // would create the file outside. A folder becomes a link to the outside folder, with
            // "b" made there so that "a/b" through the link exists.
            if (std::string(c.linked).ends_with(".FLO")) {
                std::filesystem::create_symlink(folder.outside() / "f.FLO", linked);
            } else {
                std::filesystem::create_directories(folder.outside() / "b");
                std::filesystem::create_directory_symlink(folder.outside(), linked);
            }
            // An O_PATH directory descriptor serves as the anchor that paths are resolved beneath.
            const Descriptor root(::open(folder.run().c_str(), O_PATH | O_DIRECTORY));
            const int opened = resolver.open(root.get(), c.opened, O_WRONLY | O_CREAT, 0666);
            // errno is saved at once, before the assertion macros can change it.
            const int error = errno;
            EXPECT_EQ(opened, -1);
            EXPECT_EQ(error, ELOOP) << std::strerror(error);
            // If a resolver wrongly succeeds, the Descriptor closes what it opened.
            const Descriptor closed(opened);
            // Both places a followed link could have written are checked: through "a" and through
            // "a/b".
            EXPECT_FALSE(std::filesystem::exists(folder.outside() / "f.FLO"));
            EXPECT_FALSE(std::filesystem::exists(folder.outside() / "b" / "f.FLO"));
        }
        // The control case: with no link, the same path opens and creates a regular file.
        RunFolder folder("beneath-links");
        const Descriptor root(::open(folder.run().c_str(), O_PATH | O_DIRECTORY));
        const Descriptor made(resolver.open(root.get(), "a/b/f.FLO", O_WRONLY | O_CREAT, 0666));
        EXPECT_TRUE(made.valid()) << resolver.name << ": without a link the file is made";
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.run() / "a" / "b" / "f.FLO"));
        errno = 0;
        // ".." must be refused without creating anything in the sibling folder.
        EXPECT_EQ(resolver.open(root.get(), "../outside/f.FLO", O_WRONLY | O_CREAT, 0666), -1);
        EXPECT_TRUE(folder.outsideIsEmpty()) << resolver.name << ": \"..\" never climbs out";
    }
}

TEST(BeneathPath, EveryWriterRefusesALinkedFolderNamingTheLink) {
    RunFolder folder("beneath-writers");
    std::filesystem::remove_all(folder.run() / "a");
    std::filesystem::create_directory_symlink(folder.outside(), folder.run() / "a");
    const std::filesystem::path file = folder.run() / "a" / "f.FLO";
    // The refusal names the file asked for and also the linked component, here "a" and not the
    // file.
    const std::string named = "the floor database \"" + file.string() + "\"";
    const std::string refusal = named + " leads through the symbolic link \"" +
                                (folder.run() / "a").string() + "\", which is not followed";

    EXPECT_EQ(appendWholeLines(file, "[1]\r\n", "the floor database"), refusal);
    EXPECT_EQ(replaceFileContents(file, "x", "the floor database"), refusal);
    EXPECT_EQ(replaceFileContents(file, "x", "the floor database", SpecialFiles::WriteInto),
              refusal);
    std::error_code error;
    // A file is placed where the link leads, so a removal that followed the link would delete it.
    writeBytes(folder.outside() / "f.FLO", "kept");
    EXPECT_FALSE(removeFile(file, error));
    EXPECT_EQ(error.value(), ELOOP);
    EXPECT_EQ(readBytes(folder.outside() / "f.FLO"), "kept") << "nothing removed outside";
    // It is removed so the emptiness checks that follow only see writes made by the calls under
    // test.
    std::filesystem::remove(folder.outside() / "f.FLO");
    EXPECT_TRUE(folder.outsideIsEmpty());

    // The last component a link: refused by the lock and the replacement alike.
    std::filesystem::remove(folder.run() / "a");
    // Here only the last component is a link, dangling to outside/g.FLO, and the message takes the
    // linkNotFollowedMessage form.
    std::filesystem::create_symlink(folder.outside() / "g.FLO", folder.run() / "g.FLO");
    const std::string linkNamed =
        "the floor database \"" + (folder.run() / "g.FLO").string() + "\"";
    EXPECT_EQ(appendWholeLines(folder.run() / "g.FLO", "[1]\r\n", "the floor database"),
              linkNotFollowedMessage(linkNamed));
    EXPECT_EQ(replaceFileContents(folder.run() / "g.FLO", "x", "the floor database"),
              linkNotFollowedMessage(linkNamed));
    EXPECT_TRUE(folder.outsideIsEmpty());
    EXPECT_TRUE(std::filesystem::is_symlink(folder.run() / "g.FLO")) << "the link stays";

    // Outside the run folder the user's links are followed as before.
    writeBytes(folder.outside() / "real.FLO", "");
    // The link and its target both lie outside the run folder, so the append goes through to
    // real.FLO.
    std::filesystem::create_symlink(folder.outside() / "real.FLO", folder.outside() / "l.FLO");
    EXPECT_EQ(appendWholeLines(folder.outside() / "l.FLO", "[1]\r\n", "the floor database"), "");
    EXPECT_EQ(readBytes(folder.outside() / "real.FLO"), "[1]\r\n");
}

// The expected results show lexical handling: "a/.." collapses to a relative path. A path is empty
// when it is the run folder itself or climbs out, and also for a sibling whose name only begins
// with the run folder's name, such as "run2".
TEST(BeneathPath, OnlyPathsBelowTheRunFolderAreHeldBeneathIt) {
    RunFolder folder("beneath-below");
    struct Case {
        std::filesystem::path path;
        std::filesystem::path below;
    } cases[] = {
        {folder.run() / "Floor01.FLO", "Floor01.FLO"},
        {folder.run() / "a" / "b" / "f.FLO", "a/b/f.FLO"},
        {folder.run() / "a" / ".." / "f.FLO", "f.FLO"},
        {folder.run(), ""},
        {folder.run() / ".." / "outside" / "f.FLO", ""},
        {folder.outside() / "f.FLO", ""},
        {std::filesystem::path(folder.run().string() + "2") / "f.FLO", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pathBelowRunFolder(c.path), c.below) << c.path;
    }
}

/// Runs `write` `rounds` times while another thread swaps the run folder's "a" for a link to
/// the outside folder and back as fast as it can.
template <typename Write>
void whileTheFolderIsSwapped(const RunFolder& folder, Write write) {
    constexpr int rounds = 300;
    std::atomic<bool> done{false};
    const std::filesystem::path real = folder.run() / "a";
    const std::filesystem::path aside = folder.run() / "a.real";
    // Each step uses the error_code overloads, so a failed rename or remove leaves the loop
    // running instead of throwing.
    std::thread swapper([&] {
        while (!done.load()) {
            std::error_code ignored;
            std::filesystem::rename(real, aside, ignored);
            std::filesystem::create_directory_symlink(folder.outside(), real, ignored);
            // Yielding while the link stands gives writers a chance to resolve through it.
            std::this_thread::yield();
            std::filesystem::remove(real, ignored);
            std::filesystem::rename(aside, real, ignored);
        }
    });
    for (int round = 0; round < rounds; ++round) {
        write(round);
    }
    // The flag is set after the last write, and the join happens before the folder the thread uses
    // goes out of scope.
    done.store(true);
    swapper.join();
}

TEST(BeneathPath, AFolderSwappedForALinkWhileRunsWriteNeverLeadsOutside) {
    RunFolder folder("beneath-race");
    std::filesystem::remove_all(folder.run() / "a");
    std::filesystem::create_directory(folder.run() / "a");
    const std::filesystem::path file = folder.run() / "a" / "race.FLO";
    int appended = 0;
    int replaced = 0;
    whileTheFolderIsSwapped(folder, [&](int round) {
        // A write may fail while "a" is a link; the counts are only reported, and the test passes
        // as long as nothing lands outside.
        if (appendWholeLines(file, "[1]\r\n", "the floor database", FileLock::Links::Refuse)
                .empty()) {
            ++appended;
        }
        if (replaceFileContents(folder.run() / "a" / "r.FLO", std::to_string(round),
                                "the floor database")
                .empty()) {
            ++replaced;
        }
        // The root is reopened each round, and a write happens only when the component-wise opener
        // succeeds.
        const Descriptor root(::open(folder.run().c_str(), O_PATH | O_DIRECTORY));
        const Descriptor opened(
            openBeneathByComponents(root.get(), "a/c.FLO", O_WRONLY | O_CREAT | O_APPEND, 0666));
        if (opened.valid()) {
            EXPECT_EQ(::write(opened.get(), "x", 1), 1);
        }
    });
    EXPECT_TRUE(folder.outsideIsEmpty()) << appended << " appends, " << replaced << " replaced";
}

} // namespace
} // namespace kav
