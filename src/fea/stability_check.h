#pragma once
// Whether the structure a deck describes can move without straining its members: a rigid-body
// motion its supports leave free, or a node that nothing holds in some direction. The engine
// would still give numbers for it (a zero pivot becomes a zero displacement), but of a
// structure that is not there.
//
// The check works on the freedoms the model's kind uses: X, Y and the rotation about Z for a
// truss or a frame in its plane, Z and the rotations about X and Y for a floor grid. Members
// are joined rigidly at both ends, as the engine analyses them; their stiffness is taken with
// unit E, A, I and J, since whether a structure is a mechanism does not depend on its sections.
// The other freedoms of the engine (out of the plane, the reference node) have no stiffness in
// a sound run either and are not looked at.

#include "fea/engine/analysis_input.h"
#include "model/document.h"

#include <optional>
#include <string>

namespace kav {

/// A freedom the structure leaves free: the first the elimination finds.
struct FreeFreedom {
    int node = 0;
    std::string direction; ///< "X", "Y", "rotation Z"; "Z", "rotation X", "rotation Y"
};

/// The first free freedom of the structure the deck describes, analysed as the given kind;
/// none when the structure is stable. Nodes that no member joins are not part of the structure
/// here (the reference node is one).
std::optional<FreeFreedom> findFreeFreedom(const fea::AnalysisInput& deck, StructureKind kind);

/// "The structure is unstable at node 3, direction X: ..."
std::string unstableMessage(const FreeFreedom& freedom);

/// True when the deck loads the structure: a force at a freedom no support holds, or a load
/// along a member.
bool deckCarriesLoad(const fea::AnalysisInput& deck);

} // namespace kav
