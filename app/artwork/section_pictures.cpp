#include "artwork/section_pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kav::app {

namespace {

const QColor background(255, 255, 255);
const QColor steelFill(206, 216, 230);
const QColor steelOutline(34, 78, 140);
const QColor dimensionInk(40, 40, 40);
const QColor axisInk(200, 60, 40);

/// A corner of a section outline, rounded when its radius is above 0.
struct Corner {
    QPointF point;
    double radius = 0.0;
};

QPointF unit(QPointF vector) {
    double length = std::hypot(vector.x(), vector.y());
    return length > 0.0 ? vector / length : QPointF();
}

/// The closed outline through the corners, each rounded corner a quarter-circle-like curve.
QPainterPath roundedOutline(const std::vector<Corner>& corners) {
    // The share of a radius at which a cubic curve's control points make a circular arc.
    constexpr double arcControl = 0.5523;
    QPainterPath path;
    std::size_t count = corners.size();
    path.moveTo((corners.back().point + corners.front().point) / 2.0);
    for (std::size_t index = 0; index < count; ++index) {
        const Corner& corner = corners[index];
        QPointF previous = corners[(index + count - 1) % count].point;
        QPointF next = corners[(index + 1) % count].point;
        if (corner.radius <= 0.0) {
            path.lineTo(corner.point);
            continue;
        }
        QPointF incoming = unit(corner.point - previous);
        QPointF outgoing = unit(next - corner.point);
        QPointF start = corner.point - incoming * corner.radius;
        QPointF end = corner.point + outgoing * corner.radius;
        path.lineTo(start);
        path.cubicTo(start + incoming * corner.radius * arcControl,
                     end - outgoing * corner.radius * arcControl, end);
    }
    path.closeSubpath();
    return path;
}

/// Draws in section units (y downwards, the centroid at the origin) fitted into the picture;
/// symbols and arrowheads keep their size in pixels whatever the scale.
class SectionSketch {
public:
    SectionSketch(QPixmap& pixmap, const QRectF& view) : m_painter(&pixmap) {
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.fillRect(pixmap.rect(), background);
        double scale = std::min(pixmap.width() / view.width(), pixmap.height() / view.height());
        m_toPicture.translate(pixmap.width() / 2.0, pixmap.height() / 2.0);
        m_toPicture.scale(scale, scale);
        m_toPicture.translate(-view.center().x(), -view.center().y());
        m_symbolSize = std::clamp(pixmap.height() / 12, 10, 15);
    }

    QPointF at(QPointF point) const { return m_toPicture.map(point); }

    void section(const std::vector<Corner>& corners) {
        m_painter.setPen(QPen(steelOutline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_painter.setBrush(steelFill);
        m_painter.drawPath(m_toPicture.map(roundedOutline(corners)));
        m_painter.setBrush(Qt::NoBrush);
    }

    /// A centre line through the section with the axis' letter at both ends.
    void axis(QPointF from, QPointF to, const QString& letter) {
        QPen pen(axisInk, 1.0, Qt::DashDotLine);
        m_painter.setPen(pen);
        QPointF start = at(from);
        QPointF end = at(to);
        m_painter.drawLine(start, end);
        QPointF outwards = unit(end - start) * (m_symbolSize * 0.8);
        symbol(start - outwards, letter, axisInk);
        symbol(end + outwards, letter, axisInk);
    }

    /// A dimension between two heights, its line at `lineX`.
    void verticalDimension(QPointF top, QPointF bottom, double lineX, const QString& name) {
        QPointF lineTop(lineX, top.y());
        QPointF lineBottom(lineX, bottom.y());
        extension(top, lineTop);
        extension(bottom, lineBottom);
        dimensionLine(at(lineTop), at(lineBottom));
        double side = lineX < top.x() ? -1.0 : 1.0;
        symbol((at(lineTop) + at(lineBottom)) / 2.0 + QPointF(side * m_symbolSize * 0.9, 0), name,
               dimensionInk);
    }

    /// A dimension between two positions across, its line at `lineY`; the name sits at
    /// `along` of the line's length, clear of the axis through the middle.
    void horizontalDimension(QPointF left, QPointF right, double lineY, const QString& name,
                             double along = 0.3) {
        QPointF lineLeft(left.x(), lineY);
        QPointF lineRight(right.x(), lineY);
        extension(left, lineLeft);
        extension(right, lineRight);
        dimensionLine(at(lineLeft), at(lineRight));
        double side = lineY > left.y() ? 1.0 : -1.0;
        QPointF place = at(lineLeft) + (at(lineRight) - at(lineLeft)) * along;
        symbol(place + QPointF(0, side * m_symbolSize * 0.8), name, dimensionInk);
    }

    /// A plate thickness: two arrows from outside pointing at its faces, the name beside.
    void thickness(QPointF face, QPointF otherFace, QPointF nameAt, const QString& name) {
        QPointF first = at(face);
        QPointF second = at(otherFace);
        QPointF direction = unit(second - first);
        double reach = m_symbolSize * 1.2;
        m_painter.setPen(QPen(dimensionInk, 1.0));
        m_painter.drawLine(first - direction * reach, first);
        m_painter.drawLine(second, second + direction * reach);
        arrowhead(first, direction);
        arrowhead(second, -direction);
        leaderTo(second + direction * reach, at(nameAt));
        symbol(at(nameAt), name, dimensionInk);
    }

    /// A leader from a name to a point of the outline, such as a fillet.
    void leader(QPointF target, QPointF nameAt, const QString& name) {
        QPointF tip = at(target);
        QPointF label = at(nameAt);
        QPointF direction = unit(tip - label);
        QPointF start = label + direction * (m_symbolSize * 0.7);
        m_painter.setPen(QPen(dimensionInk, 1.0));
        m_painter.drawLine(start, tip);
        arrowhead(tip, direction);
        symbol(label, name, dimensionInk);
    }

private:
    void extension(QPointF from, QPointF to) {
        QPointF start = at(from);
        QPointF end = at(to);
        QPointF direction = unit(end - start);
        double gap = 2.0;
        m_painter.setPen(QPen(dimensionInk, 0.8));
        if (std::hypot(end.x() - start.x(), end.y() - start.y()) > gap) {
            m_painter.drawLine(start + direction * gap, end + direction * 3.0);
        }
    }

    void dimensionLine(QPointF start, QPointF end) {
        m_painter.setPen(QPen(dimensionInk, 1.0));
        m_painter.drawLine(start, end);
        QPointF direction = unit(end - start);
        arrowhead(start, -direction);
        arrowhead(end, direction);
    }

    /// Leaves the leg of a thickness mark towards its name when the name sits off its line.
    void leaderTo(QPointF from, QPointF nameAt) {
        QPointF direction = unit(nameAt - from);
        QPointF end = nameAt - direction * (m_symbolSize * 0.7);
        if (QPointF::dotProduct(end - from, direction) > 0.0) {
            m_painter.drawLine(from, end);
        }
    }

    /// A filled arrowhead with its tip at `tip`, pointing along `direction`.
    void arrowhead(QPointF tip, QPointF direction) {
        double length = std::max(5.0, m_symbolSize * 0.45);
        QPointF across(-direction.y(), direction.x());
        QPolygonF head({tip, tip - direction * length + across * (length * 0.35),
                        tip - direction * length - across * (length * 0.35)});
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(dimensionInk);
        m_painter.drawPolygon(head);
        m_painter.setBrush(Qt::NoBrush);
    }

    /// A symbol centred on a point: its letter in italics, the rest as a subscript ("bf").
    void symbol(QPointF centre, const QString& name, const QColor& ink) {
        QFont letterFont(QStringLiteral("Serif"));
        letterFont.setItalic(true);
        letterFont.setPixelSize(m_symbolSize);
        QFont subscriptFont = letterFont;
        subscriptFont.setPixelSize(std::max(8, m_symbolSize * 2 / 3));
        QString letter = name.left(1);
        QString subscript = name.mid(1);
        QFontMetricsF letterMetrics(letterFont);
        QFontMetricsF subscriptMetrics(subscriptFont);
        double width =
            letterMetrics.horizontalAdvance(letter) + subscriptMetrics.horizontalAdvance(subscript);
        QPointF baseline(centre.x() - width / 2.0, centre.y() + letterMetrics.capHeight() / 2.0);
        m_painter.setPen(ink);
        m_painter.setFont(letterFont);
        m_painter.drawText(baseline, letter);
        if (!subscript.isEmpty()) {
            m_painter.setFont(subscriptFont);
            m_painter.drawText(baseline + QPointF(letterMetrics.horizontalAdvance(letter),
                                                  subscriptMetrics.capHeight() * 0.5),
                               subscript);
        }
    }

    QPainter m_painter;
    QTransform m_toPicture;
    int m_symbolSize = 12;
};

/// A flanged section symmetric about x-x: the H (parallel flanges) and the I (tapered flanges
/// with rounded toes). Depth 100, flange width 80.
void drawFlangedSection(SectionSketch& sketch, bool taperedFlanges) {
    constexpr double depth = 100.0;
    constexpr double width = 80.0;
    constexpr double web = 7.0;
    constexpr double flange = 10.0;
    constexpr double fillet = 8.0;
    const double taper = taperedFlanges ? 2.5 : 0.0; // half the flange's change in thickness
    const double toeRadius = taperedFlanges ? 3.0 : 0.0;
    const double top = -depth / 2.0;
    const double bottom = depth / 2.0;
    const double toe = flange - taper;
    const double root = flange + taper;
    sketch.section({{{-width / 2, top}},
                    {{width / 2, top}},
                    {{width / 2, top + toe}, toeRadius},
                    {{web / 2, top + root}, fillet},
                    {{web / 2, bottom - root}, fillet},
                    {{width / 2, bottom - toe}, toeRadius},
                    {{width / 2, bottom}},
                    {{-width / 2, bottom}},
                    {{-width / 2, bottom - toe}, toeRadius},
                    {{-web / 2, bottom - root}, fillet},
                    {{-web / 2, top + root}, fillet},
                    {{-width / 2, top + toe}, toeRadius}});
    sketch.axis({-width / 2 - 12, 0}, {width / 2 + 12, 0}, QStringLiteral("x"));
    sketch.axis({0, top - 8}, {0, bottom + 8}, QStringLiteral("y"));
    sketch.verticalDimension({-width / 2, top}, {-width / 2, bottom}, -width / 2 - 26,
                             QStringLiteral("d"));
    sketch.horizontalDimension({-width / 2, top}, {width / 2, top}, top - 24, QStringLiteral("bf"));
    // The flange thickness is measured halfway along the outstand of the flange.
    double flangeMark = (width / 2 + web / 2) / 2;
    sketch.thickness({flangeMark, bottom - flange}, {flangeMark, bottom},
                     {flangeMark + 14, bottom + 12}, QStringLiteral("tf"));
    double webMark = bottom - 30;
    sketch.thickness({-web / 2, webMark}, {web / 2, webMark}, {web / 2 + 20, webMark},
                     QStringLiteral("tw"));
    sketch.leader({web / 2 + fillet * 0.3, top + root + fillet * 0.3}, {web / 2 + 20, top + 32},
                  QStringLiteral("r1"));
    if (taperedFlanges) {
        sketch.leader({width / 2 - toeRadius * 0.3, bottom - toe + toeRadius * 0.3},
                      {width / 2 + 10, bottom - 26}, QStringLiteral("r2"));
    }
}

/// A channel: web on the left, tapered flanges with rounded toes. Depth 100, width 45.
void drawChannel(SectionSketch& sketch) {
    constexpr double depth = 100.0;
    constexpr double width = 45.0;
    constexpr double web = 7.0;
    constexpr double flange = 10.0;
    constexpr double taper = 2.0;
    constexpr double fillet = 8.0;
    constexpr double toeRadius = 3.0;
    constexpr double centroid = 13.0; // from the back of the web
    const double back = -centroid;
    const double toes = width - centroid;
    const double inside = web - centroid;
    const double top = -depth / 2.0;
    const double bottom = depth / 2.0;
    sketch.section({{{back, top}},
                    {{toes, top}},
                    {{toes, top + flange - taper}, toeRadius},
                    {{inside, top + flange + taper}, fillet},
                    {{inside, bottom - flange - taper}, fillet},
                    {{toes, bottom - flange + taper}, toeRadius},
                    {{toes, bottom}},
                    {{back, bottom}}});
    sketch.axis({back - 12, 0}, {toes + 12, 0}, QStringLiteral("x"));
    sketch.axis({0, top - 8}, {0, bottom + 8}, QStringLiteral("y"));
    sketch.verticalDimension({back, top}, {back, bottom}, back - 26, QStringLiteral("d"));
    sketch.horizontalDimension({back, top}, {toes, top}, top - 24, QStringLiteral("bf"), 0.75);
    double flangeMark = (inside + toes) / 2;
    sketch.thickness({flangeMark, bottom - flange}, {flangeMark, bottom}, {toes + 10, bottom + 12},
                     QStringLiteral("tf"));
    double webMark = bottom - 32;
    sketch.thickness({back, webMark}, {inside, webMark}, {inside + 24, webMark},
                     QStringLiteral("tw"));
    sketch.leader({inside + fillet * 0.3, top + flange + taper + fillet * 0.3},
                  {inside + 18, top + 30}, QStringLiteral("r1"));
    sketch.leader({toes - toeRadius * 0.3, bottom - flange + taper + toeRadius * 0.3},
                  {toes + 12, bottom - 24}, QStringLiteral("r2"));
}

/// An equal angle, heel at the lower left: legs A and B, the axes x-x and y-y parallel to the
/// legs through the centroid, the principal axes u-u (through the heel) and v-v across it.
void drawAngle(SectionSketch& sketch) {
    constexpr double leg = 80.0;
    constexpr double plate = 9.0;
    constexpr double rootRadius = 9.0;
    constexpr double toeRadius = 4.0;
    constexpr double centroid = 22.5; // from the back of each leg
    const QPointF heel(-centroid, centroid);
    auto fromHeel = [&heel](double across, double up) { return heel + QPointF(across, -up); };
    sketch.section({{fromHeel(0, 0)},
                    {fromHeel(0, leg)},
                    {fromHeel(plate, leg), toeRadius},
                    {fromHeel(plate, plate), rootRadius},
                    {fromHeel(leg, plate), toeRadius},
                    {fromHeel(leg, 0)}});
    double reach = leg - centroid + 10;
    sketch.axis({heel.x() - 8, 0}, {reach, 0}, QStringLiteral("x"));
    sketch.axis({0, heel.y() + 2}, {0, -reach}, QStringLiteral("y"));
    sketch.axis({heel.x() - 4, heel.y() + 4}, {40, -40}, QStringLiteral("u"));
    sketch.axis({-24, -24}, {26, 26}, QStringLiteral("v"));
    sketch.verticalDimension(fromHeel(0, leg), fromHeel(0, 0), heel.x() - 20, QStringLiteral("A"));
    sketch.horizontalDimension(fromHeel(0, 0), fromHeel(leg, 0), heel.y() + 20, QStringLiteral("B"),
                               0.6);
    double plateMark = leg - 16;
    sketch.thickness(fromHeel(0, plateMark), fromHeel(plate, plateMark),
                     fromHeel(plate + 14, plateMark), QStringLiteral("t"));
    sketch.leader(fromHeel(plate + rootRadius * 0.3, plate + rootRadius * 0.3),
                  fromHeel(plate + 22, plate + 30), QStringLiteral("r1"));
    sketch.leader(fromHeel(leg - toeRadius * 0.3, plate - toeRadius * 0.3),
                  fromHeel(leg + 4, plate + 16), QStringLiteral("r2"));
}

/// A tee cut from an H-section, flange on top: depth H, flange width B, stem t1, flange t2.
void drawCutBeam(SectionSketch& sketch) {
    constexpr double depth = 60.0;
    constexpr double width = 90.0;
    constexpr double stem = 7.0;
    constexpr double flange = 10.0;
    constexpr double fillet = 8.0;
    constexpr double centroid = 13.4; // from the top of the flange
    const double top = -centroid;
    const double bottom = depth - centroid;
    sketch.section({{{-width / 2, top}},
                    {{width / 2, top}},
                    {{width / 2, top + flange}},
                    {{stem / 2, top + flange}, fillet},
                    {{stem / 2, bottom}},
                    {{-stem / 2, bottom}},
                    {{-stem / 2, top + flange}, fillet},
                    {{-width / 2, top + flange}}});
    sketch.axis({-width / 2 - 14, 0}, {width / 2 + 14, 0}, QStringLiteral("x"));
    sketch.axis({0, top - 6}, {0, bottom + 8}, QStringLiteral("y"));
    sketch.verticalDimension({-width / 2, top}, {-stem / 2, bottom}, -width / 2 - 16,
                             QStringLiteral("H"));
    sketch.horizontalDimension({-width / 2, top}, {width / 2, top}, top - 24, QStringLiteral("B"),
                               0.7);
    double flangeMark = width / 2 - 12;
    sketch.thickness({flangeMark, top}, {flangeMark, top + flange}, {flangeMark, top + flange + 16},
                     QStringLiteral("t2"));
    double stemMark = bottom - 12;
    sketch.thickness({-stem / 2, stemMark}, {stem / 2, stemMark}, {stem / 2 + 20, stemMark},
                     QStringLiteral("t1"));
    sketch.leader({-stem / 2 - fillet * 0.3, top + flange + fillet * 0.3},
                  {-stem / 2 - 20, top + flange + 22}, QStringLiteral("r"));
}

/// The part of section space each picture shows, its symbols included.
QRectF viewOf(SectionSeries series) {
    switch (series) {
    case SectionSeries::Channels:
        return {-56, -92, 112, 168};
    case SectionSeries::Angles:
        return {-60, -80, 142, 140};
    case SectionSeries::CutBeam:
        return {-80, -54, 160, 124};
    default:
        return {-84, -92, 168, 168};
    }
}

} // namespace

QPixmap sectionPicture(SectionSeries series, QSize size) {
    QPixmap pixmap(size);
    SectionSketch sketch(pixmap, viewOf(series));
    switch (series) {
    case SectionSeries::HSection:
        drawFlangedSection(sketch, false);
        break;
    case SectionSeries::ISection:
        drawFlangedSection(sketch, true);
        break;
    case SectionSeries::Channels:
        drawChannel(sketch);
        break;
    case SectionSeries::Angles:
        drawAngle(sketch);
        break;
    case SectionSeries::CutBeam:
        drawCutBeam(sketch);
        break;
    }
    return pixmap;
}

} // namespace kav::app
