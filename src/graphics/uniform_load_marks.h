#pragma once
// The marks of uniform member loads: in the "3D" view of a floor, and in plan in the DXF
// drawing.

#include "graphics/drawing.h"
#include "graphics/model_geometry.h"
#include "model/grid_table.h"

#include <vector>

namespace kav {

/// Which way from its member a load's marks are copied.
enum class UniformLoadSide {
    Above,  ///< up the view: the load hangs over the member, as seen in elevation
    Beside, ///< square to the member, towards +Y (towards -X for a member along Y): in plan
};

/// For each row of the uniform load table whose member is drawn: the member's six division
/// points copied 4 % of the view height to the side (a downward, negative load) or the other
/// way (a positive one), a line along the copies, a line from each point to its copy, an
/// arrowhead at each point in the sense of the load, and the value between the two lines. A
/// load of 0 lies on the member and has no arrowheads. Rows with an empty "W (kg/m)" cell are
/// skipped.
void drawUniformLoads(Drawing& drawing, const GridTable& uniformLoads,
                      const std::vector<MemberLine>& members,
                      UniformLoadSide side = UniformLoadSide::Above);

} // namespace kav
