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

} // namespace
} // namespace kav
