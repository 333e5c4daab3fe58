#pragma once
// RasterImage: a picture of RGB pixels, and a drawing rasterised into one, for the PNG pictures
// of `kav draw` (which runs without the windowing toolkit).

#include "graphics/drawing.h"

#include <cstdint>
#include <vector>

namespace kav {

class RasterImage {
public:
    RasterImage(int width, int height, Rgb background);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgb pixel(int x, int y) const;
    /// Rows from the top, three bytes (red, green, blue) per pixel.
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

    /// Sets one pixel; pixels outside the picture are ignored.
    void plot(int x, int y, Rgb colour);
    /// A line of the given width in pixels, ends included, drawn with a square pen.
    void line(double x0, double y0, double x1, double y1, int width, Rgb colour);
    /// A box between two corners, outlined or filled.
    void box(double x0, double y0, double x1, double y1, bool filled, Rgb colour);
    /// A circle outline of the given radius in pixels.
    void circle(double centreX, double centreY, double radius, Rgb colour);
    /// Text in the bitmap font magnified `scale` times, its top left corner at (x, y).
    void text(double x, double y, const std::string& text, int scale, Rgb colour);

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_bytes;
};

/// The pixel size of the text of rasterised drawings: the bitmap font doubled.
constexpr int rasterTextScale = 2;

/// The drawing rasterised into a picture of the given size, the region fitted with one scale.
RasterImage rasteriseDrawing(const Drawing& drawing, int width, int height);

} // namespace kav
