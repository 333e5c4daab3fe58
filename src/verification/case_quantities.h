#pragma once
// The program's value of a check's quantity, read from what the design road left: the forces
// and displacements of the listing, the floor loads, the chosen sections and their checks, the
// report's total weight.

#include "design/design_state.h"
#include "model/document.h"
#include "report/design_report.h"
#include "verification/verification_case.h"

#include <map>
#include <optional>
#include <string>

namespace kav::verification {

/// What one case's run left to read.
struct RoadResults {
    const Document* document = nullptr;
    const DesignState* state = nullptr;
    /// The report; nullptr when the road stopped before it.
    const DesignReport* report = nullptr;
    /// The load each column carries at the lowest level, by column number, when the column
    /// design ran.
    std::map<int, double> columnLoads;
    std::string columnDesignFailure; ///< why there are no column loads
};

/// A number, or a section's name, or why the program has no value for the quantity.
struct ProgramValue {
    std::optional<double> number;
    std::string text;        ///< section name; the number as written otherwise
    std::string unavailable; ///< why there is no value ("member 9 is not in the listing")
};

ProgramValue programValue(const Quantity& quantity, const RoadResults& results);

} // namespace kav::verification
