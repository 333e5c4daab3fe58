#pragma once
// Whether the structure a deck describes can move without straining its members: a rigid-body
// motion its supports leave free, or a node that nothing holds in some direction. The engine
// would still give numbers for it (a zero pivot becomes a zero displacement, a pivot of
// round-off a displacement of round-off times the load), but of a structure that is not there.
//
// A free motion that no load moves is another matter: a line of floor beams on supports along
// it may twist about its own axis, yet no gravity load turns it, and its moments are those of
// the beam tables. Such a freedom is held (the deck writes a restraint there) and the model
// is analysed; the restraint takes no force.
//
// The check works on the freedoms the model's kind uses: X, Y and the rotation about Z for a
// truss or a frame in its plane, Z and the rotations about X and Y for a floor grid. Members
// are joined rigidly at both ends, as the engine analyses them (a truss is then looked at again
// with its chords and webs on pins, as its design takes them); their stiffness is taken with
// unit E, A, I and J, since whether a structure is a mechanism does not depend on its sections.
// The other freedoms of the engine (out of the plane, the reference node) have no stiffness in
// a sound run either and are not looked at.

#include "fea/engine/analysis_input.h"
#include "model/document.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kav {

/// A freedom the structure leaves free.
struct FreeFreedom {
    int node = 0;
    std::string direction; ///< "X", "Y", "rotation Z"; "Z", "rotation X", "rotation Y"
    int freedom = 0;       ///< the engine's freedom, 0-based among X, Y, Z, RX, RY, RZ
    /// Free only once a truss's chords and webs are taken as pin-jointed, as its design takes
    /// them: the bending of members it checks for axial force alone holds it.
    bool pinJointed = false;
};

/// What the check found, freedom after freedom in the order the elimination meets them.
struct StructureStability {
    /// Free, and no load moves it: held by the deck.
    std::vector<FreeFreedom> held;
    /// Free, and the loads move it (or the structure carries no load, or it turns a truss or a
    /// frame in its plane): the model is refused. None when the structure is sound once the
    /// held freedoms are held.
    std::optional<FreeFreedom> unstable;
};

/// The free freedoms of the structure the deck describes, analysed as the given kind. Nodes
/// that no member joins are not part of the structure here (the reference node is one).
///
/// When the elimination meets a free freedom e, the motion v with v_e = 1, 0 at the later
/// equations and the leading equations solved, strains no member (K v = 0). A restraint at e
/// takes the force R = -(v . f) / v_e from the loads f (the deck's nodal forces and the end
/// loads of the members' uniform loads): the loads move the motion exactly when R is not 0.
/// It is held when |v . f| is at most unbalancedLoadRatio of the sum of |v_i f_i|.
StructureStability examineStability(const fea::AnalysisInput& deck, StructureKind kind);

/// The same, and then, for a truss, whether it stands when the members its design checks for
/// axial force alone (pinJointed, by member number) are bars on pins: their bending is not
/// designed for, so a freedom only it holds is refused (unstable, marked pinJointed), whatever
/// the loads, as every such motion turns a bar. The other members (the columns, the members a
/// uniform load bends) stay rigid. The rotation of a node a pinned member joins is held: a
/// pin turns freely, and the truss holds a column's top as the column's design takes it. The
/// freedoms the first look holds stay held; held is the first look's.
StructureStability examineStability(const fea::AnalysisInput& deck, StructureKind kind,
                                    const std::set<int>& pinJointed);

/// The part of the loads' work along a free motion, taken term by term, below which the
/// loads are taken not to move it: the round-off of balanced loads is many orders smaller, and
/// a restraint taking this part of the loads changes no printed force.
inline constexpr double unbalancedLoadRatio = 1e-6;

/// "The structure is unstable at node 3, direction X: ...", with a sentence on pin-jointed
/// members for a freedom free only once they are.
std::string unstableMessage(const FreeFreedom& freedom);

/// "Node 4, rotation X: no member resists it and no load moves it; it is held for the
/// analysis." Several are named in one sentence. Empty when none is held.
std::string heldFreedomsNote(const std::vector<FreeFreedom>& held);

/// True when the deck loads the structure: a force at a freedom no support holds, or a load
/// along a member.
bool deckCarriesLoad(const fea::AnalysisInput& deck);

} // namespace kav
