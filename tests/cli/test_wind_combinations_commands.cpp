// kav wind and kav combinations, as a user runs them: the wind cases written and summed up,
// combinations from a preset over them, bad input refused with nothing written.
//
// The three-node truss's roof: members 2 (node 1 (0, 0) to node 3 (2, 1.5)) and 3 (3 to node
// 2 (4, 0)), L = 2.5 m. q = 60, s = 5, Cpi 0.18: windward Cpe -0.9 gives w = -324 kg/m,
// FY = 324 x 2.5 x 0.8 = 648 kg; leeward -0.5 gives w = -204, FY = 408; uplift 1056 kg.

#include "design/load_combinations.h"
#include "model/project_file.h"
#include "support/run_command.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kav {
namespace {

using testing::runKav;

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

std::string truss() {
    return quoted(testing::sourcePath("examples/three-node-truss.SDS"));
}

const char* const wind = " --pressure 60 --windward -0.9 --leeward -0.5 --internal 0.18";

TEST(KavWindCommand, WritesBothWindCasesAndSumsThemUp) {
    testing::ScratchFolder folder("cli-wind");
    auto result = runKav("wind " + truss() + " " + quoted(folder / "wind.SDS") + wind +
                             " --spacing 5 --members '2, 3'",
                         folder);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "The loads the project had are now the load case \"D\".\n"
                          "W left (added): windward members 2, leeward members 3, internal Cpi "
                          "0.18, total uplift 1056.00 kg\n"
                          "W right (added): windward members 3, leeward members 2, internal Cpi "
                          "0.18, total uplift 1056.00 kg\n");
    Document document;
    OpenProject(document, folder / "wind.SDS");
    ASSERT_EQ(caseNamesOf(document.loadCases),
              (std::vector<std::string>{"D", "W left", "W right"}));
    EXPECT_EQ(document.pointLoadTable.textMatrix(1, 3), "-1000");
    EXPECT_EQ(document.loadCases.cases[1].pointLoadCount, "3");
}

TEST(KavWindCommand, WithoutAListLoadsTheUpperChordOfAGeneratedTruss) {
    testing::ScratchFolder folder("cli-wind-chord");
    auto result = runKav("wind " + quoted(testing::sourcePath("examples/lattice-truss.SDS")) + " " +
                             quoted(folder / "wind.SDS") + wind + " --spacing 5",
                         folder);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("W left (added): windward members 15-28, leeward members none"),
              std::string::npos)
        << result.out;
}

TEST(KavWindCommand, BadInputWritesNothing) {
    testing::ScratchFolder folder("cli-wind-bad");
    const std::string coefficients = " --windward -0.9 --leeward -0.5 --internal 0.18";
    const std::string out = " " + quoted(folder / "out.SDS");
    struct Row {
        std::string arguments;
        int exitCode;
        std::string err;
    };
    const Row rows[] = {
        {truss() + out + wind, 1,
         "kav: --spacing: give the bay spacing s (m); the project does not hold it\n"},
        {truss() + out + " --pressure 0 --windward -0.9 --leeward -0.5 --spacing 5 --members 2", 1,
         "kav: Wind pressure q: must be a number above 0 (kg/m^2)\n"},
        {truss() + out + wind + " --spacing 5 --members 2-9", 1,
         "kav: Members: member 4 does not exist\n"},
        {truss() + out + " --windward -0.9 --leeward -0.5", 64, ""},
        // Loads that no cell holds: infinite, or of more digits than the load table's mask.
        {truss() + out + " --pressure 1e308" + coefficients + " --spacing 5 --members 2", 1,
         "kav: Pressure: the loads reach inf kg at node"},
        {truss() + out + " --pressure 1e30" + coefficients + " --spacing 5 --members 2", 1,
         "kav: Pressure: the loads reach "},
        {truss() + out + wind + " --spacing 1e308 --members 2", 1,
         "kav: Pressure: the loads reach inf kg at node"},
        {quoted(folder / "missing.SDS") + out + wind + " --spacing 5", 66, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments);
        auto result = runKav("wind " + row.arguments, folder);
        EXPECT_EQ(result.exitCode, row.exitCode);
        if (!row.err.empty()) {
            EXPECT_TRUE(result.err.starts_with(row.err)) << result.err;
        }
        EXPECT_FALSE(std::filesystem::exists(folder / "out.SDS"));
    }
}

TEST(KavCombinationsCommand, SetsAPresetOverTheCasesAndPrintsIt) {
    testing::ScratchFolder folder("cli-combinations");
    ASSERT_EQ(runKav("wind " + truss() + " " + quoted(folder / "wind.SDS") + wind +
                         " --spacing 5 --members 2-3",
                     folder)
                  .exitCode,
              0);
    auto result = runKav("combinations " + quoted(folder / "wind.SDS") + " " +
                             quoted(folder / "combined.SDS") + " --preset stress-increase",
                         folder);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto expected = stressIncreasePreset({"D", "W left", "W right"});
    EXPECT_TRUE(result.out.starts_with("Combination\tFactors\tAllowable stress factor\n"));
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'),
              static_cast<long>(expected.size()) + 1);
    Document document;
    OpenProject(document, folder / "combined.SDS");
    EXPECT_EQ(document.loadCases.combinations.size(), expected.size());

    auto noCases = runKav("combinations " + truss() + " " + quoted(folder / "none.SDS") +
                              " --preset asce7-asd",
                          folder);
    EXPECT_EQ(noCases.exitCode, 1);
    EXPECT_NE(noCases.err.find("one set of loads"), std::string::npos) << noCases.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "none.SDS"));
    EXPECT_EQ(runKav("combinations " + truss() + " x.SDS --preset", folder).exitCode, 64);
}

} // namespace
} // namespace kav
