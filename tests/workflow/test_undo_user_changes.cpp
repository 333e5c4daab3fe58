// Undo and redo of the changes a user makes, through the same core operations the windows
// call: each puts back exactly the model before it, redo makes it again, and a design of the
// model before is never taken for a design of the model undone to.

#include "design/section_choice.h"
#include "generators/lattice_truss.h"
#include "input/clipboard_cells.h"
#include "input/geometry.h"
#include "input/load_case_operations.h"
#include "model/project_file.h"
#include "support/files.h"
#include "workflow/design_road.h"
#include "workflow/main_workflow.h"
#include "workflow/result_pictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kav {
namespace {

/// What the cell editor does as the user types the text into a cell, one key at a time.
void typeIntoCell(Document& document, GridTable& table, int row, int col, const std::string& text) {
    for (std::size_t length = 1; length <= text.size(); ++length) {
        table.setTextMatrix(row, col, text.substr(0, length));
        document.typed(partOfTable(document, table), {&table, row, col});
    }
}

/// What a count box does: the keys typed, then the table laid out when the box is left.
void typeNodeCount(Document& document, const std::string& text) {
    for (std::size_t length = 1; length <= text.size(); ++length) {
        typeText(document, document.nodeCount, text.substr(0, length), DocumentPart::Geometry);
    }
    applyGeometryCountLayouts(document);
}

struct UserChange {
    const char* name;
    std::function<void(Document&)> before; ///< what the model had already (no step)
    std::function<void(Document&)> change;
};

const UserChange userChanges[] = {
    {"typing a node's X", {}, [](Document& d) { typeIntoCell(d, d.nodeTable, 3, 2, "2.75"); }},
    {"typing a point load",
     {},
     [](Document& d) { typeIntoCell(d, d.pointLoadTable, 2, 3, "-90"); }},
    {"pasting a block of cells",
     {},
     [](Document& d) {
         const CellBlock block = cellBlockOfText("1\t2.5\t0\r\n2\t5\t0.75\r\n");
         ASSERT_EQ(pasteCells(d, d.nodeTable, 2, 1, block).rowCount, 2);
     }},
    {"changing the node count", {}, [](Document& d) { typeNodeCount(d, "21"); }},
    {"choosing the frame kind",
     {},
     [](Document& d) { chooseStructureKind(d, StructureKind::Frame); }},
    {"generating a lattice truss",
     {},
     [](Document& d) {
         d.lattice.texts = {"1", "4", "1", "1", "4", "1", "0.6", "0.5", "3", "5", "50", "100"};
         ASSERT_TRUE(applyLatticeTruss(d).passed());
     }},
    {"starting load cases", {}, [](Document& d) { ASSERT_TRUE(startLoadCases(d, "D").done()); }},
    {"adding a load case", [](Document& d) { ASSERT_TRUE(startLoadCases(d, "D").done()); },
     [](Document& d) { ASSERT_TRUE(addLoadCase(d, "L").done()); }},
    {"deleting a load case",
     [](Document& d) {
         ASSERT_TRUE(startLoadCases(d, "D").done());
         ASSERT_TRUE(addLoadCase(d, "L").done());
     },
     [](Document& d) { ASSERT_TRUE(deleteLoadCase(d, 0).done()); }},
    {"choosing a grade", {}, [](Document& d) { ASSERT_TRUE(chooseSteelGrade(d, "SM490")); }},
    {"choosing the complete checks", {}, [](Document& d) { chooseCompleteChecks(d, true); }},
    {"adding a candidate section",
     {},
     [](Document& d) { addSelectedSection(d, std::string_view("H-100X100X17.2(kg/m)")); }},
    {"typing the project's title",
     {},
     [](Document& d) {
         typeText(d, d.description.title, "Shed", DocumentPart::Description);
         typeText(d, d.description.title, "Shed 2", DocumentPart::Description);
     }},
};

/// The tables a user edits, each compared whole (size, layout, every text).
const GridTable Document::*const editedTables[] = {
    &Document::nodeTable,          &Document::memberTable,        &Document::supportTable,
    &Document::pointLoadTable,     &Document::uniformLoadTable,   &Document::floorLoadTable,
    &Document::wallLoadTable,      &Document::floorLengthTable,   &Document::floorWidthTable,
    &Document::chosenSectionTable, &Document::memberSectionTable,
};

/// Why the document's model is not the expected one's; "" when it is.
std::string modelDifference(const Document& document, const Document& expected) {
    if (projectFileText(document) != projectFileText(expected)) {
        return "the project files differ";
    }
    for (const auto table : editedTables) {
        if (!(document.*table).holdsSameAs(expected.*table)) {
            return "a table differs";
        }
    }
    if (document.loadCases.cases.size() != expected.loadCases.cases.size() ||
        document.loadCases.current != expected.loadCases.current) {
        return "the load cases differ";
    }
    return {};
}

class UndoUserChange : public ::testing::TestWithParam<UserChange> {};

TEST_P(UndoUserChange, UndoPutsBackTheExactModelAndRedoMakesTheChangeAgain) {
    const UserChange& change = GetParam();
    Document document;
    OpenProject(document, testing::sourcePath("examples/lattice-truss.SDS"));
    document.keepUndoHistory();
    if (change.before) {
        change.before(document);
    }
    const std::size_t stepsBefore = document.undoHistory().stepsBack();
    const Document before = document;
    change.change(document);
    const Document after = document;
    ASSERT_NE(modelDifference(after, before), "") << "the change changed nothing";
    EXPECT_EQ(document.undoHistory().stepsBack(), stepsBefore + 1) << "one step";

    ASSERT_TRUE(document.undo());
    EXPECT_EQ(modelDifference(document, before), "");
    EXPECT_EQ(document.modified(), static_cast<bool>(change.before))
        << "nothing to lose when undo is back to the model as opened";
    EXPECT_NE(document.revision(), after.revision());
    ASSERT_TRUE(document.redo());
    EXPECT_TRUE(document.modified());
    EXPECT_EQ(modelDifference(document, after), "");
    EXPECT_FALSE(document.canRedo());
}

INSTANTIATE_TEST_SUITE_P(UserChanges, UndoUserChange, ::testing::ValuesIn(userChanges),
                         [](const auto& info) {
                             std::string name;
                             for (char character : std::string(info.param.name)) {
                                 name += std::isalnum(static_cast<unsigned char>(character))
                                             ? character
                                             : '_';
                             }
                             return name;
                         });

TEST(UndoUserChanges, ANewChangeAfterUndoDropsTheStepsForth) {
    Document document;
    OpenProject(document, testing::sourcePath("examples/lattice-truss.SDS"));
    document.keepUndoHistory();
    ASSERT_TRUE(chooseSteelGrade(document, "SM490"));
    ASSERT_TRUE(document.undo());
    typeIntoCell(document, document.nodeTable, 1, 2, "0.5");
    EXPECT_FALSE(document.redo());
    EXPECT_EQ(document.steelGrade, defaultSteelGradeCaption);
}

TEST(UndoUserChanges, ANewProjectForgetsEveryStep) {
    Document document;
    OpenProject(document, testing::sourcePath("examples/lattice-truss.SDS"));
    document.keepUndoHistory();
    typeIntoCell(document, document.nodeTable, 1, 2, "0.5");
    newProject(document);
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.undo());
    EXPECT_EQ(document.nodeCount, "");
}

/// The three-node truss, designed, in a document that keeps its history.
class UndoAfterADesign : public ::testing::Test {
protected:
    void SetUp() override {
        OpenProject(m_document, testing::sourcePath("examples/three-node-truss.SDS"));
        m_document.keepUndoHistory();
        fea::SilentProgress progress;
        DesignRoadOutcome outcome = runDesignRoadInMemory(m_document, m_state, progress, m_report);
        ASSERT_TRUE(outcome.reported()) << outcome.message;
        ASSERT_EQ(designStanding(m_document, m_state), DesignStanding::Current);
    }

    Document m_document;
    DesignState m_state;
    DesignReport m_report;
};

TEST_F(UndoAfterADesign, UndoingAChangeBackToTheDesignedModelLeavesTheDesignStale) {
    const std::string designed = projectFileText(m_document);
    ASSERT_TRUE(chooseSteelGrade(m_document, "SM490"));
    ASSERT_EQ(designStanding(m_document, m_state), DesignStanding::Stale);

    ASSERT_TRUE(m_document.undo());
    EXPECT_EQ(projectFileText(m_document), designed) << "the very model that was designed";
    EXPECT_EQ(designStanding(m_document, m_state), DesignStanding::Stale)
        << "results are never taken for those of a model undone to";
    EXPECT_FALSE(m_document.analysisCurrent());
    EXPECT_FALSE(hasDesignResults(m_document, m_state));
    ASSERT_TRUE(m_document.redo());
    EXPECT_EQ(designStanding(m_document, m_state), DesignStanding::Stale);
}

TEST_F(UndoAfterADesign, TheDesignIsNoStepAndItsSectionsStayWhenALaterChangeIsUndone) {
    EXPECT_FALSE(m_document.canUndo()) << "a design is no change of the user's";
    const GridTable sections = m_document.memberSectionTable;
    ASSERT_FALSE(sections.textMatrix(1, 1).empty());

    typeIntoCell(m_document, m_document.nodeTable, 2, 2, "4.5");
    ASSERT_TRUE(m_document.undo());
    EXPECT_TRUE(m_document.memberSectionTable.holdsSameAs(sections));
    EXPECT_FALSE(m_document.canUndo());
}

} // namespace
} // namespace kav
