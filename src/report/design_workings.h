#pragma once
// The workings for a spreadsheet: the governing working of every design member's section, one
// row each, as `kav design --workings` prints them and the calculation sheets show them.
//
// With the complete checks a row is the design member's working that gives its section the
// smallest ratio over its analysis members and the combinations; with the basic checks
// every analysis member is a design member of its own, checked with K = 1 on its length, and
// the row is its section's verdict. Stresses kg/cm^2 (the allowable ones times k), lengths m;
// a cell that does not apply is empty. Where the net area of a bolted connection governs,
// fa and Fa are |P| / Ae and 0.50 Fu.

#include "design/design_state.h"
#include "model/document.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

inline constexpr std::array<std::string_view, 21> workingColumns{
    "design member", "members",  "section",  "combination", "check",    "K",        "L (m)",
    "KL/r",          "fa (ksc)", "Fa (ksc)", "fb (ksc)",    "Fb (ksc)", "Lb (m)",   "Cb",
    "ratio",         "class",    "Q",        "fv (ksc)",    "Fv (ksc)", "Fy (ksc)", "Ae (cm2)"};

using WorkingRow = std::array<std::string, workingColumns.size()>;

/// One row per design member, in their order; none before the members were checked.
std::vector<WorkingRow> designWorkings(const Document& document, const DesignState& state);

} // namespace kav
