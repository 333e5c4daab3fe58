#include "graphics/model_geometry.h"

#include "model/numbers.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace kav {

namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

ViewPoint project(ViewPoint point, const ProjectionAngles& angles) {
    double a = radians(angles.a);
    double b = radians(angles.b);
    double g = radians(angles.g);
    double u = point.x * std::cos(a) - point.y * std::sin(a);
    double t = point.x * std::sin(a) + point.y * std::cos(a);
    return {u * std::cos(g) - t * std::sin(b) * std::sin(g), t * std::cos(b)};
}

NodePositions::NodePositions(const GridTable& nodeTable, const ProjectionAngles& angles) {
    if (nodeTable.cols() < 4) {
        return;
    }
    const FirstRowIndex rowOfNode(nodeTable, 1);
    for (int row = 1; row < nodeTable.rows(); ++row) {
        std::optional<int> node = numberInCell(nodeTable, row, 1);
        if (!node || rowOfNode.find(*node) != row) {
            continue;
        }
        // Coordinates are single-precision values, as NodeX and NodeY give them. A coordinate
        // beyond single precision has no place in the picture: the node is left out.
        ViewPoint plain{singleValue(nodeTable.textMatrix(row, 2)),
                        singleValue(nodeTable.textMatrix(row, 3))};
        if (!std::isfinite(plain.x) || !std::isfinite(plain.y)) {
            continue;
        }
        m_indexByNode.emplace(*node, m_entries.size());
        m_entries.push_back({*node, project(plain, angles)});
    }
}

std::optional<ViewPoint> NodePositions::find(int node) const {
    auto found = m_indexByNode.find(node);
    if (found == m_indexByNode.end()) {
        return std::nullopt;
    }
    return m_entries[found->second].position;
}

std::optional<ViewPoint> NodePositions::find(const GridTable& table, int row, int col) const {
    std::optional<int> node = numberInCell(table, row, col);
    return node ? find(*node) : std::nullopt;
}

std::vector<ViewPoint> NodePositions::positions() const {
    std::vector<ViewPoint> points;
    points.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        points.push_back(entry.position);
    }
    return points;
}

std::vector<MemberLine> memberLines(const GridTable& memberTable, const NodePositions& nodes) {
    std::vector<MemberLine> lines;
    if (memberTable.cols() < 4) {
        return lines;
    }
    for (int row = 1; row < memberTable.rows(); ++row) {
        std::optional<ViewPoint> from = nodes.find(memberTable, row, 2);
        std::optional<ViewPoint> to = nodes.find(memberTable, row, 3);
        if (from && to) {
            lines.push_back({numberInCell(memberTable, row, 1), *from, *to,
                             *numberInCell(memberTable, row, 2),
                             *numberInCell(memberTable, row, 3)});
        }
    }
    return lines;
}

} // namespace kav
