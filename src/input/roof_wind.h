#pragma once
// The wind on a roof building's frame as point loads at its nodes: the roof, the walls (the
// columns the frame stands on) and the roof's overhangs, one load case for each wind the
// building is designed for.
//
// Each loaded member of length L (m) carries the line load
//   w = q (Cpe - Cpi) s                                                     kg/m
// with q the velocity pressure (kg/m^2, strength level), s the bay spacing (m), Cpe the
// external pressure coefficient of its surface and Cpi the internal one. Cpe - Cpi above 0 is
// pressure toward the surface (into the building), below 0 suction away from it. Its
// resultant acts normal to the member,
//   F = -w L n, n the member's unit normal pointing out of the building    kg
// half at each end node; the node loads are the sums of those halves, FX and FY in kg in the
// model's axes (FY positive up). Computed in double precision from the model's coordinates.
// Out of the building is up for a roof member (away from the ridge for an upright one) and
// away from the middle between the walls for a wall member.
//
// Windward and leeward. The ridge is the highest node of the roof members; when more than one
// node shares the highest level (a flat top), the midpoint between the outermost of them. With
// wind from the left, a member whose midpoint lies left of the ridge is windward, every other
// member leeward; with wind from the right the sides swap, so a member whose midpoint lies on
// the ridge is leeward either way. A wall is windward or leeward by its side of the middle
// between the walls (the leftmost and rightmost wall node), so the low wall of a mono-pitch
// roof, left of its ridge, is still the leeward wall with wind from the left. Wind parallel to
// the ridge puts one Cpe on the whole roof and the side walls' Cpe on both walls.
//
// Overhangs. A roof member whose midpoint lies outside the walls (left of the leftmost wall
// node or right of the rightmost) is an overhang: open below, it takes no Cpi but the pressure
// under it, w = q (Cpe - Cp,under) s, Cpe that of its roof surface: +0.8 under the overhang on
// the windward wall's side (ASCE 7-16 Section 27.3.3, pressure pushing up), the leeward wall's
// Cpe under the one on the leeward side, the side walls' Cpe under both with wind parallel to
// the ridge.
//
// The cases. Cpi is taken as +|Cpi| and -|Cpi|, each its own case ("+Cpi", "-Cpi"; one case
// without the suffix when Cpi is 0). From the left and from the right, with the windward Cpe
// and, when given, with the second windward Cpe ("B"); parallel to the ridge when its Cpe is
// given. The names: "W left +Cpi", "W left -Cpi", "W left B +Cpi", "W left B -Cpi", the same
// with "right", "W parallel +Cpi", "W parallel -Cpi".

#include "model/document.h"

#include <optional>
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
    double pressure = 0.0;                   ///< q, kg/m^2, above 0
    double baySpacing = 0.0;                 ///< s, m, above 0
    double windwardCpe = 0.0;                ///< Cpe of the windward roof surface (suction below 0)
    double leewardCpe = 0.0;                 ///< Cpe of the leeward roof surface
    double internalCpi = 0.0;                ///< Cpi; taken as +|Cpi| and -|Cpi|
    std::optional<double> windwardCpeSecond; ///< the windward roof's second Cpe
    std::optional<double> parallelCpe;       ///< the roof's Cpe with wind parallel to the ridge
    double windwardWallCpe = 0.8;
    double leewardWallCpe = -0.5;
    double sideWallCpe = -0.7;
};

/// Cp under the windward overhang (ASCE 7-16 Section 27.3.3), pushing up.
inline constexpr double windwardSoffitCp = 0.8;

enum class WindDirection { FromLeft, FromRight, Parallel };

/// The members the wind acts on: the roof, the walls (upright members, the columns), and
/// whether the roof members outside the walls are loaded as overhangs.
struct RoofWindMembers {
    std::vector<int> roof;
    std::vector<int> walls;
    bool overhangs = false;
};

struct RoofNodeLoad {
    int node = 0;
    double fx = 0.0; ///< kg
    double fy = 0.0; ///< kg, positive up
};

/// One wind case: its name, what each surface took and the node loads.
struct RoofWindLoads {
    std::string caseName; ///< "W left +Cpi", ...
    WindDirection direction = WindDirection::FromLeft;
    double windwardCpe = 0.0; ///< of the roof; the whole roof's with wind parallel to the ridge
    double leewardCpe = 0.0;
    double windwardWallCpe = 0.0; ///< the side walls' with wind parallel to the ridge
    double leewardWallCpe = 0.0;
    double internalCpi = 0.0;         ///< signed
    std::vector<RoofNodeLoad> loads;  ///< by node number
    std::vector<int> windwardMembers; ///< roof and overhangs; all of them parallel to the ridge
    std::vector<int> leewardMembers;
    std::vector<int> windwardWalls; ///< both walls parallel to the ridge
    std::vector<int> leewardWalls;
    std::vector<int> overhangs;
    double uplift = 0.0; ///< sum of FY, kg (positive up)
};

/// A refused input gives messages, one per fault, each opening with the field it names.
struct RoofWindOutcome {
    std::vector<std::string> messages;
    std::vector<RoofWindLoads> cases; ///< in the order of the header's names

    bool ok() const { return messages.empty(); }
};

/// The faults of the numbers: q or s not a number above 0, a coefficient not a number.
std::vector<std::string> checkRoofWindInput(const RoofWindInput& input);

/// The names of the cases of the input, in the order they are written.
std::vector<std::string> roofWindCaseNames(const RoofWindInput& input);

/// True for a name the wind tool writes or wrote: "W left", "W right" (its earlier cases) and
/// the names above; a case of any other name is the user's.
bool isRoofWindCaseName(std::string_view name);

/// Every case for members already checked (at least one roof member, none of zero length).
std::vector<RoofWindLoads> roofWindCases(const std::vector<RoofMember>& roof,
                                         const std::vector<RoofMember>& walls, bool overhangs,
                                         const RoofWindInput& input);

/// The members named, with the coordinates of their nodes from the node and member tables
/// (first row of each number). Refused, each naming the field "Members": an empty list, a
/// member or node that does not exist, a member of zero length.
std::vector<RoofMember> readRoofMembers(const Document& document, const std::vector<int>& members,
                                        std::vector<std::string>& messages);

/// A node load of the wind at or beyond this (kg) is refused: its text ("0.00") would not fit a
/// load cell or the deck's field.
inline constexpr double largestRoofWindLoad = 1e6;

/// Every case for the members of the model named: checks, reading, loads, and a refusal
/// (naming the field "Pressure") of loads that are not finite or reach largestRoofWindLoad in
/// any case. Refused too: a wall that is a roof member or lies flatter than 45 degrees (naming
/// "Walls"), overhangs asked for without walls (naming "Overhangs").
RoofWindOutcome roofWind(const Document& document, const RoofWindInput& input,
                         const RoofWindMembers& members);

/// The walls of a model: its upright members standing on a foot, a supported node that no
/// other member meets (the columns of a portal or of a truss on columns; a truss's end post
/// stands on a node its chord meets too), roof members excepted.
std::vector<int> recognisedWallMembers(const Document& document, const std::vector<int>& roof);

/// The roof's slope (degrees): atan(rise / run), the rise from the lowest roof node to the
/// ridge, the run the longer horizontal distance from the ridge to an end of the roof; 0 for a
/// flat roof.
double roofSlopeDegrees(const std::vector<RoofMember>& roof);

/// The members that carry the roof of a generated model: the upper chord of a lattice, Howe or
/// arch truss (MainTrussName names one and the member table has its numbering: n lower chord
/// members 1..n, then the upper chord n+1..2n joining nodes n+1+i and n+2+i), or the rafters
/// of a portal (members 1..n joining nodes i and i+1, then at most its two columns). A truss
/// opened from its file (no MainTrussName) is recognised by that numbering alone. Empty for
/// any other model: the caller then asks for a member list.
std::vector<int> generatedRoofMembers(const Document& document);

/// A Frame Design model numbered as the portal window builds it (see generatedRoofMembers).
bool isGeneratedPortal(const Document& document);

/// A member list such as "21-40" or "1-4, 7": numbers and ranges separated by commas or
/// blanks, in the order given. Refused (message naming "Members"): a piece that is not a
/// number or range, a range that runs backwards, a number below 1 or beyond 32767, a member
/// listed twice, an empty list.
std::vector<int> parseMemberList(std::string_view text, std::vector<std::string>& messages);

} // namespace kav
