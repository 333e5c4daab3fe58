#include "drawing_test_model.h"

#include "graphics/model_drawing.h"
#include "model/table_operations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kav {
namespace {

using testing::colourSequence;
using testing::exampleTruss;
using testing::fillTable;
using testing::primitivesOf;

void expectPoint(ViewPoint actual, ViewPoint expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6) << what;
}

TEST(DrawModel, MembersOnlyWhenNoBoxIsTicked) {
    Drawing drawing = DrawModel(exampleTruss());
    EXPECT_EQ(drawing.background, Black);
    EXPECT_NEAR(drawing.region.left, -0.3, 1e-9);
    EXPECT_NEAR(drawing.region.top, 3.05, 1e-9);
    EXPECT_EQ(colourSequence(drawing), "L15 L15 L15");
    auto lines = primitivesOf<DrawnLine>(drawing);
    expectPoint(lines[1].from, {0, 0}, "member 2 from node 1");
    expectPoint(lines[1].to, {2, 1.5}, "member 2 to node 3");
    expectPoint(lines[2].from, {2, 1.5}, "member 3 from node 3");
    expectPoint(lines[2].to, {4, 0}, "member 3 to node 2");
}

TEST(DrawModel, EveryItemInItsOrderAndColour) {
    Document document = exampleTruss();
    document.view = {true, true, true, true, false};
    Drawing drawing = DrawModelHighlight(document, 2);
    // Members; the pin (box, X bar, Y bar) and the roller (box, Y bar); node numbers; the red
    // member 2; member numbers; the load's shaft, two barbs and value.
    EXPECT_EQ(colourSequence(drawing), "L15 L15 L15 "
                                       "B13 L13 L13 B13 L13 "
                                       "T10 T10 T10 "
                                       "W12 "
                                       "T14 T14 T14 "
                                       "L11 L11 L11 T11");
    auto texts = primitivesOf<DrawnText>(drawing);
    EXPECT_EQ(texts[2].text, "3");
    expectPoint(texts[2].at, {2, 1.5}, "node 3's number at the node");
    EXPECT_EQ(texts[4].text, "2");
    expectPoint(texts[4].at, {1, 0.75}, "member 2's number at its middle");
    auto highlight = primitivesOf<DrawnLine>(drawing)[6];
    EXPECT_EQ(highlight.width, 2);
    expectPoint(highlight.to, {2, 1.5}, "the highlight lies over member 2");
}

TEST(DrawModel, SupportsFollowTheirRestraints) {
    struct Case {
        const char* codes[3];
        const char* sequence;
    };
    const Case cases[] = {
        {{"1", "1", "1"}, "F13 L13 L13"},
        {{"1", "0", "0"}, "B13 L13"},
        {{"0", "1", "0"}, "B13 L13"},
        {{"0", "0", "0"}, "B13"},
    };
    for (const Case& row : cases) {
        Document document = exampleTruss();
        document.view.supports = true;
        fillTable(document.supportTable, {{"2", row.codes[0], row.codes[1], row.codes[2]}});
        Drawing drawing = DrawModel(document);
        EXPECT_EQ(colourSequence(drawing), std::string("L15 L15 L15 ") + row.sequence)
            << row.codes[0] << row.codes[1] << row.codes[2];
    }

    // A pin at node 2 (4, 0): a square of 2 % of the 4.6 m view, the X bar 0.8 of its width to
    // the right, the Y bar 0.8 of its height below.
    Document document = exampleTruss();
    document.view.supports = true;
    fillTable(document.supportTable, {{"2", "1", "1", "0"}});
    Drawing drawing = DrawModel(document);
    double size = 0.02 * 4.6;
    auto box = primitivesOf<DrawnBox>(drawing).at(0);
    expectPoint(box.corner, {4 - size / 2, -size / 2}, "square");
    expectPoint(box.oppositeCorner, {4 + size / 2, size / 2}, "square");
    auto bars = primitivesOf<DrawnLine>(drawing);
    expectPoint(bars[3].from, {4 + 0.8 * size, -size / 2}, "X bar");
    expectPoint(bars[3].to, {4 + 0.8 * size, size / 2}, "X bar");
    expectPoint(bars[4].from, {4 - size / 2, -0.8 * size}, "Y bar");
    expectPoint(bars[4].to, {4 + size / 2, -0.8 * size}, "Y bar");
}

TEST(DrawModel, DownwardLoadOf500IsOneArrowWithItsValueAboveTheNode) {
    Document document = exampleTruss();
    document.view.loads = true;
    fillTable(document.pointLoadTable, {{"3", "0", "-500"}});
    auto lines = primitivesOf<DrawnLine>(DrawModel(document));
    auto texts = primitivesOf<DrawnText>(DrawModel(document));
    ASSERT_EQ(lines.size(), 6u);
    ASSERT_EQ(texts.size(), 1u);
    double head = 0.02 * 4.6;
    expectPoint(lines[3].from, {2, 1.5}, "the tip touches the node");
    expectPoint(lines[3].to, {2, 1.5 + 3 * head}, "the tail three heads above");
    expectPoint(lines[4].to, {2 + head / 2, 1.5 + head}, "barb");
    expectPoint(lines[5].to, {2 - head / 2, 1.5 + head}, "barb");
    EXPECT_EQ(texts[0].text, "-500");
    expectPoint(texts[0].at, {2, 1.5 + 3 * head}, "the value starts at the tail");
    EXPECT_EQ(texts[0].colour, LightCyan);
}

TEST(DrawModel, ArrowsPointTheWayOfTheForceWithTheTailThreeHeadsBack) {
    // The 4.6 m view of the example truss: heads 0.092 m long and wide; node 3 at (2, 1.5).
    struct Case {
        const char* fx;
        const char* fy;
        ViewPoint tail;
        ViewPoint barbA; ///< the barb ends, one head behind the tip, half a head aside
        ViewPoint barbB;
    };
    const double h = 0.092;
    const Case cases[] = {
        {"250", "0", {2 - 3 * h, 1.5}, {2 - h, 1.5 + h / 2}, {2 - h, 1.5 - h / 2}},
        {"-250", "0", {2 + 3 * h, 1.5}, {2 + h, 1.5 - h / 2}, {2 + h, 1.5 + h / 2}},
        {"0", "300", {2, 1.5 - 3 * h}, {2 - h / 2, 1.5 - h}, {2 + h / 2, 1.5 - h}},
    };
    for (const Case& row : cases) {
        Document document = exampleTruss();
        document.view.loads = true;
        fillTable(document.pointLoadTable, {{"3", row.fx, row.fy}});
        Drawing drawing = DrawModel(document);
        auto lines = primitivesOf<DrawnLine>(drawing);
        ASSERT_EQ(lines.size(), 6u) << row.fx << row.fy;
        for (std::size_t index : {3u, 4u, 5u}) {
            expectPoint(lines[index].from, {2, 1.5}, "every line leaves the tip at the node");
        }
        expectPoint(lines[3].to, row.tail, "shaft");
        expectPoint(lines[4].to, row.barbA, "barb");
        expectPoint(lines[5].to, row.barbB, "barb");
        expectPoint(primitivesOf<DrawnText>(drawing).at(0).at, row.tail, "value at the tail");
    }
}

TEST(DrawModel, LoadsNeedTheBoxAndACompleteTable) {
    Document document = exampleTruss();
    fillTable(document.pointLoadTable, {{"3", "250", "-1000"}, {"1", "10", ""}});
    EXPECT_EQ(colourSequence(DrawModel(document)), "L15 L15 L15") << "box clear";
    document.view.loads = true;
    EXPECT_EQ(colourSequence(DrawModel(document)), "L15 L15 L15") << "one row incomplete";
    document.pointLoadTable.setTextMatrix(2, 3, "0");
    // Node 3 gets a right and a down arrow, node 1 a right arrow.
    auto texts = primitivesOf<DrawnText>(DrawModel(document));
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "250");
    EXPECT_LT(texts[0].at.x, 2.0) << "a push to the right starts left of the node";
    EXPECT_EQ(texts[1].text, "-1000");
    EXPECT_EQ(texts[2].text, "10");
}

TEST(DrawModel, MembersAndLoadsOfUnlistedNodesAreLeftOut) {
    Document document = exampleTruss();
    document.view = {true, true, true, true, false};
    fillTable(document.nodeTable, {{"1", "0", "0"}, {"2", "4", "0"}, {"1", "9", "9"}});
    // Member 2 runs to node 3, which is no longer listed; so does the load.
    document.memberTable.setTextMatrix(3, 3, "");
    Drawing drawing = DrawModel(document);
    auto lines = primitivesOf<DrawnLine>(drawing);
    EXPECT_EQ(colourSequence(drawing), "L15 B13 L13 L13 B13 L13 T10 T10 T14");
    EXPECT_EQ(primitivesOf<DrawnText>(drawing)[0].text, "1");
    // The upper of two rows of node 1 counts, as NodeX reads it.
    expectPoint(lines[0].from, {NodeX(document.nodeTable, 1), NodeY(document.nodeTable, 1)},
                "node 1");
}

TEST(DrawModel3D, TrussesAreSeenInElevationWithGreyNumbersAndAWideHighlight) {
    Document document = exampleTruss();
    document.view.members = true;
    Drawing plain = DrawModelHighlight(document, 1);
    Drawing oblique = DrawModel3D(document, 1);
    EXPECT_EQ(colourSequence(oblique), "L15 L15 L15 W12 T8 T8 T8");
    EXPECT_EQ(primitivesOf<DrawnLine>(oblique)[3].width, 4);
    EXPECT_NEAR(oblique.region.left, plain.region.left, 1e-9);
    EXPECT_NEAR(oblique.region.top, plain.region.top, 1e-9);
}

TEST(DrawModel3D, FloorsAreProjectedObliquely) {
    ProjectionAngles floor = viewAngles(StructureKind::Floor);
    ViewPoint alongX = project({1, 0}, floor);
    EXPECT_NEAR(alongX.x, 0.75 - 0.25 * std::sqrt(0.75), 1e-12);
    EXPECT_NEAR(alongX.y, 0.25, 1e-12);
    ViewPoint alongY = project({0, 1}, floor);
    EXPECT_NEAR(alongY.x, -0.25 * std::sqrt(3.0) - 0.75 * 0.5, 1e-12);
    EXPECT_NEAR(alongY.y, 0.5 * std::sqrt(0.75), 1e-12);

    Document document;
    document.structureKind = StructureKind::Floor;
    fillTable(document.nodeTable, {{"1", "0", "0"}, {"2", "4", "0"}, {"3", "0", "3"}});
    fillTable(document.memberTable, {{"1", "1", "2"}, {"2", "1", "3"}});
    fillTable(document.uniformLoadTable, {{"2", "-300"}, {"1", ""}});
    Drawing drawing = DrawModel3D(document);
    auto lines = primitivesOf<DrawnLine>(drawing);
    expectPoint(lines[0].to, project({4, 0}, floor), "node 2 projected");
    expectPoint(lines[1].to, project({0, 3}, floor), "node 3 projected");
    EXPECT_EQ(colourSequence(drawing), "L15 L15") << "uniform loads need the box";

    document.view.loads = true;
    drawing = DrawModel3D(document);
    // Member 2's load: the copied line, six ties, twelve barbs and the value; the row without
    // a value draws nothing.
    EXPECT_EQ(primitivesOf<DrawnLine>(drawing).size(), 2u + 1 + 6 + 12);
    EXPECT_EQ(primitivesOf<DrawnText>(drawing).at(0).text, "-300");
    EXPECT_EQ(colourSequence(DrawModel(document)), "L15 L15") << "the plain view has none";
}

TEST(DrawFloorPlan, BlackMembersBlueNodesRedMembersOnWhiteWhateverTheBoxes) {
    Document document = exampleTruss();
    document.view = {false, false, true, true, false};
    Drawing drawing = DrawFloorPlan(document);
    EXPECT_EQ(drawing.background, White);
    EXPECT_EQ(colourSequence(drawing), "L0 L0 L0 T9 T9 T9 T4 T4 T4");
}

} // namespace
} // namespace kav
