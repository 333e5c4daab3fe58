#include "input/geometry.h"
#include "model/table_layouts.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(Geometry, SampleFloorAndAcceptingIt) {
    Document document;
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

    document.memberSectionTable.setTextMatrix(1, 1, "H-100X100X17.2(kg/m)");
    EXPECT_TRUE(acceptGeometry(document));
    EXPECT_EQ(document.picture.view, PictureRequest::View::Plain) << "the model is drawn";
    EXPECT_EQ(document.memberSectionTable.dataRows(), 17);
    EXPECT_EQ(document.memberSectionTable.textMatrix(1, 1), "") << "section choices discarded";
    EXPECT_EQ(document.memberSectionTable.textMatrix(17, 0), "17");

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
    clearGeometryCountsIfNotNumbers(document);
    EXPECT_EQ(document.nodeCount + "|" + document.memberCount + "|" + document.supportCount, "|0|");
    document.nodeCount = "4";
    applyGeometryCountLayouts(document);
    document.nodeTable.setTextMatrix(4, 1, "4");
    document.nodeCount = "6";
    applyGeometryCountLayouts(document);
    EXPECT_EQ(document.nodeTable.dataRows(), 6);
    EXPECT_EQ(document.nodeTable.textMatrix(4, 1), "4");
    prepareTablesForGenerator(document);
    EXPECT_EQ(document.memberTable.rows(), 1000);
}

} // namespace
} // namespace kav
