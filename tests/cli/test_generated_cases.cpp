// kav generate --cases and kav advisor --cases: the dead and live loads saved as the load cases
// D and L (D and Lr with --roof-live), as a user runs them and as the saved project reopens.

#include "fea/run_checks.h"
#include "input/load_case_operations.h"
#include "model/project_file.h"
#include "support/run_command.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kav {
namespace {

using testing::runKav;

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

int forceY(const Document& document, int row) {
    return std::atoi(document.pointLoadTable.textMatrix(row, 3).c_str());
}

const std::string portal = "generate portal L1=1.5 L2=8.6 L3=1.2 Slope=1.2 Height=4 "
                           "'Bay Spacing=4.7' 'Dead Load=33.3' 'Live Load=47.7' --columns";

TEST(KavGeneratedCases, DeadAndLiveCasesAddUpNodeByNodeToTheLoadsOfTheirSum) {
    testing::ScratchFolder folder("cli-generated-cases");
    for (const std::string& command : {std::string("advisor howe 2 20 2 5 5"), portal}) {
        SCOPED_TRACE(command);
        const auto sum = runKav(command + " " + quoted(folder / "sum.SDS"), folder);
        ASSERT_EQ(sum.exitCode, 0) << sum.err;
        const auto cases = runKav(command + " --cases " + quoted(folder / "cases.SDS"), folder);
        ASSERT_EQ(cases.exitCode, 0) << cases.err;

        Document combined;
        OpenProject(combined, folder / "sum.SDS");
        const std::string count = combined.pointLoadCount;
        const auto listed = runKav("cases " + quoted(folder / "cases.SDS"), folder);
        EXPECT_EQ(listed.out, "Case\tPoint loads\tUniform loads\tCurrent\n"
                              "D\t" +
                                  count +
                                  "\t0\tcurrent\n"
                                  "L\t" +
                                  count + "\t0\t\n");
        EXPECT_EQ(runKav("cases " + quoted(folder / "sum.SDS"), folder).out,
                  "The project holds one set of loads, without load cases.\n");

        Document reopened;
        OpenProject(reopened, folder / "cases.SDS");
        ASSERT_EQ(reopened.loadCases.cases.size(), 2u);
        const Document dead = loadCaseModel(reopened, 0);
        const Document live = loadCaseModel(reopened, 1);
        for (int row = 1; row <= std::stoi(count); ++row) {
            const std::string node = combined.pointLoadTable.textMatrix(row, 1);
            EXPECT_EQ(dead.pointLoadTable.textMatrix(row, 1), node);
            EXPECT_EQ(live.pointLoadTable.textMatrix(row, 1), node);
            EXPECT_LE(std::abs(forceY(dead, row) + forceY(live, row) - forceY(combined, row)), 1)
                << "node " << node;
        }
    }
}

// With no dead load, the current case D holds its nodes without force: the model can still be
// run, and the case typed into.
TEST(KavGeneratedCases, AZeroLoadGivesACaseTheRunAccepts) {
    testing::ScratchFolder folder("cli-generated-zero-case");
    const auto result =
        runKav("generate lattice --cases --project " +
                   quoted(testing::sourcePath("examples/three-node-truss.SDS")) +
                   " L1=1 L2=4 L3=1 No.Web1=1 No.Web2=4 No.Web3=1 Slope=0.6 Depth=0.5 Height=0 "
                   "'Bay Spancing=5' 'Dead Load=0' 'Live Load=100' " +
                   quoted(folder / "out.SDS"),
               folder);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    Document document;
    OpenProject(document, folder / "out.SDS");
    EXPECT_EQ(document.pointLoadCount, "7");
    EXPECT_EQ(document.pointLoadTable.textMatrix(4, 3), "0");
    EXPECT_EQ(loadCaseModel(document, 1).pointLoadTable.textMatrix(4, 3), "-500");
    EXPECT_EQ(checkRunReadiness(document), RunReadiness::Ready);
}

// The roof's live load as Lr: the presets then form the roof live combinations.
TEST(KavGeneratedCases, RoofLiveLoadIsTheCaseLrThatThePresetsCombine) {
    testing::ScratchFolder folder("cli-generated-roof-live");
    for (const std::string& command :
         {portal + " --roof-live", std::string("advisor howe 2 20 2 5 5 --cases --roof-live")}) {
        SCOPED_TRACE(command);
        ASSERT_EQ(runKav(command + " " + quoted(folder / "roof.SDS"), folder).exitCode, 0);
        const auto listed = runKav("cases " + quoted(folder / "roof.SDS"), folder);
        EXPECT_NE(listed.out.find("\nD\t"), std::string::npos) << listed.out;
        EXPECT_NE(listed.out.find("\nLr\t"), std::string::npos) << listed.out;
        const auto preset = runKav("combinations " + quoted(folder / "roof.SDS") + " " +
                                       quoted(folder / "combined.SDS") + " --preset asce7-asd",
                                   folder);
        ASSERT_EQ(preset.exitCode, 0) << preset.err;
        EXPECT_NE(preset.out.find("\nD + Lr\t"), std::string::npos) << preset.out;
    }
    const auto bracing =
        runKav("generate bracing Length=5 --roof-live " + quoted(folder / "bracing.SDS"), folder);
    EXPECT_EQ(bracing.exitCode, 64);
}

} // namespace
} // namespace kav
