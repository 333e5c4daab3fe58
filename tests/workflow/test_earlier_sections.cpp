// The member/section table after the model changed: its sections are those of an earlier model
// until the model is designed again, whether the change was made here or the table was read
// from a project file.

#include "workflow/design_road.h"
#include "workflow/main_workflow.h"

#include "model/project_design_choices.h"
#include "model/project_file.h"
#include "model/table_columns.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <string>

namespace kav {
namespace {

std::string sectionOfRow(const Document& document, int row) {
    return document.memberSectionTable.textMatrix(row, columns::memberSection::section);
}

class EarlierSections : public ::testing::Test {
protected:
    void design() {
        const DesignRoadOutcome outcome =
            runDesignRoadInMemory(m_document, m_state, m_progress, m_report);
        ASSERT_TRUE(outcome.reported()) << outcome.message;
        showHint(m_document, "");
    }

    Document m_document;
    DesignState m_state;
    DesignReport m_report;
    fea::ProgressLog m_progress;
};

TEST_F(EarlierSections, AreNotCurrentFromTheChangeOrTheOpeningUntilTheNextDesign) {
    testing::ScratchFolder folder("earlier-sections");
    OpenProject(m_document, testing::sourcePath("examples/lattice-truss.SDS"));
    EXPECT_FALSE(m_document.sectionsOfEarlierModel()) << "no section at all";
    design();
    EXPECT_FALSE(m_document.sectionsOfEarlierModel());
    EXPECT_EQ(statusLine(m_document), "");
    const std::string designed = sectionOfRow(m_document, 1);
    ASSERT_FALSE(designed.empty());

    // Twice the point load at node 16: the table keeps the sections, now of an earlier model.
    m_document.pointLoadTable.setTextMatrix(1, 3, "-400");
    m_document.changed(DocumentPart::Loads);
    EXPECT_TRUE(m_document.sectionsOfEarlierModel());
    EXPECT_EQ(sectionOfRow(m_document, 1), designed);
    EXPECT_EQ(statusLine(m_document), earlierSectionsHint);
    showHint(m_document, "Choose candidate sections first: 3. KAV Section");
    EXPECT_EQ(statusLine(m_document), "Choose candidate sections first: 3. KAV Section")
        << "a hint given for the model as it is comes first";
    m_document.changed(DocumentPart::Geometry);
    EXPECT_EQ(statusLine(m_document), earlierSectionsHint) << "a hint of the model before";
    showHint(m_document, "");

    // Saved, the file keeps the engineer's sections; opened, they are not current, and saved
    // again the file is the same to the byte.
    const auto first = folder / "first.SDS";
    const auto second = folder / "second.SDS";
    SaveProject(m_document, first);
    Document opened;
    OpenProject(opened, first);
    EXPECT_EQ(sectionOfRow(opened, 1), designed);
    EXPECT_TRUE(opened.sectionsOfEarlierModel());
    EXPECT_EQ(statusLine(opened), project_file::restoredSectionsHint);
    SaveProject(opened, second);
    EXPECT_EQ(testing::readBytes(second), testing::readBytes(first));

    // Designed again, the table is current.
    design();
    EXPECT_FALSE(m_document.sectionsOfEarlierModel());
    EXPECT_EQ(statusLine(m_document), "");
}

TEST_F(EarlierSections, StayCurrentThroughChangesNoResultIsComputedFrom) {
    OpenProject(m_document, testing::sourcePath("examples/lattice-truss.SDS"));
    design();
    m_document.keepUndoHistory();
    setGrouping(m_document, true);
    typeText(m_document, m_document.description.title, "Hall B", DocumentPart::Description);
    EXPECT_FALSE(m_document.sectionsOfEarlierModel());
    // A Run of the same model changes no section it chose.
    fea::AnalysisInput deck;
    ASSERT_TRUE(prepareRunInMemory(m_document, m_state, deck, UnloadedModel::Design).ready());
    EXPECT_FALSE(m_document.sectionsOfEarlierModel());
    // Undone, even back to the model designed, the sections are those of another revision.
    ASSERT_TRUE(m_document.undo());
    EXPECT_TRUE(m_document.sectionsOfEarlierModel());
}

} // namespace
} // namespace kav
