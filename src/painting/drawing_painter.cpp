#include "painting/drawing_painter.h"

#include "graphics/label_placement.h"
#include "graphics/view_transform.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

namespace kav {

namespace {

class PrimitivePainter {
public:
    PrimitivePainter(QPainter& painter, const ViewTransform& transform, const QPointF& origin,
                     int background, double labelUnit)
        : m_painter(painter), m_transform(transform), m_origin(origin),
          m_background(paletteColour(background)), m_labelUnit(labelUnit) {}

    void operator()(const DrawnLine& line) {
        m_painter.setPen(
            QPen(paletteColour(line.colour), line.width, Qt::SolidLine, Qt::SquareCap));
        m_painter.drawLine(QLineF(point(line.from), point(line.to)));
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

    // Labels are painted in a fixed legible size whatever the zoom, where the placement put
    // them for this scale: labelFontPixels high in label pixels of labelUnit device units.
    void operator()(const DrawnText& text) {
        const QString content = QString::fromStdString(text.text);
        const ViewBox placed = textBox(text, m_transform.scale() / m_labelUnit);
        const QRectF box(point({placed.left, placed.top}), point({placed.right, placed.bottom}));
        m_painter.save();
        m_painter.translate(box.topLeft());
        m_painter.scale(m_labelUnit, m_labelUnit);
        const double width = box.width() / m_labelUnit;
        // A halo of the background keeps the number legible where it crosses a line.
        m_painter.fillRect(QRectF(0, 1, width, labelLinePixels - 2), m_background);
        m_painter.setPen(paletteColour(text.colour));
        const QFontMetricsF metrics(m_painter.font());
        const double left = text.anchor == TextAnchor::TopCentre
                                ? (width - metrics.horizontalAdvance(content)) / 2
                                : 0.0;
        m_painter.drawText(QPointF(left, metrics.ascent()), content);
        m_painter.restore();
    }

private:
    QPointF point(ViewPoint view) const {
        return m_origin + QPointF(m_transform.pixelX(view.x), m_transform.pixelY(view.y));
    }

    QPainter& m_painter;
    const ViewTransform& m_transform;
    QPointF m_origin;
    QColor m_background;
    double m_labelUnit;
};

} // namespace

QColor paletteColour(int colour) {
    Rgb rgb = paletteRgb(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target,
                  double labelUnit) {
    painter.save();
    painter.fillRect(target, paletteColour(drawing.background));
    painter.setClipRect(target);
    painter.setRenderHint(QPainter::Antialiasing, true);
    ViewTransform transform(drawing.region, target.width(), target.height());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(labelFontPixels);
    painter.setFont(font);
    Drawing placed = drawing;
    placeLabels(placed, transform.scale() / labelUnit);
    PrimitivePainter paint(painter, transform, target.topLeft(), drawing.background, labelUnit);
    for (const Primitive& primitive : placed.primitives) {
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
