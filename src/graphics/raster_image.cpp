#include "graphics/raster_image.h"

#include "graphics/bitmap_font.h"
#include "graphics/view_transform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace kav {

RasterImage::RasterImage(int width, int height, Rgb background)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)) {
    m_bytes.resize(static_cast<std::size_t>(m_width) * m_height * 3);
    for (std::size_t index = 0; index < m_bytes.size(); index += 3) {
        m_bytes[index] = background.red;
        m_bytes[index + 1] = background.green;
        m_bytes[index + 2] = background.blue;
    }
}

Rgb RasterImage::pixel(int x, int y) const {
    std::size_t index = (static_cast<std::size_t>(y) * m_width + x) * 3;
    return {m_bytes.at(index), m_bytes.at(index + 1), m_bytes.at(index + 2)};
}

void RasterImage::plot(int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return;
    }
    std::size_t index = (static_cast<std::size_t>(y) * m_width + x) * 3;
    m_bytes[index] = colour.red;
    m_bytes[index + 1] = colour.green;
    m_bytes[index + 2] = colour.blue;
}

void RasterImage::line(double x0, double y0, double x1, double y1, int width, Rgb colour) {
    // Bresenham between the rounded ends, a square of the pen's width at every step.
    long fromX = std::lround(x0);
    long fromY = std::lround(y0);
    long toX = std::lround(x1);
    long toY = std::lround(y1);
    // Ends far outside the picture are not walked pixel by pixel.
    const long limit = 4L * (m_width + m_height);
    if (std::max({std::labs(fromX), std::labs(fromY), std::labs(toX), std::labs(toY)}) > limit) {
        return;
    }
    long stepsX = std::labs(toX - fromX);
    long stepsY = -std::labs(toY - fromY);
    int signX = fromX < toX ? 1 : -1;
    int signY = fromY < toY ? 1 : -1;
    long error = stepsX + stepsY;
    int pen = std::max(width, 1);
    int before = (pen - 1) / 2;
    while (true) {
        for (int dy = 0; dy < pen; ++dy) {
            for (int dx = 0; dx < pen; ++dx) {
                plot(static_cast<int>(fromX) - before + dx, static_cast<int>(fromY) - before + dy,
                     colour);
            }
        }
        if (fromX == toX && fromY == toY) {
            break;
        }
        long doubled = 2 * error;
        if (doubled >= stepsY) {
            error += stepsY;
            fromX += signX;
        }
        if (doubled <= stepsX) {
            error += stepsX;
            fromY += signY;
        }
    }
}

void RasterImage::box(double x0, double y0, double x1, double y1, bool filled, Rgb colour) {
    if (!filled) {
        line(x0, y0, x1, y0, 1, colour);
        line(x1, y0, x1, y1, 1, colour);
        line(x1, y1, x0, y1, 1, colour);
        line(x0, y1, x0, y0, 1, colour);
        return;
    }
    int left = static_cast<int>(std::lround(std::max(std::min(x0, x1), -1.0)));
    int right = static_cast<int>(std::lround(std::min(std::max(x0, x1), double(m_width))));
    int top = static_cast<int>(std::lround(std::max(std::min(y0, y1), -1.0)));
    int bottom = static_cast<int>(std::lround(std::min(std::max(y0, y1), double(m_height))));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            plot(x, y, colour);
        }
    }
}

void RasterImage::circle(double centreX, double centreY, double radius, Rgb colour) {
    if (!(radius > 0.0) || radius > m_width + m_height) {
        return;
    }
    // Chords short enough that the outline has no gaps.
    int steps = std::max(8, static_cast<int>(std::ceil(radius * 8)));
    double previousX = centreX + radius;
    double previousY = centreY;
    for (int step = 1; step <= steps; ++step) {
        double angle = 2.0 * std::numbers::pi * step / steps;
        double nextX = centreX + radius * std::cos(angle);
        double nextY = centreY + radius * std::sin(angle);
        line(previousX, previousY, nextX, nextY, 1, colour);
        previousX = nextX;
        previousY = nextY;
    }
}

void RasterImage::text(double x, double y, const std::string& text, int scale, Rgb colour) {
    int left = static_cast<int>(std::lround(x));
    int top = static_cast<int>(std::lround(y));
    for (char character : text) {
        const Glyph& glyph = glyphOf(character);
        for (int row = 0; row < glyphRows; ++row) {
            for (int column = 0; column < glyphColumns; ++column) {
                if ((glyph.rows[row] >> (glyphColumns - 1 - column) & 1) == 0) {
                    continue;
                }
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx) {
                        plot(left + column * scale + dx, top + row * scale + dy, colour);
                    }
                }
            }
        }
        left += glyphAdvance * scale;
    }
}

namespace {

class Rasteriser {
public:
    Rasteriser(RasterImage& image, const ViewTransform& transform)
        : m_image(image), m_transform(transform) {}

    void operator()(const DrawnLine& line) {
        m_image.line(x(line.from), y(line.from), x(line.to), y(line.to), line.width,
                     paletteRgb(line.colour));
    }

    void operator()(const DrawnBox& box) {
        m_image.box(x(box.corner), y(box.corner), x(box.oppositeCorner), y(box.oppositeCorner),
                    box.filled, paletteRgb(box.colour));
    }

    void operator()(const DrawnCircle& circle) {
        m_image.circle(x(circle.centre), y(circle.centre), circle.radius * m_transform.scale(),
                       paletteRgb(circle.colour));
    }

    void operator()(const DrawnText& text) {
        double left = x(text.at);
        if (text.anchor == TextAnchor::TopCentre) {
            double width = static_cast<double>(text.text.size()) * glyphAdvance - 1;
            left -= width * rasterTextScale / 2;
        }
        m_image.text(left, y(text.at), text.text, rasterTextScale, paletteRgb(text.colour));
    }

private:
    double x(ViewPoint point) const { return m_transform.pixelX(point.x); }
    double y(ViewPoint point) const { return m_transform.pixelY(point.y); }

    RasterImage& m_image;
    const ViewTransform& m_transform;
};

} // namespace

RasterImage rasteriseDrawing(const Drawing& drawing, int width, int height) {
    RasterImage image(width, height, paletteRgb(drawing.background));
    ViewTransform transform(drawing.region, image.width(), image.height());
    Rasteriser rasteriser(image, transform);
    for (const Primitive& primitive : drawing.primitives) {
        std::visit(rasteriser, primitive);
    }
    return image;
}

} // namespace kav
