#include "drawing_test_model.h"

#include "graphics/uniform_load_marks.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using testing::fillTable;
using testing::primitivesOf;

TEST(UniformLoadMarks, ValuesHangBetweenTheMemberAndTheCopiedLine) {
    // In a 10 m view: copies 0.4 m away, barbs 0.15 m long and 0.15 m wide.
    struct Case {
        const char* load;
        double copyY; ///< where the six division points are copied to
        double barbY; ///< where the barbs of the arrowheads end; none for 0
        double textTop;
        std::size_t lines; ///< copied line, six ties and twelve barbs
    };
    const Case cases[] = {
        {"-200", 0.4, 0.15, 0.4, 19},
        {"300", -0.4, -0.15, 0.0, 19},
        {"0", 0.0, 0.0, 0.4, 7},
    };
    std::vector<MemberLine> members = {{7, {0, 0}, {5, 0}}};
    for (const Case& row : cases) {
        Drawing drawing;
        drawing.region = {0, 0, 10, 10};
        GridTable loads(1, 3);
        fillTable(loads, {{"7", row.load}});
        drawUniformLoads(drawing, loads, members);
        auto lines = primitivesOf<DrawnLine>(drawing);
        ASSERT_EQ(lines.size(), row.lines) << row.load;
        EXPECT_NEAR(lines[0].from.y, row.copyY, 1e-9) << row.load;
        EXPECT_NEAR(lines[0].to.x, 5.0, 1e-9) << row.load;
        // The fourth division point, at x 3: its tie and, for a load, its two barbs.
        const DrawnLine& tie = lines[row.lines == 19 ? 1 + 3 * 3 : 1 + 3];
        EXPECT_NEAR(tie.from.x, 3.0, 1e-9) << row.load;
        EXPECT_NEAR(tie.from.y, 0.0, 1e-9) << row.load;
        EXPECT_NEAR(tie.to.y, row.copyY, 1e-9) << row.load;
        if (row.lines == 19) {
            const DrawnLine& barb = lines[2 + 3 * 3];
            EXPECT_NEAR(barb.to.x, 3.0 - 0.075, 1e-9) << row.load;
            EXPECT_NEAR(barb.to.y, row.barbY, 1e-9) << row.load;
        }
        auto texts = primitivesOf<DrawnText>(drawing);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, row.load);
        EXPECT_EQ(texts[0].anchor, TextAnchor::TopCentre);
        EXPECT_NEAR(texts[0].at.x, 2.5, 1e-9) << row.load;
        EXPECT_NEAR(texts[0].at.y, row.textTop, 1e-9) << row.load;
        EXPECT_EQ(lines[0].colour, LightGreen);
    }
}

TEST(UniformLoadMarks, BesideTheMemberInPlanSquareToIt) {
    // In plan, 10 m view: a member along Y has its marks 0.4 m towards -X, its barbs pointing
    // back at it; one along -X (drawn right to left) still has them towards +Y.
    struct Case {
        const char* what;
        MemberLine member;
        ViewPoint copyFrom; ///< the copied line's first end
        ViewPoint barbEnd;  ///< the first barb at the first division point
        ViewPoint textAt;
    };
    const Case cases[] = {
        {"along Y", {7, {0, 0}, {0, 5}}, {-0.4, 0}, {-0.15, -0.075}, {-0.4, 2.5}},
        {"along -X", {7, {5, 0}, {0, 0}}, {5, 0.4}, {5 - 0.075, 0.15}, {2.5, 0.4}},
    };
    for (const Case& row : cases) {
        Drawing drawing;
        drawing.region = {0, 0, 10, 10};
        GridTable loads(1, 3);
        fillTable(loads, {{"7", "-200"}});
        drawUniformLoads(drawing, loads, {row.member}, UniformLoadSide::Beside);
        auto lines = primitivesOf<DrawnLine>(drawing);
        ASSERT_EQ(lines.size(), 19u) << row.what;
        EXPECT_NEAR(lines[0].from.x, row.copyFrom.x, 1e-9) << row.what;
        EXPECT_NEAR(lines[0].from.y, row.copyFrom.y, 1e-9) << row.what;
        EXPECT_NEAR(lines[2].to.x, row.barbEnd.x, 1e-9) << row.what;
        EXPECT_NEAR(lines[2].to.y, row.barbEnd.y, 1e-9) << row.what;
        auto texts = primitivesOf<DrawnText>(drawing);
        ASSERT_EQ(texts.size(), 1u) << row.what;
        EXPECT_NEAR(texts[0].at.x, row.textAt.x, 1e-9) << row.what;
        EXPECT_NEAR(texts[0].at.y, row.textAt.y, 1e-9) << row.what;
    }
}

} // namespace
} // namespace kav
