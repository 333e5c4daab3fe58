/*
 * Tests the main window's workflow functions on a Document: starting a new project, opening a
 * file, choosing where loading goes, choosing a member to highlight, and the drawing request that
 * the view commands leave behind. Most tests start from loadSampleFloor and change single table
 * cells to reach each case. Results are read straight from Document fields and from the functions'
 * return values.
 */
#include "workflow/main_workflow.h"

#include "input/geometry.h"
#include "model/table_layouts.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kav {
namespace {

// newProject must clear the model's own data, meaning the node count and cells, view ticks, title
// and extra section rows. It must keep the structure kind and the floor load table typed before
// it.
TEST(MainWorkflow, NewProjectKeepsKindAndFloorLoads) {
    Document document;
    loadSampleFloor(document);
    document.floorLoadCount = "1";
    document.floorLoadTable.setTextMatrix(1, 1, "5");
    document.view.nodes = true;
    document.description.title = "Old";
    document.chosenSectionTable.setRows(3);
    newProject(document);
    EXPECT_EQ(document.structureKind, StructureKind::Floor);
    EXPECT_EQ(document.floorLoadTable.textMatrix(1, 1), "5");
    EXPECT_EQ(document.nodeCount, "");
    EXPECT_EQ(document.nodeTable.textMatrix(1, 1), "");
    EXPECT_EQ(document.nodeTable.dataRows(), 12) << "row counts stay until the next count rule";
    EXPECT_FALSE(document.view.nodes);
    // After a new project the description holds fixed defaults, not the old title.
    EXPECT_EQ(document.description.project, "KAV Design Kit");
    EXPECT_EQ(document.description.title, "Unknown Title");
    // The chosen section table had 3 rows set before and must be cut back to 1.
    EXPECT_EQ(document.chosenSectionTable.rows(), 1);
}

TEST(MainWorkflow, ANewOrOpenedProjectHasNoDesignLoadCaption) {
    Document document;
    // One document goes through both steps. The caption is set again before each step, so the open
    // step cannot pass merely because new already cleared it.
    for (const char* step : {"new", "open"}) {
        document.designLoadCaption = "Design DL = 50, LL = 100 Kg/m^2";
        document.designLoadCaptionVisible = true;
        if (std::string_view(step) == "new") {
            newProject(document);
        } else {
            // KAV_SOURCE_DIR must expand to a string literal, since it is joined to the path by
            // literal concatenation.
            openProjectFile(document, KAV_SOURCE_DIR "/examples/lattice-truss.SDS");
        }
        EXPECT_FALSE(document.designLoadCaptionVisible) << step;
        EXPECT_EQ(document.designLoadCaption, "") << step << ": nor in its printed report";
    }
}

// A truss goes to the force window whatever its tables hold. A floor stays on the main window
// until its node table is complete, which loadSampleFloor makes it.
TEST(MainWorkflow, LoadingGoesByKindAndNodeTable) {
    Document document;
    document.structureKind = StructureKind::Truss;
    EXPECT_EQ(loadingTarget(document), LoadingTarget::ForceWindow);
    document.structureKind = StructureKind::Floor;
    EXPECT_EQ(loadingTarget(document), LoadingTarget::MainWindow) << "incomplete node table";
    loadSampleFloor(document);
    EXPECT_EQ(loadingTarget(document), LoadingTarget::FloorLoadingWindow);
}

// Each step breaks one condition and restores the one before, so every refusal below comes from a
// single cause.
TEST(MainWorkflow, AMemberIsHighlightedOnlyWithASectionAndCompleteTables) {
    Document document;
    loadSampleFloor(document);
    acceptGeometry(document);
    EXPECT_EQ(memberToHighlight(document, 3), std::nullopt) << "no section yet";
    document.memberSectionTable.setTextMatrix(3, 1, "H-100X100X17.2(kg/m)");
    EXPECT_EQ(memberToHighlight(document, 3), 3);
    document.supportTable.setTextMatrix(2, 4, "");
    EXPECT_EQ(memberToHighlight(document, 3), std::nullopt) << "an incomplete support table";
    document.supportTable.setTextMatrix(2, 4, "0");
    document.nodeCount = "0";
    EXPECT_EQ(memberToHighlight(document, 3), std::nullopt) << "a count not above 0";
    document.nodeCount = "12";
    // 99999 is above 65535, the largest unsigned 16-bit value, so that member number is refused.
    document.memberSectionTable.setTextMatrix(3, 0, "99999");
    EXPECT_EQ(memberToHighlight(document, 3), std::nullopt) << "beyond 16 bits";
    EXPECT_EQ(memberToHighlight(document, 0), std::nullopt) << "the caption row";
}

// Highlighting sets the member; a new view resets it to 0. Ticking a view box redraws as Plain
// only while the tables are complete.
TEST(MainWorkflow, TheDrawingAreaShowsWhatTheCommandsAskFor) {
    Document document;
    loadSampleFloor(document);
    acceptGeometry(document);
    document.memberSectionTable.setTextMatrix(3, 1, "H-100X100X17.2(kg/m)");
    highlightMemberOfRow(document, 3);
    EXPECT_EQ(document.picture.highlightedMember, 3);
    showFloor3D(document);
    EXPECT_EQ(document.picture.view, PictureRequest::View::Oblique);
    EXPECT_EQ(document.picture.highlightedMember, 0) << "a new view starts without one";

    setViewBoxes(document, true, false, false, false);
    EXPECT_EQ(document.picture.view, PictureRequest::View::Plain) << "complete tables redraw";
    // A blank support cell makes the tables incomplete, so the next box change updates the ticks
    // but leaves the Oblique view.
    document.supportTable.setTextMatrix(1, 1, "");
    showFloor3D(document);
    setViewBoxes(document, false, false, false, false);
    EXPECT_FALSE(document.view.nodes);
    EXPECT_EQ(document.picture.view, PictureRequest::View::Oblique) << "no redraw";

    // A new project leaves the drawing area Cleared.
    newProject(document);
    EXPECT_EQ(document.picture.view, PictureRequest::View::Cleared);
}

} // namespace
} // namespace kav
