#pragma once
// The deflection check of a design: the largest vertical displacement of any node under a set
// of service loads against span / limit.
//
//   vertical       Y of a truss or frame (in the X-Y plane), Z of a floor; metres
//   span           the horizontal distance between the outermost supports: their extent in
//                  X for a truss or frame, the larger of their extents in X and in Y for a
//                  floor
//   limit          the engineer's (DEFLECTION LIMIT), else 240 for a roof (truss or frame)
//                  and 360 for a floor
// The loads are each combination the design is checked for, at its factors (allowable-stress
// combinations are service loads), or the project's one set of loads.

#include "model/analysis_results.h"
#include "model/document.h"
#include "model/load_cases.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace kav {

/// Span / limit of a roof and of a floor unless the engineer sets another.
inline constexpr float roofDeflectionLimit = 240.0f;
inline constexpr float floorDeflectionLimit = 360.0f;

struct DeflectionCheck {
    std::string loads;         ///< the combination's name; "" for the one set of loads
    int node = 0;              ///< the node that moves most
    double displacement = 0.0; ///< its vertical displacement, m (+ up)
    double span = 0.0;         ///< m; 0 when the supports do not stand apart (a cantilever)
    float limit = roofDeflectionLimit;

    bool hasSpan() const { return span > 0.0; }
    double allowed() const { return span / limit; }
    /// Unchecked without a span: nothing to exceed.
    bool passes() const { return !hasSpan() || std::fabs(displacement) <= allowed(); }
};

/// The limit the checks take: the document's own, or the default of its kind.
float deflectionLimitOf(const Document& document);

/// The horizontal distance between the outermost supports; nothing when fewer than two
/// supported nodes stand apart.
std::optional<double> supportedSpan(const Document& document);

/// The check of one analysis: the node of the model with the largest vertical displacement
/// (the first such node when several move as much).
DeflectionCheck largestDeflection(const Document& document, const AnalysisResults& results,
                                  std::string loads, double span);

/// One check per combination (their results in the same order), or one of the analysis alone
/// when there are none; of span 0, and so unchecked, when the model has no span.
std::vector<DeflectionCheck>
deflectionChecks(const Document& document, const std::vector<LoadCombination>& combinations,
                 const std::vector<AnalysisResults>& combinationResults,
                 const AnalysisResults& analysis);

/// "Deflection 12.4 mm down at node 7 under "D + L": limit 33.3 mm (span 8.00 m / 240), passes"; the
/// loads part left out for the one set of loads, "exceeds its limit" for a failure; "not
/// checked, as the supports do not stand apart to give a span" without a span.
std::string describeDeflection(const DeflectionCheck& check);

} // namespace kav
