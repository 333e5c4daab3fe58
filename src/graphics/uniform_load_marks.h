#pragma once
// The marks of uniform member loads in the "3D" view of a floor.

#include "graphics/drawing.h"
#include "graphics/model_geometry.h"
#include "model/grid_table.h"

#include <vector>

namespace kav {

/// For each row of the uniform load table whose member is drawn: the member's six division
/// points copied 4 % of the view height above it (a downward, negative load) or below it
/// (a positive one), a line along the copies, a line from each point to its copy, an arrowhead
/// at each point in the sense of the load, and the value between the two lines. A load of 0
/// lies on the member and has no arrowheads. Rows with an empty "W (kg/m)" cell are skipped.
void drawUniformLoads(Drawing& drawing, const GridTable& uniformLoads,
                      const std::vector<MemberLine>& members);

} // namespace kav
