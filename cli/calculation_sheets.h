#pragma once
// The calculation sheets `kav design --calc` prints: plain text, one block a member, or CSV,
// one row a member and candidate.

#include "table_printer.h"

#include "design/design_state.h"
#include "model/document.h"

#include <iosfwd>
#include <vector>

namespace kav::cli {

/// The sheets of the members named (every member of the member/section table when none is).
void printCalculationSheets(std::ostream& out, const Document& document, const DesignState& state,
                            const std::vector<int>& members, TableFormat format);

} // namespace kav::cli
