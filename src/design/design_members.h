#pragma once
// Design members: the pieces an engineer designs, each a chain of analysis members, with the
// lengths and factors its checks take. The analysis sees segments; the complete checks see
// design members.
//
// Roles, from the model's shape and kind:
//   truss   column        a vertical chain standing on a support that no other member joins
//           top chord     a non-vertical member that runs on in line at one of its nodes, with
//                         no such member above its middle
//           bottom chord  the same with one above it
//           web           every other member
//   frame   column (vertical), beam (level), rafter (sloping)
//   floor   beam
// Chains: consecutive members in line (within half a degree) of the same role, meeting at a
// node that no other member joins and no support holds. Every truss panel stays its own
// member, as webs join its chords at every panel point.
//
// Defaults, conservative (lengths in m, L the design member's length, s its longest segment;
// a truss panel is one segment, so there L = s):
//   top chord      Lx = L; Ly = Lb = s (braced out of plane by purlins at every panel point)
//   bottom chord   Lx = L; Ly = Lb = the length along the bottom chord between the points that
//                  hold it: supports, column tops, nodes it shares with a top chord, its ends
//   web            Lx = Ly = Lb = L
//   column         Lx = Ly = Lb = L (base to top); Kx of a column free to sway from the
//                  alignment chart (G of a pinned base 10, of a fixed base 1, at the top
//                  G = sum(1/L) of the columns / sum(1/L) of the other members, as if all had
//                  one section); Kx = 1 when a support holds its top sideways
//   rafter         Lx = L (eave to ridge), Ly = Lb = s (purlins at every node)
//   beam           Lx = Ly = Lb = L
//   every member   K = 1 unless said above; Cb = 1; welded ends (no holes)
//   bolted         holes of 22 mm (an M20 bolt) and U = 0.75 unless given
// Bending is checked with the axial force for every member of a frame or floor, and in a truss
// for its columns and the members a uniform load bends; the joint moments of chords and webs
// are left out, as a truss is designed as pin-jointed.

#include "model/design_member_settings.h"
#include "model/document.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kav {

enum class MemberRole { TopChord, BottomChord, Web, Column, Rafter, Beam };

/// "top chord", "bottom chord", "web", "column", "rafter", "beam".
std::string_view memberRoleName(MemberRole role);

/// The lengths and factors the checks of a design member take.
struct DesignLengths {
    float kx = 1.0f; ///< in the plane of the model
    float lx = 0.0f; ///< m
    float ky = 1.0f; ///< out of the plane
    float ly = 0.0f; ///< m
    float lb = 0.0f; ///< unbraced length of the compression flange, m
    MomentGradient cb = MomentGradient::Unity;
    bool bends = false; ///< bending is checked with the axial force
    /// The connection at its ends: welded (no holes, An = Ag), or bolted with this many holes
    /// of this diameter (mm) in a cross-section and the shear-lag factor U.
    int holes = 0;
    float holeDiameter = 0.0f;
    float shearLag = 1.0f;

    bool operator==(const DesignLengths&) const = default;
};

struct DesignMember {
    int number = 0;           ///< 1, 2, ... in the order of the member table
    std::vector<int> members; ///< its analysis members, in order along it
    int firstNode = 0;        ///< the node it starts at
    int lastNode = 0;         ///< the node it ends at
    MemberRole role = MemberRole::Web;
    float length = 0.0f; ///< m
    DesignLengths lengths;
    /// The alignment chart's G at the base and the top of a column free to sway (0 for others).
    float baseStiffnessRatio = 0.0f;
    float topStiffnessRatio = 0.0f;
    /// The engineer's setting, when there is one.
    std::optional<DesignMemberSetting> setting;
};

struct DesignMembers {
    std::vector<DesignMember> members;

    /// The design member holding the analysis member; nullptr for none.
    const DesignMember* holding(int analysisMember) const;

private:
    friend DesignMembers designMembersOf(const Document& document);
    std::unordered_map<int, std::size_t> m_index;
};

/// The design members of the model, the engineer's settings applied.
DesignMembers designMembersOf(const Document& document);

/// Kx of a column in a frame free to sway, from the alignment chart's equation
///   (Ga Gb (pi/K)^2 - 36) / (6 (Ga + Gb)) = (pi/K) / tan(pi/K),   K >= 1
float swayEffectiveLengthFactor(float baseStiffnessRatio, float topStiffnessRatio);

} // namespace kav
