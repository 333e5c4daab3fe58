#pragma once
// A case's checks as the rows of a table, in texts: the same on the terminal, in CSV and in
// the verification manual.

#include "verification/case_runner.h"

#include <array>
#include <string>
#include <vector>

namespace kav::verification {

inline constexpr std::array<const char*, 6> checkTableHeadings = {
    "Quantity", "Reference", "Program", "Difference", "Tolerance", "Verdict"};

/// The headings as a row of the table.
std::vector<std::string> checkTableHeadingRow();

/// "agrees" or "DISAGREES".
std::string verdictText(bool agrees);

/// One row per check: the quantity with its unit, the reference as written, the program's
/// value, program - reference (with its per cent of the reference), the tolerance, the
/// verdict. A check without a value reads "-" with why in the difference.
std::vector<std::array<std::string, 6>> checkTableRows(const CaseResult& result);

/// A number in at most six significant figures ("-833.33", "1.2e-05").
std::string shortNumber(double value);

} // namespace kav::verification
