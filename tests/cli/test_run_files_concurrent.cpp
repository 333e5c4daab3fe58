// Designs run at once on one run file folder give what each gives alone: no run reads another
// run's deck or listing.

#include "support/run_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace kav {
namespace {

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

TEST(ConcurrentRuns, DesignsAtOnceGiveTheResultsOfRunsAlone) {
    testing::ScratchFolder folder("concurrent-runs");
    ::setenv("KAV_DATA_DIR", (folder / "runs").c_str(), 1);
    const std::vector<std::string> projects = {"lattice-truss.SDS", "three-node-truss.SDS",
                                               "two-storey-floor.SDS"};
    auto designOf = [](const std::string& project) {
        return "design " + quoted(testing::sourcePath("examples/" + project)) + " --no-floor-db";
    };
    std::vector<testing::CommandResult> alone;
    for (const std::string& project : projects) {
        alone.push_back(testing::runKav(designOf(project), folder));
    }

    constexpr int copies = 4;
    std::string script;
    for (int copy = 0; copy < copies; ++copy) {
        for (std::size_t p = 0; p < projects.size(); ++p) {
            const std::string name = std::to_string(copy) + "-" + std::to_string(p);
            script += "( '" + std::string(KAV_KAV_BINARY) + "' " + designOf(projects[p]) + " > " +
                      quoted(folder / (name + ".out")) + " 2>/dev/null; echo $? > " +
                      quoted(folder / (name + ".rc")) + " ) & ";
        }
    }
    ASSERT_EQ(std::system((script + "wait").c_str()), 0);
    ::unsetenv("KAV_DATA_DIR");

    for (int copy = 0; copy < copies; ++copy) {
        for (std::size_t p = 0; p < projects.size(); ++p) {
            const std::string name = std::to_string(copy) + "-" + std::to_string(p);
            EXPECT_EQ(testing::readBytes(folder / (name + ".out")), alone[p].out) << name;
            EXPECT_EQ(testing::readBytes(folder / (name + ".rc")),
                      std::to_string(alone[p].exitCode) + "\n")
                << name;
        }
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "runs")) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"kav.dat", "kav.lock", "kav.out"}))
        << "each run's own files go when it ends";
}

} // namespace
} // namespace kav
