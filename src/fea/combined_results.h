#pragma once
// The results of a load combination from the results of its cases, and the extremes of a truss
// member's axial force over the combinations a design is checked for.
//
// The analysis is linear, so a combination's forces and displacements are the factored sums of
// its cases': forces in kg, moments in kg-m, displacements in m, summed in double precision.
// Axial forces are positive in compression throughout, as the analysis and the design read them.

#include "model/analysis_results.h"

#include <string>
#include <vector>

namespace kav {

/// R = sum over the cases i of factor_i R_i, for every member's end forces and midspan
/// moments and every node's displacements. Members are matched by member number and keep the
/// order (and end nodes) of the first case; nodes are those of the first case. The revision is
/// the first case's (whether it is current is the caller's concern). The pointers are not
/// kept. Throws std::invalid_argument when there are no cases, the counts of results and
/// factors differ, a result is null, or a member or node of the first case is missing from
/// another.
AnalysisResults combineResults(const std::vector<const AnalysisResults*>& caseResults,
                               const std::vector<double>& factors);

/// One extreme of a member's axial force and the combination that gives it.
struct AxialExtreme {
    double force = 0.0;      ///< kg, + compression
    std::string combination; ///< "" when no combination loads the member that way
};

/// The largest tension and the largest compression of a truss member over the combinations.
struct AxialEnvelope {
    int member = 0;
    AxialExtreme tension;     ///< the most negative force below 0, or 0 with no name
    AxialExtreme compression; ///< the largest force above 0, or 0 with no name
};

/// For each member of the first combination (in its order), the envelope of P, the axial
/// force at its first node: tension = min(P) over P < 0, compression = max(P) over P > 0; a
/// tie keeps the earlier combination. combinationResults[i] is named combinationNames[i].
/// Throws std::invalid_argument as combineResults does (a missing member, counts that differ,
/// a null result).
std::vector<AxialEnvelope>
axialEnvelopes(const std::vector<const AnalysisResults*>& combinationResults,
               const std::vector<std::string>& combinationNames);

} // namespace kav
