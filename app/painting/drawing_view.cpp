/*
 * Keeps one drawing and an optional zoomed region, and paints a copy of the drawing whose region
 * is replaced by shownRegion(), so zoom and pan never alter the stored drawing. The wheel and
 * dragging work out a new region from the one on show through ViewTransform and store it in
 * m_zoomed. setDrawing with another region, fit and a double click clear it, which brings back the
 * drawing's own region. Every change ends in update(), which schedules a repaint rather than
 * painting at once.
 */
#include "painting/drawing_view.h"

#include "graphics/view_transform.h"
#include "painting/drawing_painter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace kav::app {

namespace {

constexpr double zoomPerNotch = 1.25; // one notch of the wheel, 120 eighths of a degree

// Exact comparison of all four edges, so a region that differs by any amount counts as another and
// resets the zoom.
bool sameRegion(const ViewRegion& a, const ViewRegion& b) {
    return a.left == b.left && a.bottom == b.bottom && a.right == b.right && a.top == b.top;
}

} // namespace

DrawingView::DrawingView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(false);
}

void DrawingView::setDrawing(Drawing drawing) {
    if (!sameRegion(drawing.region, m_drawing.region)) {
        m_zoomed.reset();
    }
    m_drawing = std::move(drawing);
    update();
}

void DrawingView::fit() {
    m_zoomed.reset();
    update();
}

void DrawingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Painting a copy leaves m_drawing with its own region, which is what shownRegion falls back
    // to once the zoom is cleared.
    Drawing shown = m_drawing;
    shown.region = shownRegion();
    paintDrawing(painter, shown, QRectF(rect()));
}

void DrawingView::wheelEvent(QWheelEvent* event) {
    // Qt gives 120 per notch; a finer wheel can give fractions, e.g. 60 gives 0.5 and a factor of
    // 1.25^0.5, about 1.118. A purely horizontal scroll has y 0 and returns without accepting the
    // event.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0.0) {
        return;
    }
    const ViewRegion region = shownRegion();
    const ViewTransform transform(region, width(), height());
    const QPointF at = event->position();
    // The plane point under the cursor is passed to zoomedAbout as the point to keep in place.
    const ViewPoint fixed = transform.viewPoint(at.x(), at.y());
    // Two notches (240) give 1.25^2 = 1.5625; one notch the other way (-120) gives 1/1.25 = 0.8.
    m_zoomed = zoomedAbout(region, fixed, std::pow(zoomPerNotch, notches));
    update();
    event->accept();
}

void DrawingView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_dragFrom = event->position();
    }
    QWidget::mousePressEvent(event);
}

void DrawingView::mouseMoveEvent(QMouseEvent* event) {
    // A move with no drag begun by a left press, or after the left button was released, drops the
    // drag start.
    if (!m_dragFrom || !(event->buttons() & Qt::LeftButton)) {
        m_dragFrom.reset();
        return;
    }
    const ViewRegion region = shownRegion();
    const double scale = ViewTransform(region, width(), height()).scale();
    const QPointF moved = event->position() - *m_dragFrom;
    // Pixels become plane units by dividing by the scale: a drag of 50 px right at scale 10 shifts
    // the region by -5 in x, and 50 px down shifts it by +5 in y.
    m_zoomed = shifted(region, -moved.x() / scale, moved.y() / scale);
    // The start moves with each event, so each step shifts only by the motion since the previous
    // one.
    m_dragFrom = event->position();
    update();
}

void DrawingView::mouseDoubleClickEvent(QMouseEvent* event) {
    fit();
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace kav::app
