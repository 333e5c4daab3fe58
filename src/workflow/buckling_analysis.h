#pragma once
// The buckling analysis of a design: the frame with the chosen sections (as the complete
// checks analyse it: each member's catalogue area and inertia, the heaviest candidate for
// "O/S"), under each combination's axial forces, buckled in its plane (plane_buckling.h).
// A floor, loaded across its plane, has none.

#include "design/buckling_check.h"
#include "design/design_state.h"
#include "model/document.h"

#include <string>
#include <vector>

namespace kav {

/// One check per combination the design was checked for, or one for the analysis of a project
/// of one set of loads.
std::vector<BucklingCheck> bucklingChecks(const Document& document, const DesignState& state);

/// The lowest load factor of the checks that found one; nullptr when none did.
const BucklingCheck* lowestBuckling(const std::vector<BucklingCheck>& checks);

/// K of a member in compression from the frame's buckling load, beside Kx of the chart.
struct BucklingLength {
    int member = 0;
    std::string section;
    float fromBuckling = 0.0f;
    float ofTheChart = 0.0f;
};

/// Every member in compression under the check's combination, its section's K from that
/// buckling load: lambda P = pi^2 E I / (K L)^2, so
///   K = (pi / L) sqrt(E I / (lambda P)),  L = Lx of its design member, I the section's Ix
/// (kg, cm). None without the complete checks' design members.
std::vector<BucklingLength> bucklingLengths(const Document& document, const DesignState& state,
                                            const BucklingCheck& check);

} // namespace kav
