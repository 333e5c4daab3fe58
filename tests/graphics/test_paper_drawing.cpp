// Pictures for paper: dark on white, the view closed in on the structure, the legend in words.

#include "graphics/paper_drawing.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(PaperPicture, DarkOnWhiteAroundTheStructureWithTheLegendInWords) {
    // A screen picture as the result pictures make it: a title and a legend of two swatches
    // above a flat 10 m structure, all in a square region.
    Drawing screen;
    screen.region = {-1, -6, 11, 6};
    screen.text({-0.8, 5.8}, "Utilisation", White);
    screen.box({-0.8, 5.0}, {-0.5, 5.3}, LightGreen, true);
    screen.text({-0.4, 5.3}, "below 0.70", LightGrey);
    screen.box({-0.8, 4.4}, {-0.5, 4.7}, Yellow, true);
    screen.text({-0.4, 4.7}, "0.70 to 1.00", LightGrey);
    screen.legendPrimitives = screen.primitives.size();
    screen.line({0, 0}, {10, 0}, White);
    screen.line({0, 0}, {5, 1}, LightGreen, 3);
    screen.text({5, 0.5}, "0.42", Yellow);

    const PaperPicture paper = paperPicture(screen);
    EXPECT_EQ(paper.key, "green below 0.70; olive 0.70 to 1.00");
    EXPECT_EQ(paper.drawing.background, White);
    ASSERT_EQ(paper.drawing.primitives.size(), 3u) << "the legend is said, not drawn";
    EXPECT_EQ(std::get<DrawnLine>(paper.drawing.primitives[0]).colour, Black);
    EXPECT_EQ(std::get<DrawnLine>(paper.drawing.primitives[1]).colour, Green);
    EXPECT_EQ(std::get<DrawnText>(paper.drawing.primitives[2]).colour, Brown);
    // 10 m wide with 6 % of it around; 1 m high, widened to a quarter of the width.
    const ViewRegion& region = paper.drawing.region;
    EXPECT_DOUBLE_EQ(region.left, -0.6);
    EXPECT_DOUBLE_EQ(region.right, 10.6);
    EXPECT_NEAR(region.height(), 0.25 * 11.2, 1e-9);
    EXPECT_NEAR((region.top + region.bottom) / 2, 0.5, 1e-9);
}

TEST(PaperPicture, EveryColourPrintsAndAPaperColourStaysItself) {
    for (int colour = 0; colour < 16; ++colour) {
        SCOPED_TRACE(colour);
        const int paper = paperColour(colour);
        EXPECT_NE(paper, White);
        EXPECT_NE(paper, Yellow);
        EXPECT_NE(paper, LightGreen);
        EXPECT_EQ(paperColour(paper), paper);
    }
}

} // namespace
} // namespace kav
