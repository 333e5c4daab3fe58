#pragma once
// A drawing written as an SVG picture.

#include "graphics/drawing.h"

#include <string>

namespace kav {

/// The text of an SVG picture of the given size in pixels showing the drawing: its background,
/// then its primitives in order, the region fitted with one scale in X and Y.
std::string drawingSvg(const Drawing& drawing, int pixelWidth, int pixelHeight);

} // namespace kav
