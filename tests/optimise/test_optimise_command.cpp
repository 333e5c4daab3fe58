// kav optimise: the ranking, the best variant saved and designed again, and the inputs it
// refuses.

#include "support/run_command.h"

#include "design/section_choice.h"
#include "generators/advisor.h"
#include "input/load_case_operations.h"
#include "workflow/main_workflow.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace kav {
namespace {

using testing::runKav;

std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream stream(line);
    for (std::string cell; std::getline(stream, cell, '\t');) {
        cells.push_back(cell);
    }
    return cells;
}

/// The rows after the caption row of the table under the title line, up to an empty line.
std::vector<std::vector<std::string>> tableAfter(const std::string& text,
                                                 const std::string& title) {
    std::istringstream lines(text.substr(text.find(title + "\n")));
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(lines, line); // title
    std::getline(lines, line); // captions
    while (std::getline(lines, line) && !line.empty()) {
        rows.push_back(cellsOf(line));
    }
    return rows;
}

class KavOptimiseCommand : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("KAV_DATA_DIR", (m_folder / "runs").c_str(), 1); }
    void TearDown() override { ::unsetenv("KAV_DATA_DIR"); }

    testing::CommandResult kav(const std::string& arguments) { return runKav(arguments, m_folder); }

    testing::ScratchFolder m_folder{"cli-optimise"};
};

TEST_F(KavOptimiseCommand, BestVariantIsLighterThanTheProposalsAndDesignReproducesIt) {
    const std::string best = "'" + (m_folder / "best.SDS").string() + "'";
    const auto result = kav("optimise 2 20 2 5 5 --depths 1.3:1.6:0.1 --jobs 2 --top 3 "
                            "--save-best " +
                            best);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto ranking = tableAfter(result.out, "Ranking");
    ASSERT_EQ(ranking.size(), 3u);
    EXPECT_EQ(ranking[0][0], "1");
    const double bestTotal = std::stod(ranking[0][7]);
    for (const auto& proposal : tableAfter(result.out, "Advisor's proposal")) {
        EXPECT_LT(bestTotal, std::stod(proposal[6])) << proposal[0];
    }
    EXPECT_NE(result.err.find("less than the advisor's lightest proposal"), std::string::npos);
    // Standard error is a file here, not a terminal: the progress comes as a line per tenth.
    EXPECT_NE(result.err.find("kav: 10 % of the variants designed"), std::string::npos);
    EXPECT_NE(result.err.find("kav: 100 % of the variants designed"), std::string::npos)
        << result.err;

    const auto designed = kav("design " + best);
    ASSERT_EQ(designed.exitCode, 0) << designed.err;
    EXPECT_NE(designed.out.find("\tTotal\t" + ranking[0][7] + "\n"), std::string::npos)
        << designed.out;
}

TEST_F(KavOptimiseCommand, GroupedSearchIsReproducedByAGroupedDesign) {
    const std::string best = "'" + (m_folder / "grouped.SDS").string() + "'";
    const auto result = kav("optimise 2 20 2 5 5 --types howe --depths 1.4:1.6:0.1 --grouping "
                            "--grade SS490 --csv --save-best " +
                            best);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string firstRow = result.out.substr(result.out.find("\n1,") + 1);
    std::istringstream cells(firstRow.substr(0, firstRow.find('\n')));
    std::vector<std::string> row;
    for (std::string cell; std::getline(cells, cell, ',');) {
        row.push_back(cell);
    }
    ASSERT_EQ(row.size(), 9u);
    EXPECT_EQ(row[1], "Howe Truss");
    const auto designed = kav("design " + best + " --grouping --grade SS490");
    ASSERT_EQ(designed.exitCode, 0) << designed.err;
    EXPECT_NE(designed.out.find("\tTotal\t" + row[7] + "\n"), std::string::npos);
}

TEST_F(KavOptimiseCommand, RefusesBadInputWithAMessageAndSearchesNothing) {
    struct Case {
        std::string arguments;
        int exitCode;
        std::string said;
    };
    const std::vector<Case> cases{
        {"2 0 2 5 5", 1, "Middle Length (L2): must be above 0"},
        {"2 -20 2 5 5", 1, "Middle Length (L2): must be above 0"},
        {"2 500 2 5 5", 1, "Middle Length (L2): 500 m is beyond a roof truss"},
        {"2 20 2 0 5", 1, "Column Height (H1): must be above 0"},
        {"2 20 2 5 5 --depths 1:30:0.1", 1, "reaches beyond the span"},
        {"2 20 2 5 5 --types lattice,portal", 64, "usage: kav optimise"},
        {"2 20 2 5 5 --depths 1:2", 64, "usage: kav optimise"},
        {"2 20 2 5", 64, "usage: kav optimise"},
        {"2 20 2 5 5 --grade SS999", 64, "SS999"},
        {"2 20 2 5 5 --setup own", 64, "usage: kav optimise"},
        {"2 20 2 5 5 --setup", 64, "usage: kav optimise"},
    };
    for (const Case& each : cases) {
        const auto result = kav("optimise " + each.arguments);
        EXPECT_EQ(result.exitCode, each.exitCode) << each.arguments;
        EXPECT_NE(result.err.find(each.said), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "") << each.arguments;
    }
}

TEST_F(KavOptimiseCommand, AProjectsCasesCombinationsAndChecksAreKeptUnlessTheAdvisorsAreAsked) {
    Document project;
    project.advisor.texts = {"2", "20", "2", "5", "5"};
    project.advisor.type = AdvisorTrussType::LatticeTruss;
    ASSERT_TRUE(acceptAdvice(project, GeneratedLoads::DeadAndLive));
    ASSERT_TRUE(addLoadCase(project, "W left").done());
    project.loadCases.combinations = {{"D + L", {{"D", 1.0}, {"L", 1.0}}, 1.0},
                                      {"D + W left", {{"D", 1.0}, {"W left", 1.0}}, 4.0 / 3.0}};
    chooseCompleteChecks(project, true);
    const auto in = m_folder / "cases.SDS";
    saveProjectFile(project, in);
    const std::string search = "optimise 2 20 2 5 5 --types howe --depths 1.4:1.5:0.1 --project '" +
                               in.string() + "' --save-best ";

    const auto kept = kav(search + "'" + (m_folder / "kept.SDS").string() + "'");
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_NE(kept.err.find("kav: Designed with the advisor's 57 candidate sections, grade "
                            "SS400 / SM400, complete checks, cases D and L from the roof loads, "
                            "1 of 2 combinations (without W left, which Apply keeps without "
                            "loads).\n"),
              std::string::npos)
        << kept.err;
    Document best;
    openProjectFile(best, m_folder / "kept.SDS");
    ASSERT_EQ(best.loadCases.cases.size(), 3u);
    EXPECT_EQ(best.loadCases.cases[2].name, "W left");
    EXPECT_EQ(best.loadCases.combinations, project.loadCases.combinations);
    EXPECT_TRUE(best.checks.complete);

    const auto replaced =
        kav(search + "'" + (m_folder / "replaced.SDS").string() + "' --setup advisor");
    ASSERT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_NE(replaced.err.find("complete checks, dead and live roof loads as one set of loads."),
              std::string::npos)
        << replaced.err;
    openProjectFile(best, m_folder / "replaced.SDS");
    EXPECT_TRUE(best.loadCases.empty());
    EXPECT_EQ(heldCandidateRows(best), advisorCandidateRows());
}

TEST_F(KavOptimiseCommand, SaysWhenNoVariantPassesAndWhatToTry) {
    const std::string project =
        "'" + testing::sourcePath("examples/three-node-truss.SDS").string() + "'";
    const auto result =
        kav("optimise 2 20 2 5 5 --types lattice --depths 1:1.2:0.1 --project " + project);
    EXPECT_EQ(result.exitCode, 3) << result.err;
    EXPECT_NE(result.err.find("No variant passes"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("heavier candidate sections"), std::string::npos);
    EXPECT_TRUE(tableAfter(result.out, "Ranking").empty());
}

} // namespace
} // namespace kav
