#include "painting/drawing_painter.h"

#include "graphics/view_transform.h"

#include <QFontMetricsF>
#include <QPainter>

#include <vector>

namespace kav {

namespace {

class PrimitivePainter {
public:
    PrimitivePainter(QPainter& painter, const ViewTransform& transform, const QPointF& origin)
        : m_painter(painter), m_transform(transform), m_origin(origin) {}

    void operator()(const DrawnLine& line) {
        m_painter.setPen(
            QPen(paletteColour(line.colour), line.width, Qt::SolidLine, Qt::SquareCap));
        m_painter.drawLine(point(line.from), point(line.to));
    }

    void operator()(const DrawnBox& box) {
        QColor colour = paletteColour(box.colour);
        m_painter.setPen(QPen(colour, 1));
        m_painter.setBrush(box.filled ? QBrush(colour) : QBrush(Qt::NoBrush));
        m_painter.drawRect(QRectF(point(box.corner), point(box.oppositeCorner)).normalized());
        m_painter.setBrush(Qt::NoBrush);
    }

    void operator()(const DrawnCircle& circle) {
        m_painter.setPen(QPen(paletteColour(circle.colour), 1));
        double radius = circle.radius * m_transform.scale();
        m_painter.drawEllipse(point(circle.centre), radius, radius);
    }

    // Numbers are painted in a fixed legible size whatever the zoom; one that would cover a
    // number already painted is left out, as labels on maps are.
    void operator()(const DrawnText& text) {
        QString content = QString::fromStdString(text.text);
        QFontMetricsF metrics(m_painter.font());
        QPointF at = point(text.at);
        if (text.anchor == TextAnchor::TopCentre) {
            at.rx() -= metrics.horizontalAdvance(content) / 2;
        }
        const QRectF box(at, QSizeF(metrics.horizontalAdvance(content), metrics.height()));
        for (const QRectF& taken : m_texts) {
            if (taken.intersects(box)) {
                return;
            }
        }
        m_texts.push_back(box);
        m_painter.setPen(paletteColour(text.colour));
        m_painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), content);
    }

private:
    QPointF point(ViewPoint view) const {
        return m_origin + QPointF(m_transform.pixelX(view.x), m_transform.pixelY(view.y));
    }

    QPainter& m_painter;
    const ViewTransform& m_transform;
    QPointF m_origin;
    std::vector<QRectF> m_texts; ///< where numbers are painted already
};

} // namespace

QColor paletteColour(int colour) {
    Rgb rgb = paletteRgb(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target) {
    painter.save();
    painter.fillRect(target, paletteColour(drawing.background));
    painter.setClipRect(target);
    painter.setRenderHint(QPainter::Antialiasing, true);
    ViewTransform transform(drawing.region, target.width(), target.height());
    PrimitivePainter paint(painter, transform, target.topLeft());
    for (const Primitive& primitive : drawing.primitives) {
        std::visit(paint, primitive);
    }
    painter.restore();
}

QImage drawingImage(const Drawing& drawing, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    paintDrawing(painter, drawing, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace kav
