#include "floor/floor_panels.h"

#include "model/numbers.h"
#include "model/table_columns.h"

#include <algorithm>

namespace kav {

namespace {

constexpr int oneWay = 1;
constexpr int twoWay = 2;

/// One key for an unordered pair of node numbers.
long long endsKey(int first, int second) {
    return (static_cast<long long>(first) << 32) ^ static_cast<unsigned int>(second);
}

} // namespace

/*
 * Equivalent uniform loads of a panel on its edge beams, kg/m (double precision):
 *   one-way: the whole load goes to the two edges across the span, w L / 2 each;
 *   two-way: the short edges take the triangle, w s / 3, the long edges the trapezoid,
 *            (w s / 3)(3 - (s/l)^2) / 2, s the short side and l the long side.
 */
PanelEdgeLoads equivalentEdgeLoads(double w, double lx, double ly, int ways, bool spanAlongY) {
    if (!(lx > 0.0) || !(ly > 0.0)) {
        return {};
    }
    if (ways == oneWay) {
        return spanAlongY ? PanelEdgeLoads{0.0, w * ly / 2.0} : PanelEdgeLoads{w * lx / 2.0, 0.0};
    }
    if (ways != twoWay) {
        return {};
    }
    if (ly > lx) {
        const double ratio = lx / ly;
        return {(w * lx / 3.0) * (3.0 - ratio * ratio) / 2.0, w * lx / 3.0};
    }
    const double ratio = ly / lx; // a square panel comes here
    return {w * ly / 3.0, (w * ly / 3.0) * (3.0 - ratio * ratio) / 2.0};
}

std::array<int, 2> PanelShape::edgeNodes(PanelEdge edge) const {
    switch (edge) {
    case PanelEdge::Left:
        return {bottomLeft, topLeft};
    case PanelEdge::Top:
        return {topLeft, topRight};
    case PanelEdge::Right:
        return {topRight, bottomRight};
    case PanelEdge::Bottom:
        break;
    }
    return {bottomRight, bottomLeft};
}

FloorFraming::FloorFraming(const GridTable& nodeTable, const GridTable& memberTable)
    : m_nodeTable(nodeTable), m_nodeRows(nodeTable, columns::node::number) {
    for (int row = 1; row < memberTable.rows(); ++row) {
        std::optional<int> member = numberInCell(memberTable, row, columns::member::element);
        std::optional<int> first = numberInCell(memberTable, row, columns::member::node1);
        std::optional<int> second = numberInCell(memberTable, row, columns::member::node2);
        if (member && first && second) {
            m_memberOfEnds.try_emplace(endsKey(*first, *second), *member);
            m_memberOfEnds.try_emplace(endsKey(*second, *first), *member);
        }
    }
}

FloorFraming::Point FloorFraming::nodePoint(int node) const {
    std::optional<int> row = m_nodeRows.find(node);
    if (!row) {
        return {};
    }
    return {singleValue(m_nodeTable.textMatrix(*row, columns::node::x)),
            singleValue(m_nodeTable.textMatrix(*row, columns::node::y))};
}

std::optional<PanelShape> FloorFraming::panelShape(const std::array<int, 4>& corners) const {
    std::array<Point, 4> points{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        points[i] = nodePoint(corners[i]);
    }
    const auto [minX, maxX] = std::minmax({points[0].x, points[1].x, points[2].x, points[3].x});
    const auto [minY, maxY] = std::minmax({points[0].y, points[1].y, points[2].y, points[3].y});
    PanelShape shape;
    shape.lx = static_cast<double>(maxX) - minX;
    shape.ly = static_cast<double>(maxY) - minY;
    if (!(shape.lx > 0.0) || !(shape.ly > 0.0)) {
        return std::nullopt;
    }
    // Each corner name takes the first of the four nodes that sits there.
    std::array<int*, 4> named{&shape.bottomLeft, &shape.topLeft, &shape.topRight,
                              &shape.bottomRight};
    std::array<bool, 4> found{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point& p = points[i];
        if ((p.x != minX && p.x != maxX) || (p.y != minY && p.y != maxY)) {
            return std::nullopt; // not an axis-parallel rectangle
        }
        const bool left = p.x == minX;
        const bool bottom = p.y == minY;
        const std::size_t name = left ? (bottom ? 0 : 1) : (bottom ? 3 : 2);
        if (!found[name]) {
            *named[name] = corners[i];
            found[name] = true;
        }
    }
    if (std::find(found.begin(), found.end(), false) != found.end()) {
        return std::nullopt; // two nodes on one corner leave another corner without a node
    }
    return shape;
}

std::optional<int> FloorFraming::memberJoining(int first, int second) const {
    auto member = m_memberOfEnds.find(endsKey(first, second));
    return member == m_memberOfEnds.end() ? std::nullopt : std::optional<int>(member->second);
}

} // namespace kav
