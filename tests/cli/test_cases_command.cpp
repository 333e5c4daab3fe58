// kav cases: the load cases and combinations of a project, as a user runs it.

#include "input/load_case_operations.h"
#include "model/project_file.h"
#include "model/table_layouts.h"
#include "support/run_command.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using testing::runKav;

// The single quotes keep a path that holds spaces together as one argument of the command.
std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

TEST(KavCasesCommand, ListsTheCasesWithTheCurrentOneAndTheCombinations) {
    testing::ScratchFolder folder("cli-cases");
    Document document;
    OpenProject(document, testing::sourcePath("examples/three-node-truss.SDS"));
    // The first case, D, takes the project's loads, and the new case, W left, becomes current. The
    // counts set next are therefore W left's: 2 point loads and 1 uniform load.
    ASSERT_TRUE(startLoadCases(document, "D").done());
    ASSERT_TRUE(addLoadCase(document, "W left").done());
    document.pointLoadCount = "2";
    applyCountLayout(document.pointLoadTable, layouts::pointLoad, document.pointLoadCount);
    document.uniformLoadCount = "1";
    applyCountLayout(document.uniformLoadTable, layouts::uniformLoad, document.uniformLoadCount);
    // A factor of 4.0 / 3.0 is printed back as "4/3", and the factors as "1 D + 0.75 W left".
    document.loadCases.combinations = {{"D + W left", {{"D", 1.0}, {"W left", 0.75}}, 4.0 / 3.0}};
    SaveProject(document, folder / "cases.SDS");

    auto result = runKav("cases " + quoted(folder / "cases.SDS"), folder);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "Case\tPoint loads\tUniform loads\tCurrent\n"
                          "D\t1\t0\t\n"
                          "W left\t2\t1\tcurrent\n"
                          "\n"
                          "Combination\tFactors\tAllowable stress factor\n"
                          "D + W left\t1 D + 0.75 W left\t4/3\n");
}

TEST(KavCasesCommand, SaysAProjectWithoutCasesHoldsOneSetOfLoads) {
    testing::ScratchFolder folder("cli-cases-none");
    auto result =
        runKav("cases " + quoted(testing::sourcePath("examples/three-node-truss.SDS")), folder);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "The project holds one set of loads, without load cases.\n");
    // 66 and 64 are the sysexits codes for input that cannot be opened and for wrong usage, here a
    // missing file argument.
    EXPECT_EQ(runKav("cases " + quoted(folder / "missing.SDS"), folder).exitCode, 66);
    EXPECT_EQ(runKav("cases", folder).exitCode, 64);
}

} // namespace
} // namespace kav
