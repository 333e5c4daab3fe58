#pragma once
// Load cases and their combinations: the named sets of loads a project may hold beside one
// another (dead, live, wind from the left, ...) and the sums of them a design is checked for.
//
// A project without cases is exactly the project of one set of loads: its force window's
// tables are its loads, and nothing of this file is written to its project file. Once it has
// cases, the force window's point load and uniform load tables are the loads of the current
// case: they are copied into the case they belong to before the cases are read as a whole
// (saving, analysing every case) and out of it when another case becomes the current one.

#include "model/grid_table.h"

#include <string>
#include <vector>

namespace kav {

/// One named set of loads: the force window's two tables with their counts.
struct LoadCase {
    std::string name; ///< "D", "L", "W left"; unique in the project, not empty
    std::string pointLoadCount;
    GridTable pointLoadTable;
    std::string uniformLoadCount;
    GridTable uniformLoadTable;
};

/// How much of a case a combination takes.
struct CaseFactor {
    std::string caseName;
    double factor = 1.0;

    bool operator==(const CaseFactor&) const = default;
};

/// A sum of factored cases and the factor on the allowable stresses that goes with it
/// (4/3 for the older practice of a one-third increase with wind, 1 otherwise).
struct LoadCombination {
    std::string name; ///< "D + 0.6W left"
    std::vector<CaseFactor> factors;
    double allowableStressFactor = 1.0;

    bool operator==(const LoadCombination&) const = default;
};

struct LoadCases {
    /// Empty for a project of one set of loads.
    std::vector<LoadCase> cases;
    /// The case the force window shows (index into cases); 0 when there are none.
    int current = 0;
    /// Empty: each case is designed alone with factor 1.
    std::vector<LoadCombination> combinations;

    bool empty() const { return cases.empty() && combinations.empty(); }
};

} // namespace kav
