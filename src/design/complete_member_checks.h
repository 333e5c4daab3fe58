#pragma once
// The complete checks in a design: what they judge in place of the specified checks, member by
// member and candidate by candidate, each analysis member as a part of its design member
// (design_members.h) with the design member's lengths:
//
//   every member  the slenderness limits, and the axial force on KL/r about each axis (rv for
//                 a single angle)
//   bending       where the design member bends (every member of a frame or floor, a truss's
//                 columns and members under a uniform load): the interaction equations H1-1
//                 and H1-2, or H1-3 when fa / Fa <= 0.15, and H2-1 in tension, with Fb of Lb
// The checks themselves are in design_member_checks.h. A candidate the catalogue does not hold
// keeps its basic verdict, as the complete checks need properties its candidate row does
// not give.

#include "design/design_state.h"
#include "model/analysis_results.h"
#include "model/document.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kav {

/// Cm, the catalogue properties of the design's candidates, in candidate order, the model's
/// design members and the grade.
CompleteCheckSetting completeCheckSetting(const DesignMatrix& matrix, float momentFactor,
                                          DesignMembers designMembers, const SteelGrade* grade);

/// The setting the document's choices ask for: the complete checks, or none.
std::optional<CompleteCheckSetting> completeChecksOf(const Document& document,
                                                     const DesignMatrix& matrix);

/// The lengths of the design member holding the member; a member no design member holds
/// (none does in a sound model) takes its own length L with K = 1.
DesignLengths designLengthsOf(const CompleteCheckSetting& setting, int member, float lengthMetres);

/// A member's basic verdicts (candidate order) with what the complete checks of its design
/// member judge in their place (design_member_checks.h), each with its working. lengthMetres
/// is the member length L.
void applyCompleteChecks(std::vector<CandidateVerdict>& verdicts, const MemberEndForces& forces,
                         StructureKind checkedAs, float lengthMetres,
                         const CompleteCheckSetting& setting, std::int16_t yieldStress);

/// One section per design member: a candidate that fails one of a design member's analysis
/// members is marked failed for all of them, so each takes the lightest that passes every one.
void unifyDesignMembers(DesignState& state);

/// What a design made with the specified checks leaves out: the members whose chosen section
/// fails a complete check, under the analysis read or, for a design for load combinations,
/// under any combination (the ratio times its k), in the order of the checks:
/// "member 5 (H-150X75X14(kg/m)): axial force with bending, ratio 0.53". Nothing for a design
/// made with the complete checks, or none yet.
std::vector<std::string> completeCheckShortfalls(const Document& document,
                                                 const DesignState& state);

} // namespace kav
