#pragma once
// The node displacements read back from the analysis listing: the first "NODAL DISPLACEMENTS"
// section (the first load step, whose member forces the checks read), freedoms 1 to 3 of each
// node line as X, Y and Z.

#include "model/node_displacements.h"

#include <filesystem>
#include <string_view>

namespace kav {

/// The displacements of a listing held as text (lines ended by CR LF or LF). A listing without
/// the section, or a line that is not a node's, ends the reading: what was read stays.
NodeDisplacements readNodeDisplacementsText(std::string_view listing);

/// The same from the listing file; nothing when it cannot be read.
NodeDisplacements readNodeDisplacements(const std::filesystem::path& listing);

} // namespace kav
