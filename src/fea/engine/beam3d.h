#pragma once
// Element class 1: the two-node 3-D beam whose third node orients its local axes.

#include "fea/engine/element_loop.h"

#include <array>

namespace kav::fea {

inline constexpr int beamDegrees = 12;
using BeamMatrix = std::array<double, beamDegrees * beamDegrees>;
using BeamVector = std::array<double, beamDegrees>;
/// The coordinates of the first node, the second node and the third node that orients the beam.
using BeamPoints = std::array<std::array<double, 3>, 3>;

/// The local stiffness K of the beam of properties D (area, torsion inertia, inertias about the
/// local 2- and 3-axes, E, G, ...) and length L, row-major, rows and columns 0 to 11: at each
/// end the translations along the local 1-, 2- and 3-axes, then the rotations about them.
BeamMatrix localStiffness(const std::array<double, propertiesPerSet>& D, double L);

/// The loads at the beam's ends that stand for its uniform load (properties 7 and 8 of D): the
/// residual of the beam before it moves, at each end the forces along X, Y and Z, then the
/// moments about them. Throws InputFileFailure, naming the element, where the beam's axes are
/// undefined.
BeamVector uniformLoadEnds(const BeamPoints& points, int element,
                           const std::array<double, propertiesPerSet>& D);

/// Reads and prints the properties (switch 1), forms the stiffness (3), prints the end forces
/// and midspan moments (4), forms a lumped mass (5) or the residual (6) of one beam.
void Beam3D(Engine& engine, ElementCall& call);

} // namespace kav::fea
