#pragma once
// Which load combination governs each member's section, for the report of a project with
// load cases.

#include "design/design_state.h"
#include "report/design_report.h"

#include <string>
#include <string_view>

namespace kav {

/// The caption of the report's added column.
inline constexpr std::string_view governingCombinationCaption = "Combination";

/// The combination that gives the member's section its smallest ratio: the one its verdict
/// names. "" when the member was not checked for combinations or the section is none of its
/// candidates.
std::string governingCombination(const DesignState& state, int member, std::string_view section);

/// A design checked for combinations adds the column "Combination" to "Design Results", the
/// governing combination of each row's member and section; a design of one set of loads
/// leaves the report as it is.
void addGoverningCombinations(DesignReport& report, const DesignState& state);

} // namespace kav
