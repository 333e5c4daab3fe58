#pragma once
// Paints the model drawings of the core with QPainter: the main window's picture, the floor
// loading window's picture and pictures saved to files.

#include "graphics/drawing.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace kav::app {

/// The palette colour as a QColor.
QColor paletteColour(int colour);

/// Fills the target with the drawing's background and paints its primitives in order, the view
/// region fitted into the target with one scale in X and Y and centred.
void paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target);

/// The drawing painted into a new image of the given size.
QImage drawingImage(const Drawing& drawing, QSize size);

} // namespace kav::app
