#include "graphics/drawing.h"
#include "graphics/view_transform.h"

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

TEST(ViewTransform, OneScaleCentredWithYDownwards) {
    // A square region in a wide picture: the scale of the height, centred across.
    ViewTransform transform({0, 0, 10, 10}, 300, 100);
    EXPECT_DOUBLE_EQ(transform.scale(), 10.0);
    EXPECT_DOUBLE_EQ(transform.pixelX(0), 100.0);
    EXPECT_DOUBLE_EQ(transform.pixelX(10), 200.0);
    EXPECT_DOUBLE_EQ(transform.pixelY(10), 0.0);
    EXPECT_DOUBLE_EQ(transform.pixelY(0), 100.0);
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

namespace kav {
namespace {

TEST(ViewZoom, ZoomingKeepsThePointUnderTheCursorAndPanningMovesTheRegion) {
    const ViewRegion region{0.0, 0.0, 12.0, 6.0};
    const ViewPoint cursor{3.0, 2.0};
    const ViewRegion closer = zoomedAbout(region, cursor, 2.0);
    EXPECT_DOUBLE_EQ(closer.width(), 6.0);
    EXPECT_DOUBLE_EQ(closer.height(), 3.0);
    // The cursor keeps its place: a quarter across, a third up, before and after.
    EXPECT_DOUBLE_EQ((cursor.x - closer.left) / closer.width(), 0.25);
    EXPECT_DOUBLE_EQ((cursor.y - closer.bottom) / closer.height(), 1.0 / 3.0);

    const ViewTransform transform(closer, 600.0, 300.0);
    const ViewPoint under = transform.viewPoint(transform.pixelX(4.5), transform.pixelY(2.5));
    EXPECT_NEAR(under.x, 4.5, 1e-12);
    EXPECT_NEAR(under.y, 2.5, 1e-12);

    const ViewRegion moved = shifted(closer, -1.0, 0.5);
    EXPECT_DOUBLE_EQ(moved.left, closer.left - 1.0);
    EXPECT_DOUBLE_EQ(moved.top, closer.top + 0.5);
}

} // namespace
} // namespace kav
