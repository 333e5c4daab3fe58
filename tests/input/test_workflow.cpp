/*
 * Drives the input workflow through free functions acting on one Document: loading the sample
 * floor and accepting its geometry, resizing tables as counts change, enabling windows for each
 * structure kind, and accepting point loads. Each test runs its calls in a set order on the same
 * Document, so later checks depend on the state left by earlier steps. Cells are addressed by row
 * and column, with data in rows from 1, as the loops in the tests show.
 */
#include "input/geometry.h"
#include "input/kind_effects.h"
#include "input/loads.h"
#include "model/table_layouts.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(Geometry, SampleFloorAndAcceptingIt) {
    Document document;
    // The lock is set before loading, and the checks below show that the sample still fills every
    // table.
    document.geometryLocked = true;
    loadSampleFloor(document);
    EXPECT_EQ(document.structureKind, StructureKind::Floor);
    EXPECT_EQ(document.nodeTable.dataRows(), 12);
    EXPECT_EQ(document.nodeTable.textMatrix(5, 2), "4");
    EXPECT_EQ(document.nodeTable.textMatrix(12, 3), "9");
    EXPECT_EQ(document.memberTable.textMatrix(9, 2), "1");
    EXPECT_EQ(document.memberTable.textMatrix(9, 3), "4");
    EXPECT_EQ(document.memberTable.textMatrix(17, 3), "12");
    EXPECT_EQ(document.supportTable.textMatrix(3, 1), "10");
    EXPECT_EQ(document.supportTable.textMatrix(3, 4), "0");

    // A section is typed before accepting so that the check after acceptance can show it was
    // discarded.
    document.memberSectionTable.setTextMatrix(1, 1, "H-100X100X17.2(kg/m)");
    EXPECT_TRUE(acceptGeometry(document));
    EXPECT_EQ(document.picture.view, PictureRequest::View::Plain) << "the model is drawn";
    // The section table gets one row per member: seventeen, matching the last member row read
    // above.
    EXPECT_EQ(document.memberSectionTable.dataRows(), 17);
    EXPECT_EQ(document.memberSectionTable.textMatrix(1, 1), "") << "section choices discarded";
    EXPECT_EQ(document.memberSectionTable.textMatrix(17, 0), "17");

    // An empty support count makes acceptance fail; the picture is cleared and the section table
    // is emptied again.
    document.supportCount = "";
    EXPECT_FALSE(acceptGeometry(document));
    EXPECT_EQ(document.picture.view, PictureRequest::View::Cleared);
    EXPECT_EQ(document.memberSectionTable.dataRows(), 0);
}

TEST(Geometry, CountChangesKeepTypedRows) {
    Document document;
    document.nodeCount = "abc";
    document.memberCount = "0";
    document.supportCount = "0.0";
    // Per the expectation below, "abc" and "0.0" are emptied while "0" stays.
    clearGeometryCountsIfNotNumbers(document);
    EXPECT_EQ(document.nodeCount + "|" + document.memberCount + "|" + document.supportCount, "|0|");
    document.nodeCount = "4";
    applyGeometryCountLayouts(document);
    // A cell is typed in row 4 so that growing to six rows can be shown to keep it.
    document.nodeTable.setTextMatrix(4, 1, "4");
    document.nodeCount = "6";
    applyGeometryCountLayouts(document);
    EXPECT_EQ(document.nodeTable.dataRows(), 6);
    EXPECT_EQ(document.nodeTable.textMatrix(4, 1), "4");
    prepareTablesForGenerator(document);
    // After preparing for the generator, the member table counts 1000 rows in all, as rows()
    // returns rather than dataRows().
    EXPECT_EQ(document.memberTable.rows(), 1000);
}

TEST(KindEffects, EachKindEnablesItsWindows) {
    Document document;
    document.structureKind = StructureKind::Truss;
    KindEffects truss = kindEffects(document);
    EXPECT_TRUE(truss.trussGenerators && truss.pointLoads);
    EXPECT_FALSE(truss.portal || truss.floor || truss.bracing || truss.uniformLoads ||
                 truss.floorViews);

    // Rows 1 to 3 of column 7 are filled, which counts as complete results and turns on bracing
    // for a truss.
    document.memberForceTable.setRows(4);
    for (int row = 1; row < 4; ++row) {
        document.memberForceTable.setTextMatrix(row, 7, "0.0000E+00");
    }
    EXPECT_TRUE(kindEffects(document).bracing) << "a truss with complete results";

    document.structureKind = StructureKind::Frame;
    KindEffects frame = kindEffects(document);
    EXPECT_TRUE(frame.portal && frame.pointLoads && !frame.uniformLoads && !frame.bracing);

    document.structureKind = StructureKind::Floor;
    KindEffects floor = kindEffects(document);
    EXPECT_TRUE(floor.floor && floor.uniformLoads && floor.floorViews && !floor.pointLoads);
}

TEST(Loads, CountsNotAboveZeroAreEmptied) {
    Document document;
    document.pointLoadCount = "0";
    applyPointLoadCount(document);
    EXPECT_EQ(document.pointLoadCount, "");
    // Even after the count is emptied, the table still holds 49 data rows.
    EXPECT_EQ(document.pointLoadTable.dataRows(), 49);
    document.pointLoadTable.setTextMatrix(2, 1, "kept");
    document.pointLoadCount = "3";
    applyPointLoadCount(document);
    EXPECT_EQ(document.pointLoadTable.dataRows(), 3);
    EXPECT_EQ(document.pointLoadTable.textMatrix(2, 1), "kept");
    // Only one cell of the three rows is filled, so the forces are refused and the loads view
    // stays off.
    EXPECT_FALSE(acceptForces(document));
    EXPECT_FALSE(document.view.loads);
    for (int row = 1; row <= 3; ++row) {
        for (int col = 1; col <= 3; ++col) {
            document.pointLoadTable.setTextMatrix(row, col, "1");
        }
    }
    EXPECT_TRUE(acceptForces(document));
    EXPECT_TRUE(document.view.loads);
}

} // namespace
} // namespace kav
