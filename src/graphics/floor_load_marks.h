#pragma once
// The floor loading window's picture: the floor plan with a mark on every complete panel and
// a grey band along every wall.

#include "graphics/drawing.h"
#include "model/document.h"

namespace kav {

/// DrawFloorPlan, then at the centre of each complete panel of the floor load table its DL
/// above its LL in red, framed by a box when it spans one way (with two short marks leaving
/// the box along its span: left and right for 0, up and down for 90) or by a green circle when
/// it spans two ways; and each wall whose member, Weight and Height are all above 0 as a grey
/// line of width 5 along its member. Sizes of the marks are a fixed share of the view.
Drawing DrawFloorLoading(const Document& document);

} // namespace kav
