#pragma once
// The buckling analysis of a design: the frame with the chosen sections (as the complete
// checks analyse it: each member's catalogue area and inertia, the heaviest candidate for
// "O/S"), under each combination's axial forces, buckled in its plane (plane_buckling.h).
// A floor, loaded across its plane, has none.

#include "design/buckling_check.h"
#include "design/design_state.h"
#include "model/document.h"

#include <vector>

namespace kav {

/// One check per combination the design was checked for, or one for the analysis of a project
/// of one set of loads.
std::vector<BucklingCheck> bucklingChecks(const Document& document, const DesignState& state);

/// The lowest load factor of the checks that found one; nullptr when none did.
const BucklingCheck* lowestBuckling(const std::vector<BucklingCheck>& checks);

} // namespace kav
