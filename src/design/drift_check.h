#pragma once
// The drift check of a design: the horizontal displacement of each column top (the top node of
// every column design member, design_members.h) under each combination, against the column's
// height / limit. The largest drift relative to its limit is kept per combination.
//
//   horizontal   X of a truss or frame, metres; a floor has no drift to check
//   height       the column design member's height, base to top
//   limit        the engineer's (DRIFT LIMIT), else 200
// Loads as for the deflection: each combination at its factors, or the one set of loads.

#include "design/design_members.h"
#include "model/analysis_results.h"
#include "model/document.h"
#include "model/load_cases.h"

#include <cmath>
#include <string>
#include <vector>

namespace kav {

/// Height / limit of a column's top unless the engineer sets another.
inline constexpr float defaultDriftLimit = 200.0f;

struct DriftCheck {
    std::string loads;         ///< the combination's name; "" for the one set of loads
    int node = 0;              ///< the column top that drifts most against its limit
    double displacement = 0.0; ///< its horizontal displacement, m (+ along X)
    double height = 0.0;       ///< m
    float limit = defaultDriftLimit;

    double allowed() const { return height / limit; }
    bool passes() const { return std::fabs(displacement) <= allowed(); }
};

/// The limit the checks take: the document's own, or the default.
float driftLimitOf(const Document& document);

/// One check per combination (their results in the same order), or one of the analysis alone
/// when there are none; none for a floor or a model without columns.
std::vector<DriftCheck> driftChecks(const Document& document, const DesignMembers& designMembers,
                                    const std::vector<LoadCombination>& combinations,
                                    const std::vector<AnalysisResults>& combinationResults,
                                    const AnalysisResults& analysis);

/// "Drift 12.3 mm at node 2 under "W left": limit 25.0 mm (height 5.00 m / 200), passes".
std::string describeDrift(const DriftCheck& check);

} // namespace kav
