#include "graphics/view_transform.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(ViewTransform, OneScaleCentredWithYDownwards) {
    // A square region in a wide picture: the scale of the height, centred across.
    ViewTransform transform({0, 0, 10, 10}, 300, 100);
    EXPECT_DOUBLE_EQ(transform.scale(), 10.0);
    EXPECT_DOUBLE_EQ(transform.pixelX(0), 100.0);
    EXPECT_DOUBLE_EQ(transform.pixelX(10), 200.0);
    EXPECT_DOUBLE_EQ(transform.pixelY(10), 0.0);
    EXPECT_DOUBLE_EQ(transform.pixelY(0), 100.0);
}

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
