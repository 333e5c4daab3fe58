#include "graphics/drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kav {

Rgb paletteRgb(int colour) {
    static constexpr std::array<Rgb, 16> palette = {{
        {0, 0, 0},
        {0, 0, 128},
        {0, 128, 0},
        {0, 128, 128},
        {128, 0, 0},
        {128, 0, 128},
        {128, 128, 0},
        {192, 192, 192},
        {128, 128, 128},
        {0, 0, 255},
        {0, 255, 0},
        {0, 255, 255},
        {255, 0, 0},
        {255, 0, 255},
        {255, 255, 0},
        {255, 255, 255},
    }};
    return palette[static_cast<std::size_t>(((colour % 16) + 16) % 16)];
}

ViewRegion viewRegionAround(std::span<const ViewPoint> points) {
    if (points.empty()) {
        return {};
    }
    ViewRegion region{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const ViewPoint& point : points) {
        region.left = std::min(region.left, point.x);
        region.right = std::max(region.right, point.x);
        region.bottom = std::min(region.bottom, point.y);
        region.top = std::max(region.top, point.y);
    }
    // The X span counts in whole metres (the default rounding mode rounds halves to even).
    // It is a single like the coordinates, so that 3.6 - 0.1 is the 3.5 typed and rounds to 4.
    double spanX = std::nearbyint(static_cast<float>(region.width()));
    double spanY = region.height();
    double span = std::max(spanX, spanY);
    if (!(span > 0.0)) {
        // A single point, or points closer than half a metre on one line: show 1 m around.
        span = 1.0;
    }
    double growX = (span - spanX) / 2.0;
    double growY = (span - spanY) / 2.0;
    double margin = 0.075 * span;
    region.left -= growX + margin;
    region.right += growX + margin;
    region.bottom -= growY + margin;
    region.top += growY + margin;
    return region;
}

void Drawing::line(ViewPoint from, ViewPoint to, int colour, int width) {
    primitives.emplace_back(DrawnLine{from, to, colour, width});
}

void Drawing::box(ViewPoint corner, ViewPoint oppositeCorner, int colour, bool filled) {
    primitives.emplace_back(DrawnBox{corner, oppositeCorner, colour, filled});
}

void Drawing::symbolLine(ViewPoint from, ViewPoint to, int colour) {
    primitives.emplace_back(DrawnLine{from, to, colour, 1, true});
}

void Drawing::symbolBox(ViewPoint corner, ViewPoint oppositeCorner, int colour, bool filled) {
    primitives.emplace_back(DrawnBox{corner, oppositeCorner, colour, filled, true});
}

void Drawing::circle(ViewPoint centre, double radius, int colour) {
    primitives.emplace_back(DrawnCircle{centre, radius, colour});
}

void Drawing::text(ViewPoint at, std::string text, int colour, TextAnchor anchor) {
    primitives.emplace_back(DrawnText{at, std::move(text), colour, anchor});
}

} // namespace kav
