#include "drawing_test_model.h"

#include "graphics/floor_load_marks.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using testing::fillTable;

/// Two bays of 4 m by one of 3 m: nodes 1 2 3 along y = 0 and 4 5 6 along y = 3; the beams
/// along X are members 1 to 4, those along Y 5 to 7. A one-way panel at 0, one at 90, a
/// two-way panel, an incomplete panel and a wall on member 3.
Document loadedFloor() {
    Document document;
    document.structureKind = StructureKind::Floor;
    fillTable(document.nodeTable, {{"1", "0", "0"},
                                   {"2", "4", "0"},
                                   {"3", "8", "0"},
                                   {"4", "0", "3"},
                                   {"5", "4", "3"},
                                   {"6", "8", "3"}});
    fillTable(document.memberTable, {{"1", "1", "2"},
                                     {"2", "2", "3"},
                                     {"3", "4", "5"},
                                     {"4", "5", "6"},
                                     {"5", "1", "4"},
                                     {"6", "2", "5"},
                                     {"7", "3", "6"}});
    fillTable(document.floorLoadTable, {{"1", "2", "5", "4", "360", "150", "1", "0"},
                                        {"2", "3", "6", "5", "360", "200", "1", "90"},
                                        {"1", "2", "5", "4", "100", "50", "2", ""},
                                        {"1", "2", "5", "", "100", "50", "2", ""}});
    fillTable(document.wallLoadTable, {{"3", "500", "3"}, {"4", "0", "3"}});
    return document;
}

template <typename Kind>
std::vector<Kind> primitivesOf(const Drawing& drawing) {
    std::vector<Kind> found;
    for (const Primitive& primitive : drawing.primitives) {
        if (const Kind* item = std::get_if<Kind>(&primitive)) {
            found.push_back(*item);
        }
    }
    return found;
}

TEST(FloorLoadMarks, PanelsAreMarkedByTheirSpanAndWallsLieUnderTheBeams) {
    const Drawing drawing = DrawFloorLoading(loadedFloor());
    EXPECT_EQ(drawing.background, White);
    EXPECT_EQ(primitivesOf<DrawnCircle>(drawing).size(), 1u) << "the two-way panel";
    const std::vector<DrawnBox> boxes = primitivesOf<DrawnBox>(drawing);
    ASSERT_EQ(boxes.size(), 2u) << "the one-way panels; the incomplete one has no mark";
    EXPECT_NEAR((boxes[0].corner.x + boxes[0].oppositeCorner.x) / 2, 2.0, 1e-9);
    EXPECT_NEAR((boxes[1].corner.y + boxes[1].oppositeCorner.y) / 2, 1.5, 1e-9);

    int redTexts = 0;
    for (const DrawnText& text : primitivesOf<DrawnText>(drawing)) {
        redTexts += text.colour == Red && (text.text == "360" || text.text == "200") ? 1 : 0;
    }
    EXPECT_EQ(redTexts, 3) << "DL 360 twice, LL 200 once";

    const std::vector<DrawnLine> lines = primitivesOf<DrawnLine>(drawing);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().width, 5) << "the wall is drawn first, under member 3";
    EXPECT_EQ(lines.front().colour, Grey);
    EXPECT_NEAR(lines.front().from.y, 3.0, 1e-9);
    int walls = 0;
    for (const DrawnLine& line : lines) {
        walls += line.width == 5 ? 1 : 0;
    }
    EXPECT_EQ(walls, 1) << "a wall of no weight is not drawn";
}

} // namespace
} // namespace kav
