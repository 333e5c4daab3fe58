#pragma once
// The members of a project with load cases, checked for every load combination.
//
// A combination's forces are the factored sums of its cases' forces (kg, kg-m). Its
// allowable-stress factor k multiplies every allowable stress, so a candidate's capacity ratio
// for the combination is k times the ratio of the specified check on the combination's forces:
//   truss        k TensionRatio(P) for P <= 0, k CompressionRatio(P) for P > 0
//                (P the axial force at the first end, kg, + compression; KL = 100 L cm)
//   frame, floor k BendingRatio(M), M the governing moment (kg-m)
// in single precision. A candidate's verdict is that of the combination giving it the smallest
// ratio (a verdict without a ratio is the smallest of all; a tie keeps the earlier
// combination), so it passes only when it passes every combination. A member whose force
// changes sign from one combination to another is thereby checked in tension and for buckling.

#include "design/design_state.h"
#include "model/document.h"

#include <cstdint>
#include <vector>

namespace kav {

/// The verdicts of one member's candidates for every combination, merged as above: each
/// verdict names its combination (index into forces). forces[k] are the member's forces under
/// combination k, stressFactors[k] its allowable-stress factor; with a setting, the complete
/// checks judge in place of the specified ones (complete_member_checks.h).
std::vector<CandidateVerdict> combinedVerdicts(const std::vector<const MemberEndForces*>& forces,
                                               const std::vector<double>& stressFactors,
                                               StructureKind checkedAs, float effectiveLength,
                                               const std::vector<CandidateProperties>& candidates,
                                               std::int16_t yieldStress,
                                               const CompleteCheckSetting* complete = nullptr);

/// The force a member's check takes under one combination: P for a truss, M otherwise.
float checkedForce(const MemberEndForces& forces, StructureKind checkedAs);

/// "Design" of a project with load cases: every member of the first combination's results
/// checked for state.combinations on state.combinationResults, with Fy of the document's grade
/// and the kind it is analysed as. The member's governing force is its force under the
/// combination that governs its lightest passing candidate (its heaviest candidate when none
/// passes). Throws std::invalid_argument for a grade that names none, or when a combination's
/// results lack a member of the first.
void checkMembersForCombinations(const Document& document, DesignState& state);

} // namespace kav
