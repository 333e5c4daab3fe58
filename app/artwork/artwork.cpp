/*
 * Draws the program's pictures with QPainter rather than loading image files. Glyphs are drawn on
 * a 32-by-32 grid through GlyphPainter, which scales that grid to the requested pixmap, so one set
 * of coordinates serves every icon size. glyphPixmap makes a transparent pixmap and passes it to
 * drawGlyph. drawGlyph picks the drawing in a switch and builds it from shared pieces such as the
 * page, truss, supports, circled letter and padlock. glyphIcon bundles several sizes into one
 * QIcon, while startupPicture draws separately in pixel units derived from the picture's own size.
 */
#include "artwork/artwork.h"

#include <QFontMetricsF>
#include <QPainter>

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace kav::app {

namespace {

// Shared palette: the steel colours stroke structure and outlines, paper fills pages and circles,
// and accent marks supports, arrows and highlights.
const QColor steelBlue(34, 78, 140);
const QColor steelGrey(90, 96, 104);
const QColor paper(250, 250, 246);
const QColor accent(214, 120, 30);

/// Drawing on a 32 by 32 grid, scaled to the pixmap.
class GlyphPainter {
public:
    // The scale is set once, so every later coordinate and pen width is in grid units. For a
    // 48-pixel pixmap the factor is 1.5, so grid point (16, 8) lands at pixel (24, 12). A
    // non-square pixmap gets different x and y factors and the drawing stretches.
    GlyphPainter(QPixmap& pixmap) : m_painter(&pixmap) {
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.scale(pixmap.width() / 32.0, pixmap.height() / 32.0);
    }
    QPainter& painter() { return m_painter; }
    // Round caps and joins keep short strokes and polyline corners from looking clipped at small
    // icon sizes.
    void pen(const QColor& color, double width) {
        m_painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // Draws an open polyline, so a closed outline must repeat its first point at the end, as
    // drawTruss does.
    void lines(std::initializer_list<QPointF> points) {
        QPolygonF polyline(points);
        m_painter.drawPolyline(polyline);
    }

private:
    QPainter m_painter;
};

// The polygon cuts the upper-right corner from (20,3) to (25,8), and the extra polyline draws the
// fold's inner edges. The brush stays set to paper for whatever the caller draws next.
void drawPage(GlyphPainter& g) {
    g.pen(steelGrey, 1.5);
    g.painter().setBrush(paper);
    QPolygonF page({{8, 3}, {20, 3}, {25, 8}, {25, 29}, {8, 29}});
    g.painter().drawPolygon(page);
    g.lines({{20, 3}, {20, 8}, {25, 8}});
}

// top is the apex height above the bottom chord at y=24. The side verticals at x=9.5 and 22.5 end
// at 24 - (24 - top)/2, the midpoint of each rafter for any top. With top=14 that gives y=19,
// halfway between 24 and 14. The diagonals then run from those midpoints to the foot of the centre
// vertical at (16,24).
void drawTruss(GlyphPainter& g, double top) {
    g.pen(steelBlue, 1.8);
    g.lines({{3, 24}, {16, top}, {29, 24}, {3, 24}});
    g.pen(steelBlue, 1.2);
    g.lines({{9.5, 24}, {9.5, 24 - (24 - top) / 2}, {16, 24}, {16, top}});
    g.lines({{22.5, 24}, {22.5, 24 - (24 - top) / 2}, {16, 24}});
}

// Filled triangles with their tips at (3,24) and (29,24), the bottom chord ends drawn by
// drawTruss.
void drawSupports(GlyphPainter& g) {
    g.pen(accent, 1.2);
    g.painter().setBrush(accent);
    g.painter().drawPolygon(QPolygonF({{3, 24}, {1, 28}, {5, 28}}));
    g.painter().drawPolygon(QPolygonF({{29, 24}, {27, 28}, {31, 28}}));
}

// The pixel size 17 is in grid units and scales with the painter like everything else. The letter
// is centred in the circle's own bounding rectangle.
void drawCircleLetter(GlyphPainter& g, const QString& letter, const QColor& color) {
    g.pen(color, 2);
    g.painter().setBrush(paper);
    g.painter().drawEllipse(QRectF(4, 4, 24, 24));
    QFont font = g.painter().font();
    font.setPixelSize(17);
    font.setBold(true);
    g.painter().setFont(font);
    g.painter().drawText(QRectF(4, 4, 24, 24), Qt::AlignCenter, letter);
}

void drawPadlock(GlyphPainter& g, bool closed) {
    // The open shackle stands raised, its right leg clear of the body.
    double lift = closed ? 0 : 5;
    // The shackle is drawn before the body so the body covers the shackle's lower ends.
    g.pen(steelGrey, 3);
    g.painter().setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(10, 15 - lift);
    shackle.lineTo(10, 10 - lift);
    shackle.arcTo(QRectF(10, 3 - lift, 12, 14), 180, -180);
    shackle.lineTo(22, closed ? 15 : 9 - lift);
    if (!closed) {
        // For the open lock the left leg is extended from its raised end back down to y=15, so it
        // still reaches the body.
        shackle.moveTo(10, 15 - lift);
        shackle.lineTo(10, 15);
    }
    g.painter().drawPath(shackle);
    g.pen(QColor(150, 110, 20), 1.5);
    g.painter().setBrush(QColor(226, 178, 46));
    g.painter().drawRoundedRect(QRectF(6, 15, 20, 14), 2, 2);
    g.painter().setBrush(QColor(70, 50, 10));
    g.painter().drawEllipse(QRectF(14.5, 19, 3, 3));
}

// Pen and brush carry over between calls within one glyph, so each case sets what it needs before
// drawing. There is no default, so an unlisted value draws nothing and the pixmap stays
// transparent.
void drawGlyph(GlyphPainter& g, Glyph glyph) {
    QPainter& p = g.painter();
    switch (glyph) {
    case Glyph::NewProject:
        drawPage(g);
        g.pen(accent, 2);
        g.lines({{16.5, 13}, {16.5, 23}});
        g.lines({{11.5, 18}, {21.5, 18}});
        break;
    case Glyph::Open:
        g.pen(QColor(150, 110, 20), 1.5);
        p.setBrush(QColor(240, 200, 90));
        p.drawPolygon(QPolygonF({{3, 9}, {12, 9}, {14, 12}, {28, 12}, {28, 27}, {3, 27}}));
        p.setBrush(QColor(250, 222, 130));
        p.drawPolygon(QPolygonF({{3, 27}, {7, 16}, {31, 16}, {28, 27}}));
        break;
    case Glyph::Recent:
        drawPage(g);
        g.pen(steelBlue, 1.6);
        p.setBrush(paper);
        p.drawEllipse(QRectF(13, 15, 16, 16));
        g.lines({{21, 18}, {21, 23}, {25, 25}});
        break;
    case Glyph::Save:
        g.pen(steelBlue, 1.5);
        p.setBrush(QColor(70, 110, 170));
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(paper);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.setBrush(QColor(200, 205, 215));
        p.drawRect(QRectF(8, 18, 16, 10));
        break;
    case Glyph::ExportDxf:
        // A drawing of a truss on a page, sent out.
        drawPage(g);
        g.pen(steelBlue, 1.2);
        // A smaller copy of drawTruss's shape: the verticals at 13.25 and 19.75 lie halfway along
        // each half-span and meet the rafters at their midpoints, y=16.5.
        g.lines({{10, 21}, {16.5, 12}, {23, 21}, {10, 21}});
        g.lines({{13.25, 21}, {13.25, 16.5}, {16.5, 21}, {16.5, 12}});
        g.lines({{19.75, 21}, {19.75, 16.5}, {16.5, 21}});
        g.pen(accent, 2);
        g.lines({{18, 26}, {30, 26}});
        g.lines({{26.5, 22.5}, {30, 26}, {26.5, 29.5}});
        break;
    case Glyph::Description:
        drawPage(g);
        g.pen(steelBlue, 1.3);
        for (double y : {12.0, 16.0, 20.0, 24.0}) {
            g.lines({{11, y}, {22, y}});
        }
        break;
    case Glyph::Advisor:
        g.pen(QColor(150, 110, 20), 1.5);
        p.setBrush(QColor(255, 226, 90));
        p.drawEllipse(QRectF(8, 3, 16, 16));
        p.setBrush(QColor(180, 180, 180));
        p.drawRect(QRectF(12, 19, 8, 7));
        g.lines({{12, 22}, {20, 22}});
        g.lines({{14, 28}, {18, 28}});
        break;
    case Glyph::About:
        drawCircleLetter(g, QStringLiteral("i"), steelBlue);
        break;
    case Glyph::Help:
        drawCircleLetter(g, QStringLiteral("?"), QColor(30, 130, 60));
        break;
    case Glyph::Exit:
        g.pen(steelGrey, 1.5);
        p.setBrush(QColor(160, 110, 70));
        p.drawRect(QRectF(5, 3, 14, 26));
        g.pen(QColor(190, 30, 30), 2.5);
        g.lines({{14, 16}, {29, 16}});
        g.lines({{24, 11}, {29, 16}, {24, 21}});
        break;
    case Glyph::Geometry:
    case Glyph::LatticeTruss:
        // Geometry and LatticeTruss share one drawing and differ only in the apex height, 8
        // against 14.
        drawTruss(g, glyph == Glyph::Geometry ? 8 : 14);
        drawSupports(g);
        break;
    case Glyph::Loading:
        drawTruss(g, 14);
        g.pen(QColor(200, 30, 30), 2);
        for (double x : {9.0, 16.0, 23.0}) {
            g.lines({{x, 2}, {x, 10}});
            g.lines({{x - 2.5, 7}, {x, 10}, {x + 2.5, 7}});
        }
        break;
    case Glyph::Sections:
        g.pen(steelBlue, 1.2);
        p.setBrush(QColor(120, 150, 200));
        p.drawPolygon(QPolygonF({{6, 4},
                                 {26, 4},
                                 {26, 8},
                                 {18, 8},
                                 {18, 24},
                                 {26, 24},
                                 {26, 28},
                                 {6, 28},
                                 {6, 24},
                                 {14, 24},
                                 {14, 8},
                                 {6, 8}}));
        break;
    case Glyph::Run:
        g.pen(QColor(20, 110, 40), 1.5);
        p.setBrush(QColor(60, 170, 80));
        p.drawPolygon(QPolygonF({{9, 5}, {27, 16}, {9, 27}}));
        break;
    case Glyph::Report:
        drawPage(g);
        g.pen(steelGrey, 1);
        for (double y : {11.0, 15.0, 19.0, 23.0}) {
            g.lines({{10, y}, {23, y}});
        }
        g.lines({{15, 11}, {15, 26}});
        break;
    case Glyph::GroupDesign:
        g.pen(steelBlue, 1.3);
        p.setBrush(QColor(150, 175, 215));
        p.drawRect(QRectF(4, 4, 14, 14));
        p.setBrush(QColor(120, 150, 200));
        p.drawRect(QRectF(9, 9, 14, 14));
        p.setBrush(QColor(90, 125, 185));
        p.drawRect(QRectF(14, 14, 14, 14));
        break;
    case Glyph::View3D:
        g.pen(steelBlue, 1.5);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(5, 11, 16, 16));
        g.lines({{5, 11}, {11, 5}, {27, 5}, {21, 11}});
        g.lines({{27, 5}, {27, 21}, {21, 27}});
        break;
    case Glyph::View2D:
    case Glyph::Floor:
        g.pen(steelBlue, 1.5);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4, 6, 24, 20));
        g.lines({{12, 6}, {12, 26}});
        g.lines({{20, 6}, {20, 26}});
        g.lines({{4, 16}, {28, 16}});
        break;
    case Glyph::HoweRoof:
        g.pen(steelBlue, 1.8);
        // Same layout as drawTruss with its apex at 8, but the span runs from 2 to 30. The
        // verticals at x=9 and 23 therefore again meet the rafter midpoints at y=16.
        g.lines({{2, 24}, {16, 8}, {30, 24}, {2, 24}});
        g.pen(steelBlue, 1.1);
        g.lines({{9, 24}, {9, 16}, {16, 24}, {16, 8}});
        g.lines({{23, 24}, {23, 16}, {16, 24}});
        drawSupports(g);
        break;
    // The braces give the case its own scope for the local QPainterPath, so the variable does not
    // cross the next case label.
    case Glyph::ArchTruss: {
        g.pen(steelBlue, 1.8);
        p.setBrush(Qt::NoBrush);
        QPainterPath arch;
        arch.moveTo(3, 24);
        // A quadratic curve peaks halfway between its end height and the control point's height,
        // here (24+2)/2 = 13 at x=16, where the centre vertical ends.
        arch.quadTo(16, 2, 29, 24);
        p.drawPath(arch);
        g.lines({{3, 24}, {29, 24}});
        g.pen(steelBlue, 1.1);
        g.lines({{9, 24}, {9, 15.5}, {16, 24}, {16, 13}, {23, 24}, {23, 15.5}});
        drawSupports(g);
        break;
    }
    case Glyph::Portal:
        g.pen(steelBlue, 2);
        g.lines({{5, 28}, {5, 14}, {16, 7}, {27, 14}, {27, 28}});
        g.pen(accent, 1.5);
        g.lines({{2, 28}, {8, 28}});
        g.lines({{24, 28}, {30, 28}});
        break;
    case Glyph::Bracing:
        g.pen(steelBlue, 1.8);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4, 8, 24, 16));
        g.pen(steelBlue, 1.1);
        g.lines({{4, 8}, {12, 24}, {20, 8}, {28, 24}});
        g.lines({{12, 8}, {12, 24}});
        g.lines({{20, 8}, {20, 24}});
        break;
    case Glyph::PadlockClosed:
        drawPadlock(g, true);
        break;
    case Glyph::PadlockOpen:
        drawPadlock(g, false);
        break;
    case Glyph::Logo: {
        // NoPen keeps the rounded square unoutlined; the truss is then drawn over it in paper
        // colour.
        p.setPen(Qt::NoPen);
        p.setBrush(steelBlue);
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
        g.pen(paper, 2.2);
        g.lines({{6, 22}, {16, 9}, {26, 22}, {6, 22}});
        g.pen(accent, 1.6);
        g.lines({{11, 22}, {16, 9}, {21, 22}});
        break;
    }
    case Glyph::Go:
        // Only a paper-coloured arrow with nothing behind it, so the glyph shows only against a
        // darker surface.
        g.pen(paper, 2.5);
        g.lines({{8, 16}, {24, 16}});
        g.lines({{18, 10}, {24, 16}, {18, 22}});
        break;
    }
}

} // namespace

QPixmap glyphPixmap(Glyph glyph, QSize size) {
    QPixmap pixmap(size);
    // A new QPixmap's content is undefined, so it is cleared to transparent first; the parts the
    // glyph leaves unpainted stay see-through.
    pixmap.fill(Qt::transparent);
    GlyphPainter painter(pixmap);
    drawGlyph(painter, glyph);
    return pixmap;
}

QIcon glyphIcon(Glyph glyph) {
    QIcon icon;
    // Each size is drawn separately from the grid rather than scaled from one bitmap, so lines
    // stay sharp. QIcon picks the closest pixmap for each requested size.
    for (int side : {16, 24, 32, 48}) {
        icon.addPixmap(glyphPixmap(glyph, QSize(side, side)));
    }
    return icon;
}

QPixmap startupPicture(QSize size) {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(24, 52, 98));
    sky.setColorAt(1, QColor(120, 160, 210));
    // The gradient covers the whole rectangle, so this pixmap needs no clearing first.
    painter.fillRect(pixmap.rect(), sky);

    // A lattice roof truss standing on two columns.
    const double width = size.width();
    const double height = size.height();
    const double left = width * 0.1;
    const double right = width * 0.9;
    const double eaves = height * 0.62;
    const double ridge = height * 0.38;
    const double depth = height * 0.07;
    const int panels = 10;
    painter.setPen(QPen(QColor(235, 240, 250), 2.5));
    // t runs from 0 at the left column to 1 at the right, and 1 - |2t - 1| rises from 0 to 1 at
    // mid-span and falls back. At height 400, eaves is 248 and ridge is 152, so t=0.25 gives 248 -
    // 96 × 0.5 = 200.
    auto upper = [&](double x) {
        double t = (x - left) / (right - left);
        return eaves - (eaves - ridge) * (1 - std::abs(2 * t - 1));
    };
    QPolygonF top;
    QPolygonF bottom;
    // panels + 1 panel points, eleven here; the bottom chord follows the top at a fixed depth, so
    // the chords stay parallel.
    for (int i = 0; i <= panels; ++i) {
        double x = left + (right - left) * i / panels;
        top << QPointF(x, upper(x));
        bottom << QPointF(x, upper(x) + depth);
    }
    painter.drawPolyline(top);
    painter.drawPolyline(bottom);
    painter.setPen(QPen(QColor(235, 240, 250), 1.3));
    // A vertical stands at every panel point. The diagonals slope one way left of panels/2 and the
    // other way right of it, so the pattern mirrors at the ridge. The i < panels test keeps i + 1
    // inside both polygons.
    for (int i = 0; i <= panels; ++i) {
        painter.drawLine(top[i], bottom[i]);
        if (i < panels) {
            painter.drawLine(i < panels / 2 ? bottom[i] : top[i],
                             i < panels / 2 ? top[i + 1] : bottom[i + 1]);
        }
    }
    painter.setPen(QPen(QColor(235, 240, 250), 4));
    // Columns drop from the bottom chord's end points to 90% of the height.
    painter.drawLine(bottom.first(), QPointF(left, height * 0.9));
    painter.drawLine(bottom.last(), QPointF(right, height * 0.9));

    QFont title = painter.font();
    // Sized by the narrower of the two sides, so the name fits a tall, narrow picture too.
    const double scale = std::min(height, width * 1.3);
    // For a 300-by-600 picture, scale is min(600, 390) = 390, so the title is 35 pixels.
    title.setPixelSize(static_cast<int>(scale * 0.09));
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(255, 255, 255));
    // The title fills the band from 5% to 17% of the height, the subtitle 17% to 25%, and the
    // footer 91% to 99%.
    painter.drawText(QRectF(0, height * 0.05, width, height * 0.12), Qt::AlignCenter,
                     QStringLiteral("KAV Design Kit"));
    QFont subtitle = title;
    subtitle.setBold(false);
    subtitle.setPixelSize(static_cast<int>(scale * 0.04));
    // A narrow picture (the About window's) takes a smaller subtitle, not a cut one.
    const QString subtitleText = QStringLiteral("Design and Verification of Steel Structure");
    // The size drops by one pixel at a time until the text fits within 94% of the width. The
    // 6-pixel floor keeps the size from reaching zero when nothing fits.
    while (subtitle.pixelSize() > 6 &&
           QFontMetricsF(subtitle).horizontalAdvance(subtitleText) > width * 0.94) {
        subtitle.setPixelSize(subtitle.pixelSize() - 1);
    }
    painter.setFont(subtitle);
    painter.drawText(QRectF(0, height * 0.17, width, height * 0.08), Qt::AlignCenter, subtitleText);
    // The footer reuses the subtitle's font and its shrunken size.
    painter.drawText(QRectF(0, height * 0.91, width, height * 0.08), Qt::AlignCenter,
                     QStringLiteral("Based on AISC - ASD"));
    return pixmap;
}

} // namespace kav::app
