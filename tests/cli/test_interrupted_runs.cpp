// An interrupted `kav` removes its own files before it ends, and a run removes the files that
// a killed one left behind, never those of a process still running.

#include "support/run_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kav {
namespace {

/// The names in a folder that a run or a replacement makes for itself.
std::vector<std::string> ownFilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with("kav-run-") || name.ends_with(".writing")) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// Starts `kav ARGUMENTS...` in the folder, its output thrown away, with the default action
/// for SIGINT and SIGTERM whatever the test was started with.
pid_t startKav(const std::vector<std::string>& arguments, const std::filesystem::path& folder) {
    std::vector<char*> argv{const_cast<char*>("kav")};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        if (::chdir(folder.c_str()) == 0) {
            ::execv(KAV_KAV_BINARY, argv.data());
        }
        ::_exit(127);
    }
    return child;
}

struct Interrupt {
    const char* name;
    int signalNumber;
};

void PrintTo(const Interrupt& interrupt, std::ostream* out) {
    *out << interrupt.name;
}

class InterruptedRun : public ::testing::TestWithParam<Interrupt> {};

TEST_P(InterruptedRun, RemovesItsFilesAndExitsInterrupted) {
    testing::ScratchFolder folder(std::string("interrupted-") + GetParam().name);
    const std::filesystem::path runs = folder / "runs";
    std::filesystem::create_directories(runs);
    ::setenv("KAV_DATA_DIR", runs.c_str(), 1);
    const std::vector<std::string> arguments = {
        "design", testing::sourcePath("examples/lattice-truss.SDS").string(), "--no-floor-db",
        "--pdf", (folder / "lattice.pdf").string()};
    // A run may end before the poll sees its files; such a run is tried again.
    bool interrupted = false;
    int status = 0;
    for (int attempt = 0; attempt < 10 && !interrupted; ++attempt) {
        const pid_t child = startKav(arguments, folder.path());
        ASSERT_GT(child, 0);
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (!ownFilesIn(runs).empty()) {
                ::kill(child, GetParam().signalNumber);
                ::waitpid(child, &status, 0);
                interrupted = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
    ::unsetenv("KAV_DATA_DIR");
    ASSERT_TRUE(interrupted) << "no run was caught while its files existed";
    EXPECT_EQ(ownFilesIn(runs), std::vector<std::string>{});
    EXPECT_EQ(ownFilesIn(folder.path()), std::vector<std::string>{});
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 130);
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedRun,
                         ::testing::Values(Interrupt{"SIGINT", SIGINT},
                                           Interrupt{"SIGTERM", SIGTERM}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StaleRunFiles, ARunRemovesTheFilesOfEndedProcessesOnly) {
    const pid_t ended = ::fork();
    if (ended == 0) {
        ::_exit(0);
    }
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    const std::string dead = std::to_string(ended);
    const std::string live = std::to_string(::getpid());
    struct Planted {
        std::string name;
        bool removed;
    };
    const std::vector<Planted> planted = {
        {"kav-run-" + dead + "-aB3dE9.dat", true},
        {"kav-run-" + dead + "-aB3dE9.out", true},
        {"kav.out." + dead + "-Qw7rT2.writing", true},
        {"Floor01.FLO." + dead + "-Qw7rT2.writing", true},
        {"kav-run-" + live + "-aB3dE9.dat", false},
        {"kav.dat." + live + "-Qw7rT2.writing", false},
        {"kav-run-aB3dE9.dat", false},                  // no process in its name
        {"kav-run-" + dead + "-aB3dE9.dat.bak", false}, // not a name a run makes
        {"notes-" + dead + "-aB3dE9.txt", false},
        {"." + dead + "-Qw7rT2.writing", false}, // no target before the process id
    };
    testing::ScratchFolder folder("stale-run-files");
    const std::filesystem::path runs = folder / "runs";
    std::filesystem::create_directories(runs);
    for (const Planted& file : planted) {
        testing::writeBytes(runs / file.name, "left");
    }
    ::setenv("KAV_DATA_DIR", runs.c_str(), 1);
    const testing::CommandResult result =
        testing::runKav("design '" + testing::sourcePath("examples/three-node-truss.SDS").string() +
                            "' --no-floor-db",
                        folder);
    ::unsetenv("KAV_DATA_DIR");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    for (const Planted& file : planted) {
        EXPECT_EQ(std::filesystem::exists(runs / file.name), !file.removed) << file.name;
    }
}

} // namespace
} // namespace kav
