#pragma once
// The analysis of a structure with the sections chosen for its members rather than the one
// nominal section every deck carries: each member's area and moments of inertia, and its own
// weight as a load.
//
// A deck gives every member a material set of its own (set = element number), so a member's
// properties are its set's. The structure lies in the X-Y plane; each member's local 3-axis is
// global +Z or -Z (memberThirdAxisSides):
//   truss, frame  loads in the plane: the strong axis bends about the local 3-axis
//                 (I3 = Ix, I2 = Iy); the weight w (kg/m) of a member of length L goes to its
//                 end nodes, w L / 2 each, downward (-Y), as the generators place roof loads
//                 (not at a freedom the support holds: that part goes into the support)
//   floor         loads along Z: the strong axis bends about the local 2-axis (I2 = Ix,
//                 I3 = Iy); the weight is a uniform load along the member, downward, added to
//                 its floor load
// E = 2.04E10 kg/m^2; the torsion constants of the deck are kept, so torsion takes as little
// as it takes in the nominal analysis.

#include "fea/engine/analysis_input.h"
#include "model/document.h"

#include <unordered_map>

namespace kav {

/// Young's modulus of steel in the deck's units, kg/m^2.
inline constexpr double steelModulusPerSquareMetre = 2.04e10;

/// What the analysis takes of one member's chosen section, in the deck's units.
struct MemberStiffness {
    double area = 0.0;              ///< m^2
    double strongAxisInertia = 0.0; ///< Ix, m^4
    double weakAxisInertia = 0.0;   ///< Iy, m^4
    double weight = 0.0;            ///< kg/m; 0 when the weight is carried by another input
};

/// The input of the document's deck (as analysisInput gives it, of the plain form) with the
/// stiffness and weight of each member named in `members` (by member number) applied as
/// described above; a member not named keeps the nominal section and carries no weight.
void applyMemberStiffness(const Document& document,
                          const std::unordered_map<int, MemberStiffness>& members,
                          fea::AnalysisInput& input);

} // namespace kav
