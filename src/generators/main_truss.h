#pragma once
// Which truss a bracing braces: the truss a truss window generated in this run, or, for a
// project opened from its file, the truss window whose saved fields build the model again.

#include "model/document.h"

#include <optional>
#include <string>

namespace kav {

struct MainTruss {
    std::string name; ///< "Lattice Truss", "Howe Truss" or "Arch Truss"
    float bay = 0.0f; ///< its bay spacing, m
};

/// MainTrussName and MainTrussBay when a truss window's Apply set them. Otherwise, for a truss
/// model, the first of the lattice, Howe roof and arch truss windows whose fields (as the
/// project file gave them) hold a bay spacing above 0 and build the model's node and member
/// counts with every node where the node table has it (within 0.005 m): that window's name and
/// bay spacing. Nothing for any other model.
std::optional<MainTruss> findMainTruss(const Document& document);

} // namespace kav
