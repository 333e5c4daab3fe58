#pragma once
// Paints the drawings of the core with QPainter: one painter for the windows' pictures, the
// picture files of `kav draw` and the pictures of the PDF report, so they are the same picture.

#include "graphics/drawing.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace kav {

/// The palette colour as a QColor.
QColor paletteColour(int colour);

/// Fills the target with the drawing's background and paints its primitives in order, the view
/// region fitted into the target with one scale in X and Y and centred, its labels placed
/// clear of each other and of the symbols first. A label pixel is labelUnit of the painter's
/// units (below 1 on a page, where the labels are written smaller than on the screen).
void paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target,
                  double labelUnit = 1.0);

/// The drawing painted into a new image of the given size.
QImage drawingImage(const Drawing& drawing, QSize size);

} // namespace kav
