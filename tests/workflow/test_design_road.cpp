// The road of a design through the engine: Run, analysis, Design, Back, Group / Design, Report.

#include "workflow/design_road.h"

#include "design/section_catalog.h"
#include "fea/deck_writer.h"
#include "fea/engine/input_file_failure.h"
#include "input/load_case_operations.h"
#include "model/project_file.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kav {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using RoadStatus = DesignRoadOutcome::Status;

Rows dataRows(const GridTable& table) {
    Rows rows;
    for (int row = 1; row < table.rows(); ++row) {
        std::vector<std::string> cells;
        for (int col = 0; col < table.cols(); ++col) {
            cells.push_back(table.textMatrix(row, col));
        }
        rows.push_back(cells);
    }
    return rows;
}

Document openExample(const std::string& name) {
    Document document;
    OpenProject(document, testing::sourcePath("examples/" + name));
    return document;
}

/// A simply supported beam of two 3 m members designed as a frame: 1000 kg at midspan gives
/// 1500 kg m at the middle node. Of the candidates, H-150X75X14 (Sx 88.8) is the lightest,
/// H-100X100X17.2 (Sx 77) never passes, H-150X100X21.1 (Sx 138) always does.
Document smallFrame(const std::string& secondGroup = "1") {
    const std::string secondMember = "2 2 3 - - " + (secondGroup.empty() ? "-" : secondGroup);
    Document document;
    readProjectFileText(document, testing::crlf({"KAV STEEL DESIGNER",
                                                 "Kav Design Kit",
                                                 "Beam",
                                                 "J",
                                                 "R",
                                                 "E",
                                                 "C",
                                                 "",
                                                 "[MODEL]",
                                                 "Frame",
                                                 "3",
                                                 "2",
                                                 "2",
                                                 "",
                                                 "[COOR]",
                                                 "1 0.00 0.00",
                                                 "2 3.00 0.00",
                                                 "3 6.00 0.00",
                                                 "",
                                                 "[MEMBER]",
                                                 "1 1 2 - - 1",
                                                 secondMember.c_str(),
                                                 "",
                                                 "[SUPPORT]",
                                                 "1 1 1 0",
                                                 "3 0 1 0",
                                                 "",
                                                 "[NO POINT]",
                                                 "1",
                                                 "",
                                                 "[POINT]",
                                                 "2 0 -1000",
                                                 "",
                                                 "[SECTION]",
                                                 "H-150X100X21.1(kg/m) 26.84 21.1 2.37 138",
                                                 "H-100X100X17.2(kg/m) 21.9 17.2 2.47 77",
                                                 "H-150X75X14(kg/m) 17.85 14 1.66 88.8",
                                                 ""}));
    return document;
}

/// The run files of one test in a scratch folder named by $KAV_DATA_DIR.
class DesignRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("KAV_DATA_DIR", (m_folder / "runs").c_str(), 1);
        m_paths = standardRunFilePaths();
    }
    void TearDown() override { ::unsetenv("KAV_DATA_DIR"); }

    DesignRoadOutcome runRoad(Document& document) {
        return runDesignRoad(document, m_state, m_paths, m_progress, m_report);
    }

    testing::ScratchFolder m_folder{"design-road"};
    RunFilePaths m_paths;
    DesignState m_state;
    DesignReport m_report;
    fea::ProgressLog m_progress;
};

const std::string angle = "L-50X50X3.06(kg/m)";

TEST_F(DesignRoadTest, ThreeNodeExampleGoesFromRunToReport) {
    EXPECT_EQ(m_paths.sharedDeck, m_folder / "runs" / "kav.dat");
    EXPECT_EQ(m_paths.sharedListing, m_folder / "runs" / "kav.out");
    Document document = openExample("three-node-truss.SDS");
    const DesignRoadOutcome outcome = runRoad(document);
    ASSERT_TRUE(outcome.reported()) << outcome.message;

    EXPECT_EQ(testing::readBytes(m_paths.deck), analysisDeckText(document));
    EXPECT_NE(testing::readBytes(m_paths.listing).find("NORMAL EXIT"), std::string::npos);
    EXPECT_EQ(testing::readBytes(*m_paths.sharedDeck), testing::readBytes(m_paths.deck));
    EXPECT_EQ(testing::readBytes(*m_paths.sharedListing), testing::readBytes(m_paths.listing));
    EXPECT_FALSE(m_progress.lines().empty());
    EXPECT_EQ(outcome.design.membersRead, 3);
    EXPECT_EQ(document.memberSectionTable.textMatrix(3, 1), angle);
    EXPECT_EQ(dataRows(m_report.designResultsTable),
              (Rows{{"1", angle, "4.00"}, {"2", angle, "2.50"}, {"3", angle, "2.50"}}));
    EXPECT_EQ(dataRows(m_report.summaryTable), (Rows{{"1", angle, "3.06", "9.00", "27.54"},
                                                     {"", "", "", "", ""},
                                                     {"", "", "", "Total", "27.54"}}));
}

TEST_F(DesignRoadTest, FrameStepsSizeTheBeamForItsMomentAndGrade) {
    struct Case {
        std::string grade;
        std::string section;
    };
    // Sx needed = 1500 x 100 / (0.66 Fy): 96.7 at Fy 2350, 82.6 at 2750, 64.0 at 3550.
    const Case cases[] = {{"SS400 / SM400", "H-150X100X21.1(kg/m)"},
                          {"SS490", "H-150X75X14(kg/m)"},
                          {"SM520", "H-150X75X14(kg/m)"}};
    for (const Case& row : cases) {
        Document document = smallFrame();
        document.steelGrade = row.grade;
        DesignState state;
        ASSERT_TRUE(prepareRun(document, state, m_paths.deck).ready()) << row.grade;
        EXPECT_EQ(document.chosenSectionTable.textMatrix(1, 0), "H-150X75X14(kg/m)");
        ASSERT_TRUE(analyseModel(state, m_paths, m_progress).succeeded()) << row.grade;
        ASSERT_TRUE(designMembers(document, state, m_paths.listing).checked()) << row.grade;
        EXPECT_EQ(document.memberForceTable.textMatrix(3, 7), "1.5000E+03");

        const SelectionOutcome choice = selectSections(document, state);
        EXPECT_TRUE(choice.allPass()) << row.grade;
        DesignReport report;
        ASSERT_EQ(openReport(document, state, report).opening, ReportOpening::Opened);
        EXPECT_EQ(dataRows(report.designResultsTable),
                  (Rows{{"1", row.section, "3.00"}, {"2", row.section, "3.00"}}))
            << row.grade;
        // The chooser of a row offers the member's passing candidates, lightest first.
        std::vector<std::string> offered = sectionsOfferedForRow(document, state, 1);
        ASSERT_FALSE(offered.empty()) << row.grade;
        EXPECT_EQ(offered.front(), row.section) << row.grade;
        EXPECT_EQ(offered.back(), "H-150X100X21.1(kg/m)") << row.grade;
        EXPECT_TRUE(sectionsOfferedForRow(document, state, 0).empty()) << "the caption row";
    }
}

TEST_F(DesignRoadTest, GroupingFollowsTheGroupRulesOfAFrame) {
    const std::string lightestPassing = "H-150X100X21.1(kg/m)";
    {
        Document document = smallFrame();
        document.view.grouping = true;
        ASSERT_TRUE(runRoad(document).reported());
        EXPECT_EQ(document.memberSectionTable.textMatrix(2, 1), lightestPassing);
    }
    {
        // A frame gives sections to groups 1 and 2 only.
        Document document = smallFrame("3");
        document.view.grouping = true;
        const DesignRoadOutcome outcome = runRoad(document);
        EXPECT_EQ(outcome.status, RoadStatus::MembersNotPassing);
        EXPECT_EQ(outcome.message, membersNotPassingMessage);
        EXPECT_EQ(outcome.overStressedMembers, std::vector<std::string>{"2"});
        EXPECT_EQ(document.memberSectionTable.textMatrix(1, 1), lightestPassing);
        // Per member the same frame passes: "Grouping" alone decides.
        document.view.grouping = false;
        EXPECT_TRUE(groupSections(document, m_state).allPass());
    }
    {
        Document document = smallFrame("");
        document.view.grouping = true;
        const DesignRoadOutcome outcome = runRoad(document);
        EXPECT_EQ(outcome.status, RoadStatus::GroupingRefused);
        EXPECT_NE(outcome.message.find("Group"), std::string::npos);
        // "Back" has chosen per member before the refusal.
        EXPECT_EQ(document.memberSectionTable.textMatrix(2, 1), "H-150X100X21.1(kg/m)");
    }
}

TEST_F(DesignRoadTest, RunStepRefusesWithItsMessagesAndWritesNoDeck) {
    using Status = RunStepOutcome::Status;
    struct Case {
        std::function<void(Document&)> change;
        Status status;
        std::string message;
    };
    const std::string missingFolder = (m_folder / "missing" / "kav.dat").string();
    const Case cases[] = {
        {[](Document& d) { d.supportCount = "0"; }, Status::ModelIncomplete,
         "Input Data Not Complete!"},
        {[](Document& d) { d.nodeTable.setTextMatrix(2, 3, ""); }, Status::ModelIncomplete,
         "Node Coordinate Data Not Complete!"},
        {[](Document& d) { d.memberTable.setTextMatrix(3, 3, ""); }, Status::ModelIncomplete,
         "Member Indicated Data Not Complete!"},
        {[](Document& d) { d.chosenSectionTable.setRows(1); }, Status::NoCandidateSection,
         "no candidate section has been chosen"},
        {[](Document& d) { d.chosenSectionTable.setTextMatrix(1, 0, ""); },
         Status::NoCandidateSection, "no candidate section has been chosen"},
        // Members are numbered 1 to the count, which a design holds.
        {[](Document& d) { d.memberTable.setTextMatrix(3, 1, "20000"); }, Status::ModelIncomplete,
         "Member 20000 (row 3 of the member table) is numbered outside 1 to 3, the member count: "
         "number the members 1 to 3."},
        {[](Document& d) { d.nodeTable.setTextMatrix(2, 2, "12345.67890"); }, Status::DeckRefused,
         "The node table, row 2, column \"X (m.)\" holds \"12345.67890\", more than the 10 "
         "characters of its field in the analysis deck."},
    };
    for (const Case& row : cases) {
        Document document = openExample("three-node-truss.SDS");
        row.change(document);
        const RunStepOutcome outcome = prepareRun(document, m_state, m_paths.deck);
        EXPECT_EQ(outcome.status, row.status) << row.message;
        EXPECT_EQ(outcome.message, row.message);
        EXPECT_EQ(std::filesystem::file_size(m_paths.deck), 0u) << row.message;
        EXPECT_FALSE(std::filesystem::exists(*m_paths.sharedDeck)) << row.message;
    }
    Document document = openExample("three-node-truss.SDS");
    const RunStepOutcome outcome = prepareRun(document, m_state, missingFolder);
    EXPECT_EQ(outcome.status, Status::DeckFileError);
    EXPECT_NE(outcome.message.find(missingFolder), std::string::npos) << outcome.message;
}

TEST_F(DesignRoadTest, FailedAnalysisStopsTheRoadBeforeAnyChoice) {
    Document document = openExample("three-node-truss.SDS");
    // Node 3 at (4, 4): the deck's reference node (5, 5) lies on the axis of member 2.
    document.nodeTable.setTextMatrix(3, 2, "4.00");
    document.nodeTable.setTextMatrix(3, 3, "4.00");
    const DesignRoadOutcome outcome = runRoad(document);
    EXPECT_EQ(outcome.status, RoadStatus::AnalysisFailed);
    EXPECT_EQ(outcome.analysis.status, fea::AnalysisOutcome::Status::InputFileFailure);
    EXPECT_EQ(outcome.message, fea::inputFileFailureMessage);
    EXPECT_EQ(analysisFailureDetail(outcome.analysis),
              "The analysis stopped: the reference node lies on the axis of member 2.");
    EXPECT_EQ(document.memberSectionTable.textMatrix(1, 1), "");
}

TEST_F(DesignRoadTest, AProjectWithLoadCasesIsDesignedForEveryCaseAndRefusesAnUnloadedOne) {
    // The three-node truss with a heavier candidate beside the angle.
    std::string text = testing::readBytes(testing::sourcePath("examples/three-node-truss.SDS"));
    const std::string angleRow = "L-50X50X3.06(kg/m) 3.89 3.06 1.53 2.49";
    text.replace(text.find(angleRow), angleRow.size(),
                 angleRow + "\r\nH-100X100X17.2(kg/m) 21.9 17.2 2.47 77");
    Document document;
    readProjectFileText(document, text);
    ASSERT_TRUE(startLoadCases(document, "D").done());
    ASSERT_TRUE(addLoadCase(document, "W left").done()); // empty, and now the current case
    DesignRoadOutcome outcome = runRoad(document);
    EXPECT_EQ(outcome.status, RoadStatus::RunRefused);
    EXPECT_EQ(outcome.message, "Load case \"W left\" carries no load: give it loads or delete it "
                               "before \"4. Run\".");

    // Wind lifts the apex with 1500 kg: the bottom chord, 667 kg of tension under D, carries
    // 1000 kg of compression over 4 m, which the angle cannot (KL/r = 261).
    document.pointLoadTable = loadCaseModel(document, 0).pointLoadTable;
    document.pointLoadCount = "1";
    document.pointLoadTable.setTextMatrix(1, 3, "1500");
    outcome = runRoad(document);
    ASSERT_EQ(outcome.status, RoadStatus::Reported) << outcome.message;
    EXPECT_TRUE(outcome.run.warnings.empty());
    EXPECT_EQ(m_state.combinations.size(), 2u); // each case alone
    EXPECT_EQ(dataRows(m_report.designResultsTable),
              (Rows{{"1", "H-100X100X17.2(kg/m)", "4.00", "W left"},
                    {"2", angle, "2.50", "D"},
                    {"3", angle, "2.50", "D"}}));
    EXPECT_EQ(m_report.designResultsTable.textMatrix(0, 3), "Combination");
    // The force table shows the case analysed from the deck: the current one.
    EXPECT_NEAR(document.analysis.find(1)->first.axial, 1000.0, 0.5);

    // A combination whose factors load nothing is designed, with a warning.
    document.loadCases.combinations = {{"D + W", {{"D", 1.0}, {"W left", 1.0}}, 1.0},
                                       {"nothing", {{"D", 0.0}, {"W left", 1e-320}}, 1.0}};
    outcome = runRoad(document);
    ASSERT_EQ(outcome.status, RoadStatus::Reported) << outcome.message;
    EXPECT_EQ(outcome.run.warnings,
              std::vector<std::string>{"Combination \"nothing\" carries no load: its members are "
                                       "designed for no force."});

    // Names a project file may hold but no window gives: refused, the rows named.
    for (const auto& [names, refusal] :
         {std::pair{std::array<std::string, 2>{"D", "D"},
                    "Load cases 1 and 2 are both named \"D\": give each case a name of its own "
                    "before \"4. Run\"."},
          std::pair{std::array<std::string, 2>{"D", " "},
                    "Load case 2 has no name: give each case a name of its own before \"4. "
                    "Run\"."}}) {
        Document named = document;
        named.loadCases.combinations.clear();
        named.loadCases.cases[0].name = names[0];
        named.loadCases.cases[1].name = names[1];
        outcome = runRoad(named);
        EXPECT_EQ(outcome.status, RoadStatus::RunRefused);
        EXPECT_EQ(outcome.message, refusal);
    }

    // A load of a case that is not shown, on a node the model lacks, would be lost.
    Document lost = document;
    lost.loadCases.combinations.clear();
    ASSERT_EQ(lost.loadCases.current, 1);
    lost.loadCases.cases[0].pointLoadTable.setTextMatrix(1, 1, "42");
    outcome = runRoad(lost);
    EXPECT_EQ(outcome.status, RoadStatus::RunRefused);
    EXPECT_EQ(outcome.message, "Load case \"D\": Point load row 1 names node 42, which is not in "
                               "the node table: its load would be lost.");
}

TEST_F(DesignRoadTest, AModelWithoutLoadIsAskedAboutOrDesignedWithAWarning) {
    Document document = openExample("three-node-truss.SDS");
    document.pointLoadTable.setTextMatrix(1, 3, "0");
    const std::uint64_t revision = document.revision();
    std::filesystem::remove(m_paths.deck);
    const RunStepOutcome asked = prepareRun(document, m_state, m_paths.deck);
    EXPECT_EQ(asked.status, RunStepOutcome::Status::Unloaded);
    EXPECT_EQ(asked.message, unloadedModelMessage);
    EXPECT_FALSE(std::filesystem::exists(m_paths.deck)) << "nothing done before the answer";
    EXPECT_EQ(document.revision(), revision);

    const DesignRoadOutcome outcome = runRoad(document);
    EXPECT_EQ(outcome.status, RoadStatus::Reported);
    EXPECT_EQ(outcome.run.warnings, std::vector<std::string>{std::string(unloadedModelMessage)});
}

TEST_F(DesignRoadTest, OverStressedMembersRefuseTheReport) {
    Document document = openExample("three-node-truss.SDS");
    document.pointLoadTable.setTextMatrix(1, 3, "-30000");
    const DesignRoadOutcome outcome = runRoad(document);
    EXPECT_EQ(outcome.status, RoadStatus::MembersNotPassing);
    EXPECT_EQ(outcome.overStressedMembers, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(m_report.designResultsTable.rows(), 2);
    EXPECT_EQ(m_report.designResultsTable.textMatrix(1, 1), "");
}

TEST_F(DesignRoadTest, DesignStepReportsWhatKeepsItFromChecking) {
    Document document = openExample("three-node-truss.SDS");
    ASSERT_TRUE(prepareRun(document, m_state, m_paths.deck).ready());
    EXPECT_EQ(designMembers(document, m_state, m_paths.listing).status,
              DesignStepOutcome::Status::NotAnalysed)
        << "no analysis of this model has ended";
    ASSERT_TRUE(analyseModel(m_state, m_paths, m_progress).succeeded());
    EXPECT_EQ(designMembers(document, m_state, m_folder / "none.out").status,
              DesignStepOutcome::Status::ListingUnreadable);
    document.steelGrade = "SS41";
    const DesignStepOutcome unknown = designMembers(document, m_state, m_paths.listing);
    EXPECT_EQ(unknown.status, DesignStepOutcome::Status::UnknownGrade);
    EXPECT_EQ(unknown.message, "no steel grade is named \"SS41\"");
}

TEST_F(DesignRoadTest, ModelWithoutKindIsCheckedAsTheTrussItWasAnalysedAs) {
    Document document = openExample("three-node-truss.SDS");
    document.structureKind = StructureKind::None;
    document.pointLoadTable.setTextMatrix(1, 3, "-30000");
    // Unchecked, every member would pass the one candidate.
    EXPECT_EQ(runRoad(document).status, RoadStatus::MembersNotPassing);
}

TEST_F(DesignRoadTest, LatticeExampleOffersCatalogueRowsAndDesignsEveryMember) {
    Document document = openExample("lattice-truss.SDS");
    // The file is exactly what saving its model writes: CR LF, every section in its place.
    EXPECT_EQ(projectFileText(document),
              testing::readBytes(testing::sourcePath("examples/lattice-truss.SDS")));
    // Its loads are the roof's: (dead 30 + live 50) x bay 5 over 1 + 12 + 1 m, on the top chord.
    EXPECT_EQ(document.lattice.includingColumn, CheckState::Ticked);
    double roofLoad = 0.0;
    for (int row = 1; row < document.pointLoadTable.rows(); ++row) {
        roofLoad += std::stod(document.pointLoadTable.textMatrix(row, 3));
    }
    EXPECT_EQ(roofLoad, -(30.0 + 50.0) * 5.0 * (1.0 + 12.0 + 1.0));
    const GridTable& chosen = document.chosenSectionTable;
    ASSERT_GT(chosen.dataRows(), 5);
    std::set<char> kinds;
    for (int row = 1; row < chosen.rows(); ++row) {
        const std::string name = chosen.textMatrix(row, 0);
        kinds.insert(name.front());
        const SeriesDescription& series =
            describeSeries(name.front() == 'H' ? SectionSeries::HSection : SectionSeries::Angles);
        const std::optional<int> number = sectionCatalog().findByName(series.series, name);
        ASSERT_TRUE(number) << name;
        const CandidateRow expected =
            sectionCatalog().record(series.series, *number).candidateRow();
        for (int col = 0; col < CandidateRow::columnCount; ++col) {
            EXPECT_EQ(chosen.textMatrix(row, col), expected.texts[col]) << name;
        }
    }
    EXPECT_EQ(kinds, (std::set<char>{'H', 'L'}));

    document.view.grouping = true;
    ASSERT_TRUE(runRoad(document).reported());
    // Grouped: one section per group, an H-section on the columns (group 5).
    std::vector<std::set<std::string>> sectionsOfGroup(6);
    for (int row = 1; row < document.memberTable.rows(); ++row) {
        const int group = std::stoi(document.memberTable.textMatrix(row, 6));
        sectionsOfGroup.at(group).insert(document.memberSectionTable.textMatrix(row, 1));
    }
    for (int group = 1; group <= 5; ++group) {
        ASSERT_EQ(sectionsOfGroup[group].size(), 1u) << group;
        EXPECT_EQ(sectionsOfGroup[group].begin()->front(), group == 5 ? 'H' : 'L') << group;
    }
}

} // namespace
} // namespace kav
