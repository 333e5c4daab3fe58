#include "painting/drawing_painter.h"

#include "graphics/view_transform.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

#include <vector>

namespace kav {

namespace {

class PrimitivePainter {
public:
    PrimitivePainter(QPainter& painter, const ViewTransform& transform, const QPointF& origin,
                     int background)
        : m_painter(painter), m_transform(transform), m_origin(origin),
          m_background(paletteColour(background)) {}

    void operator()(const DrawnLine& line) {
        m_painter.setPen(
            QPen(paletteColour(line.colour), line.width, Qt::SolidLine, Qt::SquareCap));
        const QLineF painted(point(line.from), point(line.to));
        m_painter.drawLine(painted);
        m_lines.push_back({painted, line.colour});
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

    // Numbers are painted in a fixed legible size whatever the zoom. One that would cover a
    // number already painted, or lie on a line of its own colour (where it cannot be read), is
    // moved to the nearest free place beside its point; where there is none it is left out,
    // as labels on maps are.
    void operator()(const DrawnText& text) {
        QString content = QString::fromStdString(text.text);
        QFontMetricsF metrics(m_painter.font());
        QPointF at = point(text.at);
        const double width = metrics.horizontalAdvance(content);
        const double height = metrics.height();
        if (text.anchor == TextAnchor::TopCentre) {
            at.rx() -= width / 2;
        }
        const QPointF offsets[] = {
            {0, 0},
            {0, -0.9 * height},
            {0, 0.9 * height},
            {-0.6 * width - 2, -0.5 * height},
            {0.6 * width + 2, -0.5 * height},
            {-0.6 * width - 2, 0.5 * height},
            {0.6 * width + 2, 0.5 * height},
            {0, -1.8 * height},
            {0, 1.8 * height},
        };
        for (const QPointF& offset : offsets) {
            const QRectF box(at + offset, QSizeF(width, height));
            if (isFree(box, text.colour)) {
                m_texts.push_back(box);
                // A halo of the background keeps the number legible where it crosses a line.
                m_painter.fillRect(box.adjusted(0, 1, 0, -1), m_background);
                m_painter.setPen(paletteColour(text.colour));
                m_painter.drawText(QPointF(box.left(), box.top() + metrics.ascent()), content);
                return;
            }
        }
    }

private:
    struct PaintedLine {
        QLineF line;
        int colour = 0;
    };

    /// True when the box covers no painted number and crosses no line of the colour.
    bool isFree(const QRectF& box, int colour) const {
        for (const QRectF& taken : m_texts) {
            if (taken.intersects(box)) {
                return false;
            }
        }
        const QRectF inner = box.adjusted(1, 1, -1, -1);
        for (const PaintedLine& painted : m_lines) {
            if (painted.colour == colour && crosses(painted.line, inner)) {
                return false;
            }
        }
        return true;
    }

    /// True when the segment has a point inside the box or crosses one of its sides.
    static bool crosses(const QLineF& segment, const QRectF& box) {
        if (box.contains(segment.p1()) || box.contains(segment.p2())) {
            return true;
        }
        const QLineF sides[] = {{box.topLeft(), box.topRight()},
                                {box.topRight(), box.bottomRight()},
                                {box.bottomRight(), box.bottomLeft()},
                                {box.bottomLeft(), box.topLeft()}};
        for (const QLineF& side : sides) {
            if (segment.intersects(side, nullptr) == QLineF::BoundedIntersection) {
                return true;
            }
        }
        return false;
    }

    QPointF point(ViewPoint view) const {
        return m_origin + QPointF(m_transform.pixelX(view.x), m_transform.pixelY(view.y));
    }

    QPainter& m_painter;
    const ViewTransform& m_transform;
    QPointF m_origin;
    QColor m_background;
    std::vector<QRectF> m_texts;      ///< where numbers are painted already
    std::vector<PaintedLine> m_lines; ///< the lines painted so far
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
    PrimitivePainter paint(painter, transform, target.topLeft(), drawing.background);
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
