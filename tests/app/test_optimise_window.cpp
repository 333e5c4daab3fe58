// The advisor's "Optimise": the search runs while the window shows its progress, the ranking
// appears, "Apply" generates the chosen variant as "OK" generates the proposal; cancel stops.

#include "app_fixture.h"

#include "windows/frm_dud.h"
#include "windows/frm_input.h"
#include "windows/generators/frm_advisor.h"
#include "windows/generators/frm_optimise.h"
#include "windows/report/frm_report.h"

#include "design/section_choice.h"
#include "input/load_case_operations.h"
#include "support/run_command.h"
#include "workflow/main_workflow.h"

#include <QComboBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableWidget>

#include <sstream>

namespace kav::app::testing {
namespace {

// Fixture that opens the advisor from the main window and finds its optimise window by object
// name. The ASSERT stops the test in SetUp if that child is missing.
class OptimiseWindowTest : public AppTest {
protected:
    void SetUp() override {
        main = application.mainWindow();
        main->show();
        click(main, "Command4"); // "Advisor"
        advisor = application.advisorWindow();
        optimise = advisor->findChild<FrmOptimise*>(QStringLiteral("frmOptimise"));
        ASSERT_NE(optimise, nullptr);
    }

    /// Types the five fields, L1 to S.
    void typeValues(const std::array<const char*, 5>& texts) {
        // Fields Text1 to Text5 are filled in order from texts[0] to texts[4].
        for (int number = 1; number <= 5; ++number) {
            const std::string name = "Text" + std::to_string(number);
            typeInto(advisor, name.c_str(), QString::fromLatin1(texts[number - 1]));
        }
    }

    /// "4. Run", "Design", "Back" on the model the main window holds.
    void designInTheWindows() {
        // Run finishes asynchronously. The analysis window's state is polled until it reads
        // Finish, and only then are Design and Back pressed.
        FrmDUD* analysis = application.analysisWindow();
        click(main, "Command10");
        ASSERT_TRUE(
            eventually([&] { return analysisState(analysis) == QStringLiteral("Finish"); }));
        click(analysis, "Command1");
        click(analysis, "Command2");
        ASSERT_TRUE(main->isVisible());
    }

    FrmInput* main = nullptr;
    FrmAdvisor* advisor = nullptr;
    FrmOptimise* optimise = nullptr;
};

// Once the search ends, the progress bar is full and the ranking starts at rank 1. Applying a row
// generates that variant: its type becomes the main truss, and its depth and middle panels land in
// that type's generator fields.
TEST_F(OptimiseWindowTest, ShowsTheRankingAndAppliesTheChosenVariant) {
    typeValues({"0", "6", "0", "4", "5"});
    click(advisor, "cmdOptimise");
    ASSERT_TRUE(optimise->isVisible());
    auto* ranking = child<QTableWidget>(optimise, "grdRanking");
    auto* progress = child<QProgressBar>(optimise, "prgSearch");
    // The search runs while the test waits, so its end is polled rather than assumed.
    ASSERT_TRUE(eventually([&] { return !optimise->searching(); }));
    EXPECT_EQ(progress->value(), progress->maximum());
    ASSERT_GT(ranking->rowCount(), 1);
    EXPECT_EQ(ranking->item(0, 0)->text(), QStringLiteral("1"));
    // Beside the ranking, the advisor's own proposal of each type, as kav optimise prints it.
    auto* proposals = child<QTableWidget>(optimise, "grdProposals");
    ASSERT_EQ(proposals->rowCount(), 3);
    EXPECT_EQ(proposals->item(0, 0)->text(), QStringLiteral("Lattice Truss"));

    // Row 1 is the second rank, so Apply is seen to take the selection rather than the top row.
    ranking->selectRow(1);
    const QString type = ranking->item(1, 1)->text();
    const QString depth = ranking->item(1, 2)->text();
    const QString middlePanels = ranking->item(1, 4)->text();
    click(optimise, "cmdApply");
    ASSERT_TRUE(main->isVisible());
    EXPECT_FALSE(optimise->isVisible());
    EXPECT_EQ(QString::fromStdString(document().mainTrussName), type);
    // The fields are picked by the ranking's type name. Any name other than the two matched here
    // is read from the arch fields.
    const GeneratorFields& fields = type == QStringLiteral("Lattice Truss") ? document().lattice
                                    : type == QStringLiteral("Howe Truss")  ? document().howeRoof
                                                                            : document().arch;
    EXPECT_EQ(QString::fromStdString(fields.text(8)), depth);
    EXPECT_EQ(QString::fromStdString(fields.text(5)), middlePanels);
    const int panels = middlePanels.toInt();
    // The member count is 4 × panels + 3; for example, 18 middle panels give 75 members.
    EXPECT_EQ(document().memberCount, std::to_string(4 * panels + 3)) << "with its columns";
    // 57 rows, the same count the setup label gives for the advisor's candidate sections.
    EXPECT_EQ(document().chosenSectionTable.dataRows(), 57);
    EXPECT_EQ(document().structureKind, StructureKind::Truss);
}

// Applying a variant makes the earlier design stale. Report is refused with a label and the result
// pictures are disabled until Run is repeated. The new report then has one row per member of the
// variant and a different total.
TEST_F(OptimiseWindowTest, AnAppliedVariantIsNeverReportedWithTheEarlierDesign) {
    // The advisor's proposal, designed and reported.
    QTest::mouseClick(child<QRadioButton>(advisor, "Option1"), Qt::LeftButton);
    typeValues({"0", "6", "0", "4", "5"});
    click(advisor, "Command1"); // "OK"
    ASSERT_TRUE(main->isVisible());
    designInTheWindows();
    click(main, "Command12");
    FrmReport* report = application.reportWindow();
    ASSERT_TRUE(report->isVisible());
    // Kept as its own string so that the later design cannot change the value compared at the end.
    const std::string proposalTotal(summaryTotal(application.designReport().summaryTable));
    // Only the model's members: as many rows as members, no empty ones.
    const GridTable& results = application.designReport().designResultsTable;
    EXPECT_EQ(std::to_string(results.dataRows()), document().memberCount);
    for (int row = 1; row <= results.dataRows(); ++row) {
        EXPECT_FALSE(results.textMatrix(row, 1).empty()) << "row " << row << " has a section";
    }
    click(report, "Command3"); // "Back"

    // A variant of the search applied in its place: the earlier design is no report of it.
    click(main, "Command4");
    click(advisor, "cmdOptimise");
    ASSERT_TRUE(eventually([&] { return !optimise->searching(); }));
    auto* ranking = child<QTableWidget>(optimise, "grdRanking");
    ranking->selectRow(0);
    click(optimise, "cmdApply");
    ASSERT_TRUE(main->isVisible());
    click(main, "Command12");
    EXPECT_FALSE(report->isVisible());
    EXPECT_EQ(child<QLabel>(main, "Label3")->text(),
              QStringLiteral("The model has changed since it was designed: 4. Run again"));
    EXPECT_FALSE(child<QComboBox>(main, "cboResults")->isEnabled()) << "no result pictures";

    // Designed again, the report is the variant's, with exactly its members.
    designInTheWindows();
    click(main, "Command12");
    ASSERT_TRUE(report->isVisible());
    EXPECT_EQ(std::to_string(results.dataRows()), document().memberCount);
    EXPECT_NE(std::string(summaryTotal(application.designReport().summaryTable)), proposalTotal);
    EXPECT_TRUE(prompts.messages.empty());
}

/// A project of the advisor's truss with the cases D, L and "W left", two combinations and
/// the complete checks, saved.
std::filesystem::path savedProjectOfCases(const kav::testing::ScratchFolder& folder) {
    Document project;
    project.advisor.texts = {"0", "4", "0", "4", "5"};
    project.advisor.type = AdvisorTrussType::LatticeTruss;
    // acceptAdvice generates the truss with cases D and L. The case W left is added afterwards and
    // carries no loads.
    EXPECT_TRUE(acceptAdvice(project, GeneratedLoads::DeadAndLive));
    EXPECT_TRUE(addLoadCase(project, "W left").done());
    // Each combination pairs case names with factors and ends in a further number: 1.0 for D + L
    // and 4/3 for D + W left.
    project.loadCases.combinations = {{"D + L", {{"D", 1.0}, {"L", 1.0}}, 1.0},
                                      {"D + W left", {{"D", 1.0}, {"W left", 1.0}}, 4.0 / 3.0}};
    chooseCompleteChecks(project, true);
    const auto path = folder / "cases.SDS";
    saveProjectFile(project, path);
    return path;
}

// The window's ranking must match kav optimise on the same saved project, row by row. The setup
// label states what the search used, including that only one of the two combinations applies
// because W left has no loads.
TEST_F(OptimiseWindowTest, RanksAsKavOptimiseWithTheProjectAndAsksBeforeApplying) {
    kav::testing::ScratchFolder folder("app-optimise-cases");
    const auto path = savedProjectOfCases(folder);
    openProjectFile(document(), path);
    const LoadCases cases = document().loadCases;
    const std::string nodeCount = document().nodeCount;
    typeValues({"0", "4", "0", "4", "5"});
    click(advisor, "cmdOptimise");
    ASSERT_TRUE(eventually([&] { return !optimise->searching(); }));
    EXPECT_EQ(child<QLabel>(optimise, "lblSetup")->text(),
              QStringLiteral("Designed with the advisor's 57 candidate sections, grade SS400 / "
                             "SM400, complete checks, cases D and L from the roof loads, 1 of 2 "
                             "combinations (without W left, which Apply keeps without loads)."));

    // The same ranking from kav with the saved project.
    const auto result = kav::testing::runKav(
        "optimise 0 4 0 4 5 --top 3 --project '" + path.string() + "'", folder);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::istringstream lines(result.out);
    std::string line;
    std::getline(lines, line); // "Ranking"
    std::getline(lines, line); // captions
    auto* ranking = child<QTableWidget>(optimise, "grdRanking");
    ASSERT_GE(ranking->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        ASSERT_TRUE(std::getline(lines, line));
        QStringList shown;
        for (int col = 0; col < ranking->columnCount(); ++col) {
            shown << ranking->item(row, col)->text();
        }
        // Each window row, joined by tabs, must equal the printed line exactly.
        EXPECT_EQ(shown.join('\t').toStdString(), line) << "row " << row + 1;
    }

    // Apply asks; "Cancel" changes nothing, "Keep" keeps the cases and combinations.
    prompts.chooseAnswer = -1;
    click(optimise, "cmdApply");
    EXPECT_TRUE(optimise->isVisible());
    ASSERT_EQ(prompts.offeredChoices.size(), 2);
    EXPECT_EQ(prompts.offeredChoices[0],
              QStringLiteral("Keep the project's load cases, combinations and candidate sections"));
    EXPECT_EQ(document().nodeCount, nodeCount);
    EXPECT_EQ(document().loadCases.cases.size(), 3u);

    // Choice 0, Keep, applies the variant with the project's cases, combinations and complete
    // checks, then warns that W left has no loads.
    prompts.chooseAnswer = 0;
    click(optimise, "cmdApply");
    ASSERT_TRUE(main->isVisible());
    ASSERT_EQ(document().loadCases.cases.size(), 3u);
    EXPECT_EQ(document().loadCases.cases[2].name, "W left");
    EXPECT_EQ(document().loadCases.combinations, cases.combinations);
    EXPECT_TRUE(document().checks.complete);
    ASSERT_FALSE(prompts.messages.empty());
    EXPECT_TRUE(prompts.messages.back().text.startsWith(
        QStringLiteral("The load cases W left have no loads now")));
}

// The proposal label follows every typed field. It empties when a field, here a negative span,
// leaves no proposal.
TEST_F(OptimiseWindowTest, TheAdvisorShowsItsProposalAsTheFieldsAreTyped) {
    QTest::mouseClick(child<QRadioButton>(advisor, "Option1"), Qt::LeftButton);
    typeValues({"0", "6", "0", "4", "5"});
    // d = 6 / 15 = 0.40, N2 = int(6 x 1.25 / 0.4) = 18, slope 6 x tan 10 deg = 1.06.
    EXPECT_EQ(child<QLabel>(advisor, "lblProposal")->text(),
              QStringLiteral("Proposal: Lattice Truss: Depth 0.40 m, panels 0 / 18 / 0, "
                             "Slope 1.06 m"));
    typeInto(advisor, "Text2", QStringLiteral("-6"));
    EXPECT_EQ(child<QLabel>(advisor, "lblProposal")->text(), QString());
}

// The search is still running right after the click, so Cancel can stop it. The bar ends short of
// its maximum and the status tells when the search stopped.
TEST_F(OptimiseWindowTest, CancelStopsTheSearch) {
    click(advisor, "cmdOptimise"); // the 20 m span the advisor starts with
    ASSERT_TRUE(optimise->searching());
    click(optimise, "cmdCancel");
    ASSERT_TRUE(eventually([&] { return !optimise->searching(); }));
    auto* progress = child<QProgressBar>(optimise, "prgSearch");
    EXPECT_LT(progress->value(), progress->maximum());
    EXPECT_TRUE(child<QLabel>(optimise, "lblStatus")->text().startsWith("Cancelled after"));
}

// Escape and cmdClose both hide the window. The loop reopens it with cmdOptimise each round.
TEST_F(OptimiseWindowTest, EscapeOrCloseEndsTheSearchAndClosesTheWindow) {
    for (const bool escape : {true, false}) {
        click(advisor, "cmdOptimise");
        ASSERT_TRUE(optimise->isVisible());
        if (escape) {
            QTest::keyClick(optimise, Qt::Key_Escape);
        } else {
            click(optimise, "cmdClose");
        }
        EXPECT_FALSE(optimise->isVisible());
    }
}

// A 500 m span is refused before any search starts: the window never opens, and Label15 on the
// advisor gives the reason.
TEST_F(OptimiseWindowTest, RefusesAnAbsurdSpanWithoutSearching) {
    typeValues({"2", "500", "2", "5", "5"});
    click(advisor, "cmdOptimise");
    EXPECT_FALSE(optimise->isVisible());
    EXPECT_TRUE(child<QLabel>(advisor, "Label15")->text().contains("beyond a roof truss"));
}

} // namespace
} // namespace kav::app::testing
