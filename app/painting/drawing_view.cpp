#include "painting/drawing_view.h"

#include "painting/drawing_painter.h"

#include <QPainter>

namespace kav::app {

DrawingView::DrawingView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(false);
}

void DrawingView::setDrawing(Drawing drawing) {
    m_drawing = std::move(drawing);
    update();
}

void DrawingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintDrawing(painter, m_drawing, QRectF(rect()));
}

} // namespace kav::app
