#pragma once
// The complete checks' design with the sections it chose: the structure analysed again with
// each member's chosen section (area, moments of inertia) and the members' own weight as a dead
// load, the members checked and their sections chosen again on the new forces, round after
// round until no section changes.
//
//   weight       carried by the case named "D" (the dead load), else by the project's first
//                case; a project of one set of loads carries it in its loads
//   a member     with "O/S" takes the heaviest candidate's section for the analysis; a section
//                the catalogue does not hold keeps the nominal one and carries no weight
//   rounds       at most ChosenSectionAnalysis::maximumRounds; when the choice still changes in
//                the last, each member keeps the heavier of its last two sections, the
//                structure is analysed and checked once more with them, and a member that
//                fails reads "O/S"
// The document's analysis (and the force table) and the design's checks are then those of the
// last analysis, so everything shown of the design is of the structure as chosen; then the
// deflection of every combination is checked against its limit (deflection_check.h).

#include "design/design_state.h"
#include "fea/member_section_input.h"
#include "model/document.h"

#include <unordered_map>

namespace kav {

/// The stiffness and weight of every member whose section the catalogue holds (the heaviest
/// candidate's for "O/S"), by member number, as the analyses with the chosen sections take them.
std::unordered_map<int, MemberStiffness> chosenSectionStiffness(const Document& document,
                                                                const DesignMatrix& matrix);

/// How the sections are chosen in each round: as "Back" or as "Group / Design" chooses.
enum class SectionChoice { PerMember, Grouped };

/// The rounds above after a choice of sections, when the design was made with the complete
/// checks; otherwise nothing. Records what it did in state.chosenSectionAnalysis.
void analyseWithChosenSections(Document& document, DesignState& state, SectionChoice choice);

} // namespace kav
