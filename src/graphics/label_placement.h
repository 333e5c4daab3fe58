#pragma once
// Where the labels of a picture go: every picture (the windows, the picture files, the PDF
// report, the floor plans) passes its drawing through this one step before it is painted, so
// that no number lies over another number, a symbol or an arrow.
//
// Labels are written in a fixed size in pixels whatever the zoom, so where they fit depends on
// the scale the picture is painted at. Each label, in the drawing's order, tries a few spots
// around its anchor, nearest first, and takes the first free one; when none is free it takes
// the one that covers least. The same drawing at the same scale always gives the same picture.

#include "graphics/drawing.h"

#include <vector>

namespace kav {

/// The size the painter writes labels in, in pixels, and the room the placement gives each of
/// their characters: a digit of that font with a little to spare.
constexpr int labelFontPixels = 12;
constexpr double labelCharacterPixels = 8.0;
constexpr double labelLinePixels = 14.0;

/// An axis-parallel box in view coordinates.
struct ViewBox {
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;

    /// The area both boxes cover; 0 for boxes that only touch.
    double overlap(const ViewBox& other) const;
    /// True when the segment has a point inside the box.
    bool crossedBy(ViewPoint from, ViewPoint to) const;
};

/// The box a text takes in a picture of that many pixels per metre: labelCharacterPixels per
/// character wide and labelLinePixels high, its anchor point at the text's position.
ViewBox textBox(const DrawnText& text, double pixelsPerMetre);

/// What a label must not cover: the boxes of the symbols and of the labels placed so far, and
/// the strokes of the symbols (a label also keeps off lines of its own colour, on which it
/// could not be read).
struct TakenPlaces {
    std::vector<ViewBox> boxes;
    std::vector<DrawnLine> lines;
};

/// The places a drawing's symbols take, and those of its title and legend, which stay put.
TakenPlaces takenBySymbols(const Drawing& drawing, double pixelsPerMetre);

/// Moves each label after the title and legend to a free spot near its anchor for a picture
/// of that many pixels per metre: the anchor itself when free, else the first free one of
/// spots half a label's width and height apart around it, nearest first and inside the view
/// region; the least covering spot when none is free.
void placeLabels(Drawing& drawing, double pixelsPerMetre);

} // namespace kav
