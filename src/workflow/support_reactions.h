#pragma once
// The reactions at the supports, worked back from the analysed member end forces, and the
// point loads they balance.

#include "model/analysis_results.h"
#include "model/document.h"
#include "model/load_cases.h"

#include <array>
#include <optional>
#include <span>

namespace kav {

/// The point loads FX, FY (kg) acting at a node in the loads a result is of: the factored
/// point loads of the named cases, or, with no factors, the project's own point load table
/// (a project of one set of loads). A case the project does not have adds nothing; a floor's
/// loads are its members' uniform loads, already in their end forces, so a floor has none.
std::array<double, 2> pointLoadAtNode(const Document& document, std::span<const CaseFactor> factors,
                                      int node);

/// The reaction (X, Y, Z; kg) at a node from the end forces of the members meeting there:
///   R = sum over member ends at the node of (N e1 + V2 e2 + V3 e3) - P,
/// the end forces (axial N, shears V2, V3) in the member's local axes, e1 along the member,
/// e3 = (0, 0, side) towards the side of global Z the deck gives it, e2 = e3 x e1; P the point
/// load at the node. The model lies in the X-Y plane. Double precision. None when no member of
/// the results with two placed, distinct nodes meets the node.
std::optional<std::array<double, 3>> supportReaction(const Document& document,
                                                     const AnalysisResults& analysis, int node,
                                                     std::array<double, 2> pointLoad);

} // namespace kav
