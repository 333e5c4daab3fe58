#pragma once
// The pictures of the model: the main window's plain and "3D" views, with supports, numbers and
// loads as its view boxes ask, a highlighted member, and the floor loading window's plan.
//
// Every drawing is made afresh from the tables; nothing is kept from one drawing to the next.
// Callers decide when to draw (the main window draws only while the node and support tables
// are complete); the drawing itself copes with any table: a member or load whose node is not
// listed is left out, and an empty model gives an empty picture.

#include "graphics/drawing.h"
#include "graphics/model_geometry.h"
#include "model/document.h"

#include <optional>
#include <vector>

namespace kav {

/// The plain view: members white; with the view boxes, supports, node numbers, member numbers
/// and the point loads (only when every cell of the point load table is filled).
Drawing DrawModel(const Document& document);

/// The plain view with every member of that number drawn over in red, line width 2.
Drawing DrawModelHighlight(const Document& document, int member);

/// The "3D" view: the nodes projected by the angles of the structure kind, then the plain view's
/// items with grey member numbers and a highlight of width 4, plus, for a floor with "Load"
/// ticked, the uniform loads.
Drawing DrawModel3D(const Document& document, std::optional<int> highlightedMember = {});

/// The floor loading window's picture, whatever the view boxes: on white, members black, node
/// numbers blue and member numbers red; no supports and no loads.
Drawing DrawFloorPlan(const Document& document);

// The items of the plain view one by one, drawn into a drawing whose region is already set
// (their symbols are sized by it), for drawings that keep them apart, such as the DXF layers.

/// Each support as a box 2 % of the view wide, filled where rotation is restrained, with a bar
/// beside it where X is restrained and under it where Y is, light magenta.
void drawSupports(Drawing& drawing, const GridTable& supports, const NodePositions& nodes);
/// Each non-zero X and Y force of the point load table as a light cyan arrow whose tip touches
/// its node, its value at the tail; nothing unless every cell of the table is filled.
void drawPointLoads(Drawing& drawing, const GridTable& pointLoads, const NodePositions& nodes);
/// Each node's number, its top left corner at the node.
void drawNodeNumbers(Drawing& drawing, const NodePositions& nodes, int colour);
/// Each numbered member's number, its top left corner at the member's middle.
void drawMemberNumbers(Drawing& drawing, const std::vector<MemberLine>& members, int colour);

/// The oblique view of floors (30, 60, 30 degrees); every other kind is seen in plain
/// elevation.
ProjectionAngles viewAngles(StructureKind kind);

} // namespace kav
