// The design choices a project saves, met again on the road of a design: changing them is work
// to save, sections opened from a file are shown but are no design of the model until it is
// run again, and that run chooses every section afresh.

#include "design/section_choice.h"
#include "design/steel_grade.h"
#include "model/project_design_choices.h"
#include "model/project_file.h"
#include "support/files.h"
#include "workflow/design_road.h"
#include "workflow/main_workflow.h"
#include "workflow/result_pictures.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

const std::string angle = "L-50X50X3.06(kg/m)";
const std::string heavierAngle = "L-65X65X6(kg/m)";

/// The three-node truss designed with a second, heavier angle among its candidates, so that a
/// hand pick has something to choose.
class SavedDesignChoicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenProject(m_document, testing::sourcePath("examples/three-node-truss.SDS"));
        GridTable& candidates = m_document.chosenSectionTable;
        candidates.setRows(3);
        const char* row[5] = {"L-65X65X6(kg/m)", "7.53", "5.91", "1.27", "6.39"};
        for (int col = 0; col < 5; ++col) {
            candidates.setTextMatrix(2, col, row[col]);
        }
        m_document.changed(DocumentPart::Sections);
    }

    void design() {
        fea::SilentProgress progress;
        DesignRoadOutcome outcome = runDesignRoadInMemory(m_document, m_state, progress, m_report);
        ASSERT_TRUE(outcome.reported()) << outcome.message;
    }

    Document m_document;
    DesignState m_state;
    DesignReport m_report;
};

TEST_F(SavedDesignChoicesTest, ChangingAChoiceIsWorkToSaveGroupingLeavesTheDesignCurrent) {
    design();
    m_document.markUnmodified();

    setGrouping(m_document, true);
    EXPECT_TRUE(m_document.modified());
    EXPECT_EQ(designStanding(m_document, m_state), DesignStanding::Current)
        << "no result is computed from the tick";

    m_document.markUnmodified();
    ASSERT_TRUE(chooseSteelGrade(m_document, "SM490"));
    EXPECT_TRUE(m_document.modified());
    EXPECT_EQ(designStanding(m_document, m_state), DesignStanding::Stale)
        << "the checks take Fy from the grade";
}

TEST_F(SavedDesignChoicesTest, TheCompleteChecksAreSavedOnlyWhenChosenAndMakeADesignStale) {
    EXPECT_TRUE(project_file::designChoiceLines(m_document).empty());
    design();
    m_document.markUnmodified();
    chooseCompleteChecks(m_document, true);
    EXPECT_TRUE(m_document.modified());
    EXPECT_EQ(designStanding(m_document, m_state), DesignStanding::Stale);
    m_document.checks.momentFactor = 0.6f;
    m_document.checks.deflectionLimit = 300.0f;

    const std::vector<std::string> lines = project_file::designChoiceLines(m_document);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[2], "COMPLETE CHECKS");
    EXPECT_EQ(lines[3], "CM 0.6");
    EXPECT_EQ(lines[4], "DEFLECTION LIMIT 300");
    Document reopened;
    project_file::readDesignChoices(reopened, lines);
    EXPECT_EQ(reopened.checks, m_document.checks);
    project_file::resetDesignChoices(reopened);
    EXPECT_EQ(reopened.checks, CheckChoices{});
}

TEST_F(SavedDesignChoicesTest, OpenedSectionsAreShownButAreNoDesignUntilTheNextRun) {
    design();
    ASSERT_EQ(sectionsOfferedForRow(m_document, m_state, 2),
              (std::vector<std::string>{angle, heavierAngle}));
    m_document.memberSectionTable.setTextMatrix(2, 1, heavierAngle); // the engineer's pick
    m_document.typed(DocumentPart::Design);

    testing::ScratchFolder folder("saved-design-choices");
    SaveProject(m_document, folder / "picked.SDS");
    OpenProject(m_document, folder / "picked.SDS");

    EXPECT_EQ(m_document.memberSectionTable.textMatrix(1, 1), angle);
    EXPECT_EQ(m_document.memberSectionTable.textMatrix(2, 1), heavierAngle);
    EXPECT_EQ(m_document.statusHint, project_file::restoredSectionsHint);
    EXPECT_NE(designStanding(m_document, m_state), DesignStanding::Current);
    EXPECT_FALSE(hasDesignResults(m_document, m_state));
    EXPECT_TRUE(sectionsOfferedForRow(m_document, m_state, 2).empty());
    EXPECT_FALSE(groupSections(m_document, m_state).made);
    DesignReport report;
    EXPECT_EQ(openReport(m_document, m_state, report).opening, ReportOpening::NoDesign);

    // A run is a new design: every member gets its lightest passing section again.
    design();
    EXPECT_EQ(m_document.memberSectionTable.textMatrix(2, 1), angle);
}

TEST_F(SavedDesignChoicesTest, ANewDocumentHasTheDefaultGradeOfTheDesign) {
    EXPECT_EQ(Document().steelGrade, defaultSteelGrade().caption);
}

} // namespace
} // namespace kav
