#pragma once
// The complete checks in a design: what they judge in place of the specified checks, member by
// member and candidate by candidate.
//
//   truss         a single angle in compression: Fa Ag / P with Fa of KL / rv (rv its minor
//                 principal radius) in place of KL / r,min
//   frame, floor  every candidate: axial force with bending by the interaction equations
//                 H1-1 and H1-2, or H1-3 when fa / Fa <= 0.15, and H2-1 in tension, with P the
//                 axial force at the member's first end and M its governing moment
// K = 1 on the member length. A candidate the catalogue does not hold keeps its specified
// verdict, as the complete checks need properties its candidate row does not give.

#include "design/design_state.h"
#include "model/analysis_results.h"
#include "model/document.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kav {

/// Cm and the catalogue properties of the design's candidates, in candidate order.
CompleteCheckSetting completeCheckSetting(const DesignMatrix& matrix, float momentFactor);

/// The setting the document's choices ask for: the complete checks, or none.
std::optional<CompleteCheckSetting> completeChecksOf(const Document& document,
                                                     const DesignMatrix& matrix);

/// A member's specified verdicts (candidate order) with what the complete checks judge in
/// their place, as above. lengthMetres is the member length L.
void applyCompleteChecks(std::vector<CandidateVerdict>& verdicts, const MemberEndForces& forces,
                         StructureKind checkedAs, float lengthMetres,
                         const CompleteCheckSetting& setting, std::int16_t yieldStress);

/// What a design made with the specified checks leaves out: the members whose chosen section
/// fails a complete check, under the analysis read or, for a design for load combinations,
/// under any combination (the ratio times its k), in the order of the checks:
/// "member 5 (H-150X75X14(kg/m)): axial force with bending, ratio 0.53". Nothing for a design
/// made with the complete checks, or none yet.
std::vector<std::string> completeCheckShortfalls(const Document& document,
                                                 const DesignState& state);

} // namespace kav
