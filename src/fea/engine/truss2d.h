#pragma once
// Element class 2: the two-node bar of a plane truss.

#include "fea/engine/element_loop.h"

namespace kav::fea {

/// Reads and prints the properties (switch 1), forms the stiffness (3), prints force, stress,
/// strain and elongation (4) or forms the residual (6) of one bar.
void Truss2D(Engine& engine, ElementCall& call);

} // namespace kav::fea
