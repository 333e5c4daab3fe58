#pragma once
// The displacements of the nodes after an analysis, in the model's global axes: translations in
// metres, rotations in radians.

#include <map>

namespace kav {

struct NodeDisplacement {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double rotationX = 0.0;
    double rotationY = 0.0;
    double rotationZ = 0.0;
};

/// By node number; a node the analysis did not print has no entry.
using NodeDisplacements = std::map<int, NodeDisplacement>;

} // namespace kav
