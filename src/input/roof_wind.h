#pragma once
// The wind on a roof as point loads at its nodes, for wind from the left ("W left") and from
// the right ("W right").
//
// Each loaded member of length L (m) carries the line load
//   w = q (Cpe - Cpi) s                                                     kg/m
// with q the design wind pressure (kg/m^2), s the bay spacing (m), Cpe the external pressure
// coefficient of its roof surface and Cpi the internal one. Cpe - Cpi above 0 is pressure
// toward the roof surface (into the roof), below 0 suction away from it. Its resultant acts
// normal to the member,
//   F = -w L n, n the member's unit normal pointing out of the roof (up)    kg
// half at each end node; the node loads are the sums of those halves, FX and FY in kg in the
// model's axes (FY positive up). Computed in double precision from the model's coordinates.
//
// Windward and leeward. The ridge is the highest node of the loaded members; when more than
// one node shares the highest level (a flat top), the midpoint between the outermost of them.
// With wind from the left, a member whose midpoint lies left of the ridge is windward and takes
// the windward Cpe, every other member the leeward Cpe; with wind from the right the sides swap,
// so a member whose midpoint lies on the ridge is leeward either way.
//
// Internal pressure. Cpi is given as a magnitude and taken with both signs; each direction
// keeps the sign that gives the larger total uplift (the sum of FY), +Cpi on a tie.

#include "model/document.h"

#include <string>
#include <string_view>
#include <vector>

namespace kav {

/// A loaded member and the coordinates (m) of its first and second node.
struct RoofMember {
    int member = 0;
    int firstNode = 0;
    int secondNode = 0;
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};

struct RoofWindInput {
    double pressure = 0.0;    ///< q, kg/m^2, above 0
    double baySpacing = 0.0;  ///< s, m, above 0
    double windwardCpe = 0.0; ///< Cpe of the windward roof surface (suction below 0)
    double leewardCpe = 0.0;  ///< Cpe of the leeward roof surface
    double internalCpi = 0.0; ///< Cpi; taken as +|Cpi| and -|Cpi|
};

enum class WindDirection { FromLeft, FromRight };

struct RoofNodeLoad {
    int node = 0;
    double fx = 0.0; ///< kg
    double fy = 0.0; ///< kg, positive up
};

/// The wind from one side.
struct RoofWindLoads {
    std::string caseName;            ///< "W left" or "W right"
    double internalCpi = 0.0;        ///< the signed Cpi kept
    std::vector<RoofNodeLoad> loads; ///< by node number
    std::vector<int> windwardMembers;
    std::vector<int> leewardMembers;
    double uplift = 0.0; ///< sum of FY, kg (positive up)
};

/// A refused input gives messages, one per fault, each opening with the field it names.
struct RoofWindOutcome {
    std::vector<std::string> messages;
    RoofWindLoads fromLeft;
    RoofWindLoads fromRight;

    bool ok() const { return messages.empty(); }
};

/// The faults of the numbers: q or s not a number above 0, a coefficient not a number.
std::vector<std::string> checkRoofWindInput(const RoofWindInput& input);

/// The loads of one direction on members already checked (at least one, none of zero length):
/// w = q (Cpe - Cpi) s (kg/m); F = -w L n (kg), F/2 at each end node, summed per node
/// (an upright member's normal points away from the ridge).
RoofWindLoads roofWindLoads(const std::vector<RoofMember>& members, const RoofWindInput& input,
                            WindDirection direction);

/// The members named, with the coordinates of their nodes from the node and member tables
/// (first row of each number). Refused, each naming the field "Members": an empty list, a
/// member or node that does not exist, a member of zero length.
std::vector<RoofMember> readRoofMembers(const Document& document, const std::vector<int>& members,
                                        std::vector<std::string>& messages);

/// A node load of the wind at or beyond this (kg) is refused: its text ("0.00") would not fit a
/// load cell or the deck's field.
inline constexpr double largestRoofWindLoad = 1e6;

/// Both directions for the members of the model named: checks, reading, loads, and a refusal
/// (naming the field "Pressure") of loads that are not finite or reach largestRoofWindLoad.
RoofWindOutcome roofWind(const Document& document, const RoofWindInput& input,
                         const std::vector<int>& members);

/// The members that carry the roof of a generated model: the upper chord of a lattice, Howe or
/// arch truss (MainTrussName names one and the member table has its numbering: n lower chord
/// members 1..n, then the upper chord n+1..2n joining nodes n+1+i and n+2+i), or the rafters
/// of a portal (members 1..n joining nodes i and i+1, then at most its two columns). A truss
/// opened from its file (no MainTrussName) is recognised by that numbering alone. Empty for
/// any other model: the caller then asks for a member list.
std::vector<int> generatedRoofMembers(const Document& document);

/// A member list such as "21-40" or "1-4, 7": numbers and ranges separated by commas or
/// blanks, in the order given. Refused (message naming "Members"): a piece that is not a
/// number or range, a range that runs backwards, a number below 1 or beyond 32767, a member
/// listed twice, an empty list.
std::vector<int> parseMemberList(std::string_view text, std::vector<std::string>& messages);

} // namespace kav
