#pragma once
// What a design made with the complete checks says of its analyses with the chosen sections:
// the rounds they took, the case that carried the members' weight, and each deflection against
// its limit, one line each, for the report window, the PDF and kav design.

#include "design/design_state.h"

#include <string>
#include <vector>

namespace kav {

/// "Analysed with the chosen sections and their own weight (in load case "D"): 2 rounds, the
/// last changed no section." then one line per deflection; nothing without such analyses.
std::vector<std::string> chosenSectionSummary(const DesignState& state);

} // namespace kav
