#include "graphics/label_placement.h"

#include <algorithm>
#include <cmath>

namespace kav {

namespace {

/// How many half widths and half heights a label may move from its anchor each way.
constexpr int reach = 12;
/// What crossing a line costs when no spot is free, as a share of the label's area.
constexpr double crossingCost = 0.25;
/// The room kept between two labels, so that "12" beside "13" does not read "1213".
constexpr double gapPixels = 2.0;

ViewBox boxAround(ViewPoint a, ViewPoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

ViewBox moved(const ViewBox& box, double dx, double dy) {
    return {box.left + dx, box.bottom + dy, box.right + dx, box.top + dy};
}

/// Which side of the line through a and b the point lies on: +1, -1 or 0 on it.
int side(ViewPoint a, ViewPoint b, ViewPoint point) {
    const double cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    return cross > 0.0 ? 1 : cross < 0.0 ? -1 : 0;
}

bool segmentsCross(ViewPoint a, ViewPoint b, ViewPoint c, ViewPoint d) {
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

bool inside(const ViewBox& box, ViewPoint point) {
    return point.x > box.left && point.x < box.right && point.y > box.bottom && point.y < box.top;
}

/// The area of the box outside the region.
double outsideArea(const ViewBox& box, const ViewRegion& region) {
    const ViewBox within{std::max(box.left, region.left), std::max(box.bottom, region.bottom),
                         std::min(box.right, region.right), std::min(box.top, region.top)};
    const double area = (box.right - box.left) * (box.top - box.bottom);
    const double kept =
        std::max(0.0, within.right - within.left) * std::max(0.0, within.top - within.bottom);
    return area - kept;
}

/// The spots a label tries, as steps of half its width and height, nearest first in pixels;
/// equally near spots in a fixed order: below before above, right before left.
std::vector<std::pair<int, int>> spotsFor(double width, double height) {
    std::vector<std::pair<int, int>> spots;
    for (int row = -reach; row <= reach; ++row) {
        for (int col = -reach; col <= reach; ++col) {
            spots.emplace_back(col, row);
        }
    }
    auto distance = [&](const std::pair<int, int>& spot) {
        return std::hypot(spot.first * width, spot.second * height);
    };
    auto order = [](const std::pair<int, int>& spot) {
        // Below (negative rows in view Y) first, then right.
        return std::pair{-spot.second, spot.first};
    };
    std::stable_sort(spots.begin(), spots.end(), [&](const auto& a, const auto& b) {
        const double da = distance(a);
        const double db = distance(b);
        if (da != db) {
            return da < db;
        }
        return order(a) > order(b);
    });
    return spots;
}

/// What a spot covers: 0 when it is free.
double coverOf(const ViewBox& box, int colour, const TakenPlaces& taken, const ViewRegion& region,
               double gap) {
    double cover = outsideArea(box, region);
    const ViewBox spaced{box.left - gap / 2, box.bottom, box.right + gap / 2, box.top};
    for (const ViewBox& other : taken.boxes) {
        cover += spaced.overlap(other);
    }
    const double area = (box.right - box.left) * (box.top - box.bottom);
    for (const DrawnLine& line : taken.lines) {
        if ((line.symbol || line.colour == colour) && box.crossedBy(line.from, line.to)) {
            cover += crossingCost * area;
        }
    }
    return cover;
}

} // namespace

double ViewBox::overlap(const ViewBox& other) const {
    const double width = std::min(right, other.right) - std::max(left, other.left);
    const double height = std::min(top, other.top) - std::max(bottom, other.bottom);
    return width > 0.0 && height > 0.0 ? width * height : 0.0;
}

bool ViewBox::crossedBy(ViewPoint from, ViewPoint to) const {
    if (inside(*this, from) || inside(*this, to)) {
        return true;
    }
    const ViewPoint corners[] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    for (int k = 0; k < 4; ++k) {
        if (segmentsCross(from, to, corners[k], corners[(k + 1) % 4])) {
            return true;
        }
    }
    // A segment through two opposite corners crosses no side properly yet runs inside.
    const ViewPoint middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
    return inside(*this, middle);
}

ViewBox textBox(const DrawnText& text, double pixelsPerMetre) {
    const double width =
        static_cast<double>(text.text.size()) * labelCharacterPixels / pixelsPerMetre;
    const double height = labelLinePixels / pixelsPerMetre;
    const double left = text.anchor == TextAnchor::TopCentre ? text.at.x - width / 2 : text.at.x;
    return {left, text.at.y - height, left + width, text.at.y};
}

TakenPlaces takenBySymbols(const Drawing& drawing, double pixelsPerMetre) {
    TakenPlaces taken;
    const std::size_t legend = std::min(drawing.legendPrimitives, drawing.primitives.size());
    for (std::size_t k = 0; k < drawing.primitives.size(); ++k) {
        const Primitive& primitive = drawing.primitives[k];
        if (const auto* line = std::get_if<DrawnLine>(&primitive)) {
            taken.lines.push_back(*line);
        } else if (const auto* box = std::get_if<DrawnBox>(&primitive)) {
            if (box->symbol || k < legend) {
                taken.boxes.push_back(boxAround(box->corner, box->oppositeCorner));
            }
        } else if (const auto* text = std::get_if<DrawnText>(&primitive); text && k < legend) {
            taken.boxes.push_back(textBox(*text, pixelsPerMetre));
        }
    }
    return taken;
}

void placeLabels(Drawing& drawing, double pixelsPerMetre) {
    if (!(pixelsPerMetre > 0.0) || !std::isfinite(pixelsPerMetre)) {
        return;
    }
    TakenPlaces taken = takenBySymbols(drawing, pixelsPerMetre);
    const std::size_t legend = std::min(drawing.legendPrimitives, drawing.primitives.size());
    for (std::size_t k = legend; k < drawing.primitives.size(); ++k) {
        auto* text = std::get_if<DrawnText>(&drawing.primitives[k]);
        if (text == nullptr) {
            continue;
        }
        const ViewBox anchored = textBox(*text, pixelsPerMetre);
        const double halfWidth = (anchored.right - anchored.left) / 2;
        const double halfHeight = (anchored.top - anchored.bottom) / 2;
        ViewBox best = anchored;
        double bestCover = -1.0;
        for (const auto& [col, row] : spotsFor(halfWidth, halfHeight)) {
            const ViewBox spot = moved(anchored, static_cast<double>(col) * halfWidth,
                                       static_cast<double>(row) * halfHeight);
            const double cover =
                coverOf(spot, text->colour, taken, drawing.region, gapPixels / pixelsPerMetre);
            if (bestCover < 0.0 || cover < bestCover) {
                best = spot;
                bestCover = cover;
            }
            if (cover == 0.0) {
                break;
            }
        }
        text->at.x += best.left - anchored.left;
        text->at.y += best.top - anchored.top;
        taken.boxes.push_back(best);
    }
}

} // namespace kav
