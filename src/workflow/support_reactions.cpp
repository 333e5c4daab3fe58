#include "workflow/support_reactions.h"

#include "fea/deck_writer.h"
#include "graphics/model_geometry.h"
#include "model/numbers.h"
#include "model/typed_readers.h"

#include <cmath>
#include <string>

namespace kav {

namespace {

/// Point loads (FX, FY in kg) of a point load table at a node, times the factor.
std::array<double, 2> pointLoadAt(const GridTable& table, int node, double factor) {
    std::array<double, 2> load{};
    for (int row = 1; row < table.rows() && table.cols() > 3; ++row) {
        if (numberInCell(table, row, 1) == node) {
            load[0] += factor * textValue(table.textMatrix(row, 2));
            load[1] += factor * textValue(table.textMatrix(row, 3));
        }
    }
    return load;
}

} // namespace

std::array<double, 2> pointLoadAtNode(const Document& document, std::span<const CaseFactor> factors,
                                      int node) {
    if (analysedKind(document.structureKind) == StructureKind::Floor) {
        return {};
    }
    if (factors.empty()) {
        return pointLoadAt(document.pointLoadTable, node, 1.0);
    }
    std::array<double, 2> total{};
    for (const CaseFactor& factor : factors) {
        for (const LoadCase& loadCase : document.loadCases.cases) {
            if (loadCase.name == factor.caseName) {
                const std::array<double, 2> load =
                    pointLoadAt(loadCase.pointLoadTable, node, factor.factor);
                total[0] += load[0];
                total[1] += load[1];
                break;
            }
        }
    }
    return total;
}

std::optional<std::array<double, 3>> supportReaction(const Document& document,
                                                     const AnalysisResults& analysis, int node,
                                                     std::array<double, 2> pointLoad) {
    const NodePositions positions(document.nodeTable);
    const std::unordered_map<int, int> sides = memberThirdAxisSides(document);
    std::array<double, 3> total{};
    bool meets = false;
    for (const MemberEndForces& forces : analysis.members) {
        const bool atFirst = forces.firstNode == node;
        if (!atFirst && forces.secondNode != node) {
            continue;
        }
        const std::optional<ViewPoint> from = positions.find(forces.firstNode);
        const std::optional<ViewPoint> to = positions.find(forces.secondNode);
        if (!from || !to) {
            continue;
        }
        const double dx = to->x - from->x;
        const double dy = to->y - from->y;
        const double length = std::hypot(dx, dy);
        if (length == 0.0) {
            continue;
        }
        const auto found = sides.find(forces.member);
        const double side = found == sides.end() ? 1.0 : found->second;
        const std::array<double, 3> e1{dx / length, dy / length, 0.0};
        const std::array<double, 3> e2{-side * e1[1], side * e1[0], 0.0};
        const std::array<double, 3> e3{0.0, 0.0, side};
        const EndForces& end = atFirst ? forces.first : forces.second;
        for (std::size_t axis = 0; axis < 3; ++axis) {
            total[axis] += end.axial * e1[axis] + end.shearY * e2[axis] + end.shearZ * e3[axis];
        }
        meets = true;
    }
    if (!meets) {
        return std::nullopt;
    }
    total[0] -= pointLoad[0];
    total[1] -= pointLoad[1];
    return total;
}

} // namespace kav
