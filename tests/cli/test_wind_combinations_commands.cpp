// kav wind and kav combinations, as a user runs them: the wind cases written and summed up,
// combinations from a preset over them, bad input refused with nothing written.
//
// The three-node truss's roof: members 2 (node 1 (0, 0) to node 3 (2, 1.5)) and 3 (3 to node
// 2 (4, 0)), L = 2.5 m. q = 60, s = 5, Cpi 0.18: windward Cpe -0.9 gives w = -324 kg/m,
// FY = 324 x 2.5 x 0.8 = 648 kg; leeward -0.5 gives w = -204, FY = 408; uplift 1056 kg.
// With -Cpi: w = -216 and -96 kg/m, FY = 432 and 192, uplift 624 kg.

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

TEST(KavWindCommand, WritesEveryWindCaseAndSumsThemUp) {
    testing::ScratchFolder folder("cli-wind");
    auto result = runKav("wind " + truss() + " " + quoted(folder / "wind.SDS") + wind +
                             " --spacing 5 --members '2, 3'",
                         folder);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              "The loads the project had are now the load case \"D\".\n"
              "q is the velocity pressure qh at strength level (ASCE 7-16), as the combinations' "
              "0.6W expects: a service-level pressure of an older code is about 40 % low.\n"
              "W left +Cpi (added): windward members 2 (Cpe -0.9), leeward members 3 (Cpe -0.5), "
              "internal Cpi +0.18, total uplift 1056.00 kg\n"
              "W left -Cpi (added): windward members 2 (Cpe -0.9), leeward members 3 (Cpe -0.5), "
              "internal Cpi -0.18, total uplift 624.00 kg\n"
              "W right +Cpi (added): windward members 3 (Cpe -0.9), leeward members 2 (Cpe -0.5), "
              "internal Cpi +0.18, total uplift 1056.00 kg\n"
              "W right -Cpi (added): windward members 3 (Cpe -0.9), leeward members 2 (Cpe -0.5), "
              "internal Cpi -0.18, total uplift 624.00 kg\n");
    Document document;
    OpenProject(document, folder / "wind.SDS");
    ASSERT_EQ(caseNamesOf(document.loadCases),
              (std::vector<std::string>{"D", "W left +Cpi", "W left -Cpi", "W right +Cpi",
                                        "W right -Cpi"}));
    EXPECT_EQ(document.pointLoadTable.textMatrix(1, 3), "-1000");
    EXPECT_EQ(document.loadCases.cases[1].pointLoadCount, "3");

    // A negative Cpi typed is taken with both signs too, as it always was meant to be.
    auto negative = runKav("wind " + truss() + " " + quoted(folder / "negative.SDS") +
                               " --pressure 60 --windward -0.9 --leeward -0.5 --internal -0.18 "
                               "--spacing 5 --members 2-3",
                           folder);
    ASSERT_EQ(negative.exitCode, 0) << negative.err;
    EXPECT_NE(negative.out.find("internal Cpi +0.18, total uplift 1056.00 kg"), std::string::npos);
    EXPECT_NE(negative.out.find("internal Cpi -0.18, total uplift 624.00 kg"), std::string::npos);
}

TEST(KavWindCommand, ItsOldCasesGoWhenItNoLongerWritesThem) {
    testing::ScratchFolder folder("cli-wind-again");
    const std::string project = quoted(folder / "wind.SDS");
    ASSERT_EQ(runKav("wind " + truss() + " " + project +
                         " --pressure 60 --windward -0.9 --leeward -0.5 --spacing 5 --members 2-3",
                     folder)
                  .exitCode,
              0);
    Document before;
    OpenProject(before, folder / "wind.SDS");
    EXPECT_EQ(caseNamesOf(before.loadCases),
              (std::vector<std::string>{"D", "W left", "W right"})); // Cpi 0: one case a side

    auto again = runKav("wind " + project + " " + project + wind +
                            " --parallel -0.9 --windward2 0.3 --spacing 5 --members 2-3",
                        folder);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_TRUE(again.out.ends_with("Deleted, as the tool no longer writes them: W left, W right; "
                                    "their factors left the combinations.\n"))
        << again.out;
    EXPECT_NE(again.out.find("W left B -Cpi (added): windward members 2 (Cpe 0.3)"),
              std::string::npos);
    EXPECT_NE(again.out.find("W parallel +Cpi (added): roof members 2-3 (Cpe -0.9), internal Cpi "
                             "+0.18, total uplift 1296.00 kg"),
              std::string::npos)
        << again.out;
    Document after;
    OpenProject(after, folder / "wind.SDS");
    EXPECT_EQ(caseNamesOf(after.loadCases).size(), 11u);
}

TEST(KavWindCommand, DerivesTheCoefficientsFromTheShape) {
    testing::ScratchFolder folder("cli-wind-derive");
    auto result = runKav("wind " + truss() + " " + quoted(folder / "wind.SDS") +
                             " --pressure 60 --derive --h-over-l 0.25 --l-over-b 2 "
                             "--enclosure partial --spacing 5 --members 2-3",
                         folder);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The roof rises 1.5 m over 2 m: 36.87 degrees, between the figure's 35 and 45.
    EXPECT_NE(result.out.find("Coefficients of ASCE 7-16 Figure 27.3-1 for slope 36.87 degrees, "
                              "h/L 0.25, L/B 2: Cp windward roof 0 and 0.4, leeward roof -0.6, "
                              "roof parallel to the ridge -0.9, walls 0.8 windward, -0.3 "
                              "leeward, -0.7 side; each times G 0.85. Table 26.13-1, partially "
                              "enclosed: GCpi +/-0.55.\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("W right B -Cpi (added): windward members 3 (Cpe 0.34), leeward "
                              "members 2 (Cpe -0.51), internal Cpi -0.55"),
              std::string::npos)
        << result.out;
}

TEST(KavWindCommand, WithoutAListLoadsTheUpperChordOfAGeneratedTrussAndItsColumns) {
    testing::ScratchFolder folder("cli-wind-chord");
    auto result = runKav("wind " + quoted(testing::sourcePath("examples/lattice-truss.SDS")) + " " +
                             quoted(folder / "wind.SDS") + wind + " --spacing 5 --overhangs",
                         folder);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The columns stand at x = 1 and 13 m, the chord runs from 0 to 14 m: its end members
    // overhang. The right column is the leeward wall though the ridge is right of it.
    EXPECT_NE(result.out.find("W left +Cpi (added): windward members 15-28 (Cpe -0.9), leeward "
                              "members none (Cpe -0.5), windward wall 58 (Cpe 0.8), leeward wall "
                              "59 (Cpe -0.5), overhangs 15, 28, internal Cpi +0.18"),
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
        // Coefficients typed and derived at once, or derived without the shape: usage.
        {truss() + out + wind + " --derive --h-over-l 0.5 --l-over-b 1 --spacing 5", 64, ""},
        {truss() + out + " --pressure 60 --derive --h-over-l 0.5 --spacing 5", 64, ""},
        {truss() + out + wind + " --h-over-l 0.5 --spacing 5", 64, ""},
        {truss() + out + wind + " --overhangs yes --spacing 5", 64, ""},
        {truss() + out +
             " --pressure 60 --derive --h-over-l 1e308 --l-over-b nan --slope -5"
             " --spacing 5 --members 2-3",
         1,
         "kav: Slope: must be a number from 0 to 90 (degrees)\nkav: h/L: must be a number above "
         "0, at most 100\nkav: L/B: must be a number above 0, at most 100\n"},
        {truss() + out +
             " --pressure 60 --derive --h-over-l 0.5 --l-over-b 1 --enclosure closed"
             " --spacing 5 --members 2-3",
         1, "kav: Enclosure: must be enclosed, partial or open\n"},
        {truss() + out + wind + " --spacing -5 --members 2-3", 1,
         "kav: Bay spacing s: must be a number above 0 (m)\n"},
        {truss() + out + wind + " --parallel nan --spacing 5 --members 2-3", 1,
         "kav: Parallel Cpe: must be a number\n"},
        {truss() + out + wind + " --spacing 5 --members 2-3 --walls 1", 1,
         "kav: Walls: member 1 lies flatter than 45 degrees: a wall stands upright\n"},
        {truss() + out + wind + " --spacing 5 --members 2-3 --overhangs", 1,
         "kav: Overhangs: the model has no walls to tell them by: give the wall members\n"},
        {quoted(testing::sourcePath("examples/lattice-truss.SDS")) + out + wind +
             " --leeward-wall 1e308 --spacing 5",
         1, "kav: Pressure: the loads reach inf kg at node 14 in \"W left +Cpi\""},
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
    const auto expected =
        stressIncreasePreset({"D", "W left +Cpi", "W left -Cpi", "W right +Cpi", "W right -Cpi"});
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
