#include "graphics/uniform_load_marks.h"

#include "model/numbers.h"

#include <array>
#include <cmath>

namespace kav {

namespace {

constexpr int parts = 5;
constexpr double offsetShare = 0.04;
constexpr double headShare = 0.015;

const MemberLine* findMember(const std::vector<MemberLine>& members, int number) {
    for (const MemberLine& member : members) {
        if (member.member == number) {
            return &member;
        }
    }
    return nullptr;
}

/// The unit vector from a member towards its marks' side.
ViewPoint sideOf(const MemberLine& member, UniformLoadSide side) {
    const double dx = member.to.x - member.from.x;
    const double dy = member.to.y - member.from.y;
    const double length = std::hypot(dx, dy);
    if (side == UniformLoadSide::Above || length == 0.0) {
        return {0.0, 1.0};
    }
    // Square to the member, then turned to +Y, or to -X for a member along Y.
    ViewPoint square{-dy / length, dx / length};
    if (square.y < 0.0 || (square.y == 0.0 && square.x > 0.0)) {
        square = {-square.x, -square.y};
    }
    return square;
}

void drawMarks(Drawing& drawing, const MemberLine& member, float load, ViewPoint up) {
    const ViewRegion& region = drawing.region;
    // Downward loads hang on the marks' side of the member, upward ones on the other.
    double offset = load < 0.0f   ? offsetShare * region.height()
                    : load > 0.0f ? -offsetShare * region.height()
                                  : 0.0;
    // Along the member, for the width of the arrowheads.
    const ViewPoint along{up.y, -up.x};
    std::array<ViewPoint, parts + 1> points;
    std::array<ViewPoint, parts + 1> copies;
    for (int index = 0; index <= parts; ++index) {
        double share = static_cast<double>(index) / parts;
        points[index] = {member.from.x + (member.to.x - member.from.x) * share,
                         member.from.y + (member.to.y - member.from.y) * share};
        copies[index] = {points[index].x + up.x * offset, points[index].y + up.y * offset};
    }
    drawing.line(copies.front(), copies.back(), LightGreen);
    double headLength = headShare * region.width();
    double halfWidth = headShare * region.height() / 2;
    // The barbs run back from the tip against the sense of the load.
    double back = load < 0.0f ? headLength : -headLength;
    for (int index = 0; index <= parts; ++index) {
        drawing.symbolLine(points[index], copies[index], LightGreen);
        if (load != 0.0f) {
            ViewPoint tip = points[index];
            for (double sense : {-1.0, 1.0}) {
                drawing.symbolLine(tip,
                                   {tip.x + up.x * back + along.x * halfWidth * sense,
                                    tip.y + up.y * back + along.y * halfWidth * sense},
                                   LightGreen);
            }
        }
    }
    ViewPoint middle{(copies.front().x + copies.back().x) / 2,
                     (copies.front().y + copies.back().y) / 2};
    double towardsMember = load < 0.0f ? 0.0 : offsetShare * region.height();
    drawing.text({middle.x + up.x * towardsMember, middle.y + up.y * towardsMember},
                 shortestSingle(load), LightGreen, TextAnchor::TopCentre);
}

} // namespace

void drawUniformLoads(Drawing& drawing, const GridTable& uniformLoads,
                      const std::vector<MemberLine>& members, UniformLoadSide side) {
    if (uniformLoads.cols() < 3) {
        return;
    }
    for (int row = 1; row < uniformLoads.rows(); ++row) {
        std::optional<int> number = numberInCell(uniformLoads, row, 1);
        if (!number || cellIsBlank(uniformLoads, row, 2)) {
            continue;
        }
        if (const MemberLine* member = findMember(members, *number)) {
            drawMarks(drawing, *member, singleValue(uniformLoads.textMatrix(row, 2)),
                      sideOf(*member, side));
        }
    }
}

} // namespace kav
