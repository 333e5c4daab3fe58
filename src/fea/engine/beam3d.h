#pragma once
// Element class 1: the two-node 3-D beam whose third node orients its local axes.

#include "fea/engine/element_loop.h"

namespace kav::fea {

/// Reads and prints the properties (switch 1), forms the stiffness (3), prints the end forces
/// and midspan moments (4), forms a lumped mass (5) or the residual (6) of one beam.
void Beam3D(Engine& engine, ElementCall& call);

} // namespace kav::fea
