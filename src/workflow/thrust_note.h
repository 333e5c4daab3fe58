#pragma once
// The note on a truss standing on two supports that both hold X: such a truss works as an arch
// (the horizontal thrust between its supports eases its top chord and can put its bottom chord
// in compression), which a roof truss on a wall plate or a roller seldom is.

#include "design/design_state.h"
#include "model/document.h"

#include <optional>
#include <string>

namespace kav {

/// The thrust note of a designed project, or none. A truss without columns is a project of
/// the Truss kind whose support table holds exactly two nodes, both holding X
/// (heldTranslations), each met by two members or more of the analysis: a column's foot is met
/// by its column alone, and a truss on columns takes their sway as a frame does.
/// The thrust of one result is H = |R1x - R2x| / 2 from the X reactions R1x and R2x of the two
/// supports (supportReaction): their self-balancing part, all of each under vertical loads
/// (R2x = -R1x). The governing result is the analysis of a project of one set of loads, or the
/// combination of largest H. The note is given only when H is above 1 kg and above 0.1 % of
/// the vertical reaction |R1y| + |R2y| of that result:
///   "the supports at nodes 1 and 13 both hold X and carry a thrust of 2017 kg (combination
///   "D + L"); a pin and a roller (--bearings pin-roller) would release it"
std::optional<std::string> thrustNote(const Document& document, const DesignState& state);

} // namespace kav
