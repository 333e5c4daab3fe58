// Undo and redo over the document's change operations: what makes a step, what a step puts
// back, and what undo leaves alone.

#include "model/document.h"
#include "model/project_file.h"
#include "model/table_layouts.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kav {
namespace {

/// A document with three nodes to type into, keeping its history.
Document threeNodes() {
    Document document;
    document.nodeCount = "3";
    applyCountLayout(document.nodeTable, layouts::node, document.nodeCount);
    document.keepUndoHistory();
    return document;
}

/// What the cell editor does for one keystroke: the cell takes the editor's text.
void typeCell(Document& document, GridTable& table, int row, int col, const std::string& text) {
    table.setTextMatrix(row, col, text);
    document.typed(partOfTable(document, table), {&table, row, col});
}

/// Types the text one key at a time, as a user does.
void typeKeys(Document& document, GridTable& table, int row, int col, const std::string& text) {
    for (std::size_t length = 1; length <= text.size(); ++length) {
        typeCell(document, table, row, col, text.substr(0, length));
    }
}

TEST(UndoHistory, TypingIntoOneCellIsOneStepAndUndoPutsTheCellBack) {
    Document document = threeNodes();
    typeKeys(document, document.nodeTable, 1, 2, "4.25");
    EXPECT_EQ(document.undoHistory().stepsBack(), 1u) << "four keys, one step";

    ASSERT_TRUE(document.undo());
    EXPECT_EQ(document.nodeTable.textMatrix(1, 2), "");
    EXPECT_FALSE(document.canUndo());
    EXPECT_TRUE(document.canRedo());

    ASSERT_TRUE(document.redo());
    EXPECT_EQ(document.nodeTable.textMatrix(1, 2), "4.25");
    EXPECT_FALSE(document.canRedo());
}

TEST(UndoHistory, TypingIntoAnotherCellOrAgainAfterAChangeIsAnotherStep) {
    Document document = threeNodes();
    typeKeys(document, document.nodeTable, 1, 2, "1");
    typeKeys(document, document.nodeTable, 1, 3, "2");
    document.description.title = "Shed";
    document.changed(DocumentPart::Description);
    typeKeys(document, document.nodeTable, 1, 3, "25");
    EXPECT_EQ(document.undoHistory().stepsBack(), 4u);

    document.undo();
    EXPECT_EQ(document.nodeTable.textMatrix(1, 3), "2");
    document.undo();
    EXPECT_EQ(document.description.title, "Unknown Title");
    document.undo();
    EXPECT_EQ(document.nodeTable.textMatrix(1, 3), "");
    EXPECT_EQ(document.nodeTable.textMatrix(1, 2), "1");
}

TEST(UndoHistory, TypingThatEndsWhereItBeganIsNoStep) {
    Document document = threeNodes();
    typeKeys(document, document.nodeTable, 1, 2, "1");
    typeCell(document, document.nodeTable, 1, 2, ""); // a backspace
    EXPECT_FALSE(document.canUndo());
    typeKeys(document, document.nodeTable, 1, 2, "3");
    EXPECT_EQ(document.undoHistory().stepsBack(), 1u);
}

TEST(UndoHistory, TypingAfterAnUndoStartsAStepOfItsOwn) {
    Document document = threeNodes();
    typeKeys(document, document.nodeTable, 1, 2, "12");
    document.undo();
    typeKeys(document, document.nodeTable, 1, 2, "7");
    document.undo();
    EXPECT_EQ(document.nodeTable.textMatrix(1, 2), "") << "not 12: the undone typing is gone";
}

TEST(UndoHistory, ANewChangeAfterUndoDropsTheStepsForth) {
    Document document = threeNodes();
    typeKeys(document, document.nodeTable, 1, 2, "1");
    typeKeys(document, document.nodeTable, 2, 2, "2");
    document.undo();
    ASSERT_TRUE(document.canRedo());
    typeKeys(document, document.nodeTable, 3, 2, "3");
    EXPECT_FALSE(document.canRedo());
    EXPECT_FALSE(document.redo());
    EXPECT_EQ(document.nodeTable.textMatrix(2, 2), "");
}

TEST(UndoHistory, ALayoutShownAfterAChangeIsWhereTheNextStepStarts) {
    Document document;
    document.keepUndoHistory();
    const int emptyCountRows = document.nodeTable.rows();
    typeText(document, document.nodeCount, "3", DocumentPart::Geometry);
    // The count box left: the table laid out for three nodes, which is no change of the user's.
    applyCountLayout(document.nodeTable, layouts::node, document.nodeCount);
    document.shown(DocumentPart::Geometry);
    EXPECT_EQ(document.undoHistory().stepsBack(), 1u);
    typeKeys(document, document.nodeTable, 3, 2, "6");

    document.undo();
    EXPECT_EQ(document.nodeTable.rows(), 4) << "back to the laid-out table, not to the count alone";
    EXPECT_EQ(document.nodeTable.textMatrix(3, 2), "");
    document.undo();
    EXPECT_EQ(document.nodeCount, "");
    EXPECT_EQ(document.nodeTable.rows(), emptyCountRows);

    document.redo();
    EXPECT_EQ(document.nodeCount, "3");
    EXPECT_EQ(document.nodeTable.rows(), 4) << "redo puts back the model as it was undone";
    document.redo();
    EXPECT_EQ(document.nodeTable.textMatrix(3, 2), "6");
}

TEST(UndoHistory, AChangeThatLeavesTheModelAsItWasIsNoStep) {
    Document document = threeNodes();
    document.changed(DocumentPart::Loads);
    document.fieldChanged(DocumentPart::View);
    // The floor loading window's member loads are the run's, not the project's.
    document.beamLoadTable.setRows(3);
    document.changed(DocumentPart::Loads);
    EXPECT_FALSE(document.canUndo());
    EXPECT_TRUE(document.modified());
}

TEST(UndoHistory, TheOldestStepsGoBeyondAHundred) {
    Document document = threeNodes();
    for (int change = 1; change <= 150; ++change) {
        document.description.title = std::to_string(change);
        document.changed(DocumentPart::Description);
    }
    EXPECT_EQ(document.undoHistory().stepsBack(), UndoHistory::maximumSteps);
    while (document.undo()) {
    }
    EXPECT_EQ(document.description.title, "50");
    EXPECT_EQ(document.undoHistory().stepsForth(), UndoHistory::maximumSteps);
}

TEST(UndoHistory, UndoIsAChangeOfItsOwnThatTellsEveryView) {
    Document document = threeNodes();
    const std::uint64_t before = document.revision();
    typeKeys(document, document.nodeTable, 1, 2, "1");
    document.markUnmodified();
    std::vector<DocumentPart> heard;
    document.notices().subscribe([&heard](DocumentPart part) { heard.push_back(part); });

    document.undo();
    EXPECT_TRUE(document.modified());
    EXPECT_NE(document.revision(), before) << "back to the model, not to its revision";
    EXPECT_EQ(heard, (std::vector{DocumentPart::Whole, DocumentPart::Picture}));

    const std::uint64_t undone = document.revision();
    document.redo();
    EXPECT_NE(document.revision(), undone);
}

// The title's "*" goes when undo or redo comes back to the model last saved, and comes back
// with any other model.
TEST(UndoHistory, UndoBackToTheSavedModelIsNothingToLose) {
    Document document = threeNodes();
    EXPECT_FALSE(document.modified());
    typeKeys(document, document.nodeTable, 1, 2, "1");
    ASSERT_TRUE(document.undo());
    EXPECT_FALSE(document.modified()) << "the new project as it started";

    typeKeys(document, document.nodeTable, 1, 2, "2");
    document.markUnmodified(); // saved with 2
    typeKeys(document, document.nodeTable, 1, 3, "5");
    EXPECT_TRUE(document.modified());
    ASSERT_TRUE(document.undo());
    EXPECT_FALSE(document.modified()) << "back to the saved model";
    ASSERT_TRUE(document.undo());
    EXPECT_TRUE(document.modified()) << "before the save";
    ASSERT_TRUE(document.redo());
    EXPECT_FALSE(document.modified());
    ASSERT_TRUE(document.redo());
    EXPECT_TRUE(document.modified());

    // Typing the saved text again by hand is a change like any other.
    typeCell(document, document.nodeTable, 1, 3, "");
    EXPECT_TRUE(document.modified());
}

TEST(UndoHistory, UndoPutsBackTheModelAndLeavesResultsPictureAndCursorsAlone) {
    Document document = threeNodes();
    document.analysis.revision = document.revision();
    document.analysis.members.resize(2);
    document.memberForceTable.setRows(3);
    typeKeys(document, document.nodeTable, 2, 2, "5");
    document.nodeTable.setRow(3);
    document.nodeTable.setEnabled(false);
    document.picture.view = PictureRequest::View::Plain;
    document.statusHint = "a hint";

    document.undo();
    EXPECT_EQ(document.nodeTable.textMatrix(2, 2), "");
    EXPECT_EQ(document.nodeTable.row(), 3);
    EXPECT_FALSE(document.nodeTable.enabled()) << "what a window allows is the window's";
    EXPECT_EQ(document.picture.view, PictureRequest::View::Plain);
    EXPECT_EQ(document.memberForceTable.rows(), 3);
    EXPECT_EQ(document.analysis.members.size(), 2u);
    EXPECT_FALSE(document.analysisCurrent()) << "the results are of another revision";
}

TEST(UndoHistory, EverySavedFieldComesBack) {
    Document document = threeNodes();
    const std::string before = projectFileText(document);
    document.description.engineer = "E";
    document.structureKind = StructureKind::Frame;
    document.lattice.text(2) = "12";
    document.portal.includingColumn = CheckState::Ticked;
    document.floorWizard.length = "9";
    document.pointLoadCount = "1";
    document.wallLoadCount = "2";
    document.steelGrade = "SM490";
    document.checks.complete = true;
    document.view.grouping = true;
    document.loadCases.cases.push_back({"D", "1", GridTable(2, 4), "", GridTable(1, 5)});
    document.loadCases.combinations.push_back({"1.0D", {{"D", 1.0}}, 1.0});
    document.chosenSectionTable.setRows(2);
    document.chosenSectionTable.setTextMatrix(1, 0, "L-50X50X3.06(kg/m)");
    document.memberSectionTable.setCols(2);
    document.memberSectionTable.setTextMatrix(1, 1, "L-50X50X3.06(kg/m)");
    document.changed(DocumentPart::Whole);
    const std::string after = projectFileText(document);
    ASSERT_NE(after, before);

    document.undo();
    EXPECT_EQ(projectFileText(document), before);
    EXPECT_TRUE(document.loadCases.empty());
    EXPECT_FALSE(document.view.grouping);
    document.redo();
    EXPECT_EQ(projectFileText(document), after);
    EXPECT_EQ(document.loadCases.combinations.size(), 1u);
}

TEST(UndoHistory, ATypingStepCostsOneTableAndAnUnchangedModelNothing) {
    Document document = threeNodes();
    const ModelSnapshot first = document.undoHistory().current();
    typeKeys(document, document.nodeTable, 1, 2, "1");
    const ModelSnapshot typed = document.undoHistory().current();
    EXPECT_EQ(typed.piecesNotSharedWith(first), 1u) << "the node table alone";
    document.shown(DocumentPart::Picture);
    EXPECT_EQ(document.undoHistory().current().piecesNotSharedWith(typed), 0u);
}

TEST(UndoHistory, ANewOrOpenedProjectForgetsEveryStep) {
    testing::ScratchFolder folder("undo-history");
    Document saved;
    saved.nodeCount = "2";
    SaveProject(saved, folder / "two.SDS");

    Document document = threeNodes();
    typeKeys(document, document.nodeTable, 1, 2, "1");
    document.undo();
    typeKeys(document, document.nodeTable, 2, 2, "2");
    document.undo();
    ASSERT_TRUE(document.canRedo());
    OpenProject(document, folder / "two.SDS");
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.canRedo());
    EXPECT_FALSE(document.undo());

    // The opened model is where the next step starts.
    typeText(document, document.nodeCount, "5", DocumentPart::Geometry);
    document.undo();
    EXPECT_EQ(document.nodeCount, "2");

    document.replaceModel();
    EXPECT_FALSE(document.canRedo());
}

TEST(UndoHistory, OnlyTheDocumentThatKeepsAHistoryRecords) {
    Document plain;
    plain.changed(DocumentPart::Geometry);
    EXPECT_FALSE(plain.canUndo());

    Document document = threeNodes();
    Document copy = document;
    copy.description.title = "A variant";
    copy.changed(DocumentPart::Description);
    EXPECT_FALSE(copy.canUndo()) << "a copy works something out; nobody undoes it";

    typeKeys(document, document.nodeTable, 1, 2, "1");
    document = copy; // as opening a project puts another model in, and shows it
    document.shown(DocumentPart::Whole);
    EXPECT_FALSE(document.canUndo());
    document.description.title = "Typed on";
    document.changed(DocumentPart::Description);
    document.undo();
    EXPECT_EQ(document.description.title, "A variant")
        << "the history goes on from the model put in";
}

} // namespace
} // namespace kav
