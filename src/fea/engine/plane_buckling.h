#pragma once
// The elastic buckling of a plane frame in its own plane (X-Y): the lowest load factor lambda
// of the loads that gave the members' axial forces, and its mode, from
//
//   (K - lambda G) phi = 0
//
// K the elastic stiffness of the beams in the plane (the engine's beam, localStiffness, on the
// translations along X and Y and the rotation about Z), G the geometric stiffness of the
// members in compression, P / L times
//   [ 6/5  L/10  -6/5  L/10 ; L/10  2L^2/15  -L/10  -L^2/30 ; ... ]  on (v1, theta1, v2, theta2),
// the transverse translation and rotation of each end. Members in tension are left out of G:
// their stiffening would raise lambda, so lambda is on the safe side. Inverse iteration on
// K^-1 G from a vector with every freedom moved converges to the lowest lambda; K is factored
// once (banded Cholesky, in double precision).
//
// Units those of the deck: m, kg; the mode is scaled to a largest translation of 1.

#include "fea/engine/analysis_input.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace kav::fea {

struct PlaneBuckling {
    /// Why no load factor was found ("" when one was): no member in compression, or a
    /// structure that is a mechanism in its plane.
    std::string failure;
    double loadFactor = 0.0;
    /// X, Y and the rotation about Z of each node of the members, by node number.
    std::map<int, std::array<double, 3>> mode;
    int iterations = 0;
    /// False when no member is in compression: nothing to buckle.
    bool compressed = true;

    bool found() const { return failure.empty(); }
};

/// The buckling of the input's structure under the axial forces, compression[e] the force of
/// element e + 1 (kg, + compression), as the engine's beams would carry them.
PlaneBuckling planeBuckling(const AnalysisInput& input, const std::vector<double>& compression);

} // namespace kav::fea
