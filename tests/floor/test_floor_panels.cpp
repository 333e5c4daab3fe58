/*
 * Checks the floor panel helpers. equivalentEdgeLoads turns a panel's area load into line loads on
 * its X and Y edges. FloorFraming, built from a document's node and member tables, recognises four
 * nodes as an axis-parallel rectangle and finds the member joining two nodes. Each rule and each
 * refusal is one row of a case table.
 */
#include "floor/floor_panels.h"

#include "floor_fixture.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

// The two-way rows put w s / 3 on the short edges and w s / 6 (3 - (s / L)^2) on the long ones.
// With s = 4 and L = 6 that is 660 · 4 / 3 = 880 and 440 · (3 - 0.444) = 1124.444. The one-way
// rows load one pair only: 660 · 6 / 2 = 1980 and 660 · 4 / 2 = 1320.
TEST(EquivalentEdgeLoads, FollowTheOneWayAndTwoWayRules) {
    struct Case {
        const char* name;
        double w, lx, ly;
        int ways;
        bool spanAlongY;
        double alongY, alongX;
    };
    const Case cases[] = {
        // The 6 m by 4 m panel under 660 kg/m^2.
        {"one-way along X", 660, 6, 4, 1, false, 1980, 0},
        {"one-way along Y", 660, 6, 4, 1, true, 0, 1320},
        {"two-way, long along X", 660, 6, 4, 2, false, 880, 1124.444},
        {"two-way, long along Y", 660, 4, 6, 2, false, 1124.444, 880},
        {"two-way ignores the direction", 660, 6, 4, 2, true, 880, 1124.444},
        {"square two-way: w L / 3 on all four", 600, 5, 5, 2, false, 1000, 1000},
        {"three ways is no rule", 660, 6, 4, 3, false, 0, 0},
        {"no way is no rule", 660, 6, 4, 0, false, 0, 0},
        {"a panel without area", 660, 6, 0, 2, false, 0, 0},
    };
    for (const Case& c : cases) {
        const PanelEdgeLoads loads = equivalentEdgeLoads(c.w, c.lx, c.ly, c.ways, c.spanAlongY);
        EXPECT_NEAR(loads.alongY, c.alongY, 0.001) << c.name;
        EXPECT_NEAR(loads.alongX, c.alongX, 0.001) << c.name;
    }
}

/// Nodes 1 (0,0), 2 (6,0), 3 (6,4), 4 (0,4), 5 (3,-2), 6 (9,2), 7 (3,6); members of the
/// rectangle's four sides, the left one listed twice and the top one reversed.
Document rectangleAndDiamond() {
    return testing::floorModel(
        {{"1", "0", "0"},
         {"2", "6", "0"},
         {"3", "6", "4"},
         {"4", "0", "4"},
         {"5", "3", "-2"},
         {"6", "9", "2"},
         {"7", "3", "6"}},
        {{"11", "1", "2"}, {"12", "2", "3"}, {"13", "4", "3"}, {"14", "4", "1"}, {"15", "1", "4"}},
        {{"1"}});
}

// All three corner orders must yield the same corner names and sizes, with lx the X side and ly
// the Y side.
TEST(FloorFraming, NamesTheCornersOfARectangleGivenInAnyOrder) {
    const Document document = rectangleAndDiamond();
    const FloorFraming framing(document.nodeTable, document.memberTable);
    for (const std::array<int, 4>& corners :
         {std::array<int, 4>{1, 2, 3, 4}, {3, 1, 4, 2}, std::array<int, 4>{4, 3, 2, 1}}) {
        std::optional<PanelShape> shape = framing.panelShape(corners);
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->bottomLeft, 1);
        EXPECT_EQ(shape->topLeft, 4);
        EXPECT_EQ(shape->topRight, 3);
        EXPECT_EQ(shape->bottomRight, 2);
        EXPECT_DOUBLE_EQ(shape->lx, 6.0);
        EXPECT_DOUBLE_EQ(shape->ly, 4.0);
    }
    // The first member joining an edge's corners, in either order.
    EXPECT_EQ(framing.memberJoining(1, 4), 14);
    EXPECT_EQ(framing.memberJoining(3, 4), 13);
    EXPECT_EQ(framing.memberJoining(1, 3), std::nullopt);
}

TEST(FloorFraming, RefusesWhatIsNoAxisParallelRectangle) {
    const Document document = rectangleAndDiamond();
    const FloorFraming framing(document.nodeTable, document.memberTable);
    const std::array<int, 4> refused[] = {
        {1, 5, 6, 7}, // a rotated square
        {1, 2, 6, 4}, // one corner off the rectangle
        {1, 1, 3, 3}, // two nodes on each of two corners, none on the others
        {1, 2, 2, 1}, // no area
    };
    // The four corner numbers are streamed on failure so the refused row can be told apart.
    for (const auto& corners : refused) {
        EXPECT_FALSE(framing.panelShape(corners))
            << corners[0] << corners[1] << corners[2] << corners[3];
    }
}

} // namespace
} // namespace kav
