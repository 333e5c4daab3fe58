#include "graphics/uniform_load_marks.h"

#include "model/numbers.h"

#include <array>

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

void drawMarks(Drawing& drawing, const MemberLine& member, float load) {
    const ViewRegion& region = drawing.region;
    // Downward loads hang above the member, upward ones below it.
    double offset = load < 0.0f   ? offsetShare * region.height()
                    : load > 0.0f ? -offsetShare * region.height()
                                  : 0.0;
    std::array<ViewPoint, parts + 1> points;
    std::array<ViewPoint, parts + 1> copies;
    for (int index = 0; index <= parts; ++index) {
        double share = static_cast<double>(index) / parts;
        points[index] = {member.from.x + (member.to.x - member.from.x) * share,
                         member.from.y + (member.to.y - member.from.y) * share};
        copies[index] = {points[index].x, points[index].y + offset};
    }
    drawing.line(copies.front(), copies.back(), LightGreen);
    double headLength = headShare * region.width();
    double halfWidth = headShare * region.height() / 2;
    // The barbs run back from the tip against the sense of the load.
    double back = load < 0.0f ? headLength : -headLength;
    for (int index = 0; index <= parts; ++index) {
        drawing.line(points[index], copies[index], LightGreen);
        if (load != 0.0f) {
            ViewPoint tip = points[index];
            drawing.line(tip, {tip.x - halfWidth, tip.y + back}, LightGreen);
            drawing.line(tip, {tip.x + halfWidth, tip.y + back}, LightGreen);
        }
    }
    ViewPoint middle{(copies.front().x + copies.back().x) / 2,
                     (copies.front().y + copies.back().y) / 2};
    double textTop = load < 0.0f ? middle.y : middle.y + offsetShare * region.height();
    drawing.text({middle.x, textTop}, shortestSingle(load), LightGreen, TextAnchor::TopCentre);
}

} // namespace

void drawUniformLoads(Drawing& drawing, const GridTable& uniformLoads,
                      const std::vector<MemberLine>& members) {
    if (uniformLoads.cols() < 3) {
        return;
    }
    for (int row = 1; row < uniformLoads.rows(); ++row) {
        std::optional<int> number = numberInCell(uniformLoads, row, 1);
        if (!number || cellIsBlank(uniformLoads, row, 2)) {
            continue;
        }
        if (const MemberLine* member = findMember(members, *number)) {
            drawMarks(drawing, *member, singleValue(uniformLoads.textMatrix(row, 2)));
        }
    }
}

} // namespace kav
