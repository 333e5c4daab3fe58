#include "graphics/drawing.h"

#include <gtest/gtest.h>

#include <vector>

namespace kav {
namespace {

TEST(ViewRegion, SquaredWithMarginsAndTheXSpanInWholeMetres) {
    struct Case {
        const char* name;
        std::vector<ViewPoint> points;
        ViewRegion expected;
    };
    const Case cases[] = {
        // One horizontal line: the Y span is widened to the X span.
        {"horizontal line", {{0, 0}, {10, 0}}, {-0.75, -5.75, 10.75, 5.75}},
        // Y is not rounded: 1.5 stays 1.5 and is widened by 1.25 on each side.
        {"Y span kept", {{0, 0}, {4, 0}, {2, 1.5}}, {-0.3, -1.55, 4.3, 3.05}},
        // X span 2.5 counts as 2 (halves to even), so X is widened by 0.5 to the Y span 3.
        {"X span rounded", {{0, 0}, {2.5, 3}}, {-0.725, -0.225, 3.225, 3.225}},
        // 3.6 - 0.1 in single precision is 3.5, which rounds to 4, not 3.
        {"X span of singles", {{0.1f, 0}, {3.6f, 0}}, {0.1f - 0.3, -2.3, 3.6f + 0.3, 2.3}},
        {"vertical line", {{1, 0}, {1, 6}}, {-2.45, -0.45, 4.45, 6.45}},
        {"one point", {{2, 3}}, {1.425, 2.425, 2.575, 3.575}},
        {"no points", {}, {0, 0, 1, 1}},
    };
    for (const Case& row : cases) {
        ViewRegion region = viewRegionAround(row.points);
        EXPECT_NEAR(region.left, row.expected.left, 1e-9) << row.name;
        EXPECT_NEAR(region.bottom, row.expected.bottom, 1e-9) << row.name;
        EXPECT_NEAR(region.right, row.expected.right, 1e-9) << row.name;
        EXPECT_NEAR(region.top, row.expected.top, 1e-9) << row.name;
    }
}

TEST(Palette, SixteenColoursWithTheNamedOnes) {
    EXPECT_EQ(paletteRgb(White).red, 255);
    Rgb lightMagenta = paletteRgb(LightMagenta);
    EXPECT_EQ(lightMagenta.red, 255);
    EXPECT_EQ(lightMagenta.green, 0);
    EXPECT_EQ(lightMagenta.blue, 255);
    EXPECT_EQ(paletteRgb(Grey).green, 128);
    EXPECT_EQ(paletteRgb(LightRed).red, 255);
    EXPECT_EQ(paletteRgb(Red).red, 128);
    EXPECT_EQ(paletteRgb(LightBlue).blue, 255);
}

} // namespace
} // namespace kav
