// The files an interrupt removes: the registry a signal handler empties, the names that carry
// their process, and the files that register themselves from their first moment.

#include "model/file_replacement.h"
#include "model/interrupt_cleanup.h"
#include "model/unique_file.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace kav {
namespace {

bool registered(const std::filesystem::path& path) {
    const std::vector<std::string> held = interruptRegistry().paths();
    return std::find(held.begin(), held.end(), path.string()) != held.end();
}

TEST(RemovalRegistry, RemovesTheHeldPathsAndNoDroppedOne) {
    testing::ScratchFolder folder("removal-registry");
    auto registry = std::make_unique<RemovalRegistry>();
    for (const char* name : {"a.dat", "b.dat", "c.dat"}) {
        testing::writeBytes(folder / name, "x");
    }
    const int first = registry->add((folder / "a.dat").c_str());
    const int second = registry->add((folder / "b.dat").c_str());
    const int third = registry->add((folder / "c.dat").c_str());
    registry->drop(second);
    EXPECT_EQ(registry->paths(),
              (std::vector<std::string>{(folder / "a.dat").string(), (folder / "c.dat").string()}));
    EXPECT_TRUE(registry->holds(first));
    EXPECT_FALSE(registry->holds(second));

    registry->removeAll();
    EXPECT_FALSE(std::filesystem::exists(folder / "a.dat"));
    EXPECT_TRUE(std::filesystem::exists(folder / "b.dat")) << "dropped: its owner renamed it";
    EXPECT_FALSE(std::filesystem::exists(folder / "c.dat"));
    EXPECT_FALSE(registry->holds(third)) << "the owner learns the interrupt took its file";
    EXPECT_EQ(registry->add((folder / "d.dat").c_str()), -1) << "no file is made once it ends";
    EXPECT_TRUE(registry->closing());
}

TEST(RemovalRegistry, RefusesWhatItCannotHoldAndReusesDroppedSlots) {
    auto registry = std::make_unique<RemovalRegistry>();
    EXPECT_EQ(registry->add(std::string(PATH_MAX, 'a').c_str()), -1) << "too long to copy";
    std::vector<int> slots;
    for (std::size_t index = 0; index < RemovalRegistry::capacity; ++index) {
        slots.push_back(registry->add(("/tmp/f" + std::to_string(index)).c_str()));
    }
    EXPECT_TRUE(std::none_of(slots.begin(), slots.end(), [](int slot) { return slot < 0; }));
    EXPECT_EQ(registry->add("/tmp/one-too-many"), -1);
    registry->drop(slots[5]);
    EXPECT_EQ(registry->add("/tmp/again"), slots[5]);
    EXPECT_FALSE(registry->closing()) << "a full registry is not an interrupted one";
}

TEST(RemovalRegistry, ThreadsAddingAndDroppingAtOnceLoseNoSlot) {
    auto registry = std::make_unique<RemovalRegistry>();
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&registry, thread] {
            const std::string path = "/tmp/thread-" + std::to_string(thread);
            for (int round = 0; round < 2000; ++round) {
                const int slot = registry->add(path.c_str());
                ASSERT_TRUE(registry->holds(slot));
                registry->drop(slot);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_TRUE(registry->paths().empty());
    for (std::size_t index = 0; index < RemovalRegistry::capacity; ++index) {
        ASSERT_GE(registry->add("/tmp/after"), 0) << "slot " << index << " was lost";
    }
}

TEST(UniqueFile, NamesCarryTheProcessAndStayRegisteredUntilReleased) {
    testing::ScratchFolder folder("unique-file");
    UniqueFile file = createUniqueFile(folder.path(), "kav-run-", ".dat");
    ::close(file.descriptor);
    const std::string name = file.path.filename().string();
    EXPECT_EQ(creatorProcess(name, "kav-run-", ".dat"), ::getpid()) << name;
    EXPECT_TRUE(registered(file.path));
    file.removal.release();
    EXPECT_FALSE(registered(file.path));
    EXPECT_TRUE(std::filesystem::exists(file.path)) << "releasing leaves the file to its owner";

    EXPECT_EQ(createNewFile(file.path), std::nullopt) << "an existing name is never taken";
    EXPECT_FALSE(registered(file.path)) << "nor left registered";
}

TEST(UniqueFile, CreatorProcessReadsOnlyExactNames) {
    struct Case {
        const char* name;
        std::optional<long> creator;
    };
    const Case cases[] = {
        {"kav-run-4242-aZ09xy.dat", 4242},
        {"kav-run-1-abcdef.dat", 1},
        {"kav-run-abcdef.dat", std::nullopt},             // made before names carried the process
        {"kav-run-4242-abcde.dat", std::nullopt},         // random part too short
        {"kav-run-4242-abcdefg.dat", std::nullopt},       // ... too long
        {"kav-run-4242-abc.ef.dat", std::nullopt},        // not a name character
        {"kav-run-0042-abcdef.dat", std::nullopt},        // a leading zero is no number we write
        {"kav-run-42x-abcdef.dat", std::nullopt},         // not all digits
        {"kav-run--abcdef.dat", std::nullopt},            // no process
        {"kav-run-4242_abcdef.dat", std::nullopt},        // no dash
        {"kav-run-4242-abcdef.out", std::nullopt},        // another extension
        {"kav-run-4242-abcdef.dat~", std::nullopt},       // a backup beside it
        {"my-kav-run-4242-abcdef.dat", std::nullopt},     // another stem
        {"kav-run-99999999999-abcdef.dat", std::nullopt}, // longer than a process id
    };
    for (const Case& each : cases) {
        EXPECT_EQ(creatorProcess(each.name, "kav-run-", ".dat"), each.creator) << each.name;
    }
}

TEST(UniqueFile, OnlyAProcessThatNoLongerExistsHasEnded) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(processHasEnded(child));
    EXPECT_FALSE(processHasEnded(::getpid()));
    EXPECT_FALSE(processHasEnded(1)) << "another user's process is alive";
    EXPECT_FALSE(processHasEnded(0)) << "no process id";
}

TEST(InterruptCleanup, TheHandlerRemovesTheFilesAndEndsAsChosen) {
    struct Case {
        const char* name;
        InterruptEnding ending;
        int signalNumber;
        bool exited; // else ended by the signal
        int statusOrSignal;
    };
    const Case cases[] = {
        {"kav, Ctrl-C", InterruptEnding::ExitInterrupted, SIGINT, true, 130},
        {"kav, kill", InterruptEnding::ExitInterrupted, SIGTERM, true, 130},
        {"desktop, Ctrl-C", InterruptEnding::EndBySignal, SIGINT, false, SIGINT},
        {"desktop, kill", InterruptEnding::EndBySignal, SIGTERM, false, SIGTERM},
    };
    testing::ScratchFolder folder("interrupt-handler");
    for (const Case& each : cases) {
        const pid_t child = ::fork();
        if (child == 0) {
            std::signal(each.signalNumber, SIG_DFL);
            installInterruptCleanup(each.ending);
            UniqueFile kept = createUniqueFile(folder.path(), "kept-", ".dat");
            kept.removal.release();
            UniqueFile removed = createUniqueFile(folder.path(), "removed-", ".dat");
            std::raise(each.signalNumber);
            ::_exit(1); // not reached: the handler ends the program
        }
        ASSERT_GT(child, 0);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (each.exited) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == each.statusOrSignal)
                << each.name;
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == each.statusOrSignal)
                << each.name;
        }
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            left.push_back(entry.path().filename().string());
            std::filesystem::remove(entry.path());
        }
        ASSERT_EQ(left.size(), 1U) << each.name;
        EXPECT_TRUE(left.front().starts_with("kept-")) << each.name;
    }
}

TEST(FileReplacement, TheFileBesideIsRegisteredOnlyWhileItIsWritten) {
    testing::ScratchFolder folder("replace-registered");
    std::vector<std::string> during;
    {
        FileReplacement replacement(folder / "a.SDS", "the project");
        replacement.stream() << "text";
        during = interruptRegistry().paths();
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(registered(entry.path())) << name;
            EXPECT_EQ(creatorProcess(name, "a.SDS.", replacementExtension), ::getpid()) << name;
        }
        EXPECT_EQ(replacement.commit(), "");
    }
    EXPECT_EQ(interruptRegistry().paths().size() + 1, during.size());
    EXPECT_EQ(testing::readBytes(folder / "a.SDS"), "text");
}

} // namespace
} // namespace kav
