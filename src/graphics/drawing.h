#pragma once
// Drawing: a picture of the model as an ordered list of primitives in view coordinates.
//
// View coordinates are metres with Y upwards. A drawing knows its view region and its
// background; lines, boxes and texts are painted in list order, so later primitives lie on
// top. Colours are numbers of the 16-colour palette of the pictures. The painter (for the
// windows, the picture files and the PDF report alike) maps the region into pixels with one
// scale in X and Y.

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace kav {

/// The 16-colour palette of the pictures.
enum PaletteColour : int {
    Black = 0,
    Blue = 1,
    Green = 2,
    Cyan = 3,
    Red = 4,
    Magenta = 5,
    Brown = 6,
    LightGrey = 7,
    Grey = 8,
    LightBlue = 9,
    LightGreen = 10,
    LightCyan = 11,
    LightRed = 12,
    LightMagenta = 13,
    Yellow = 14,
    White = 15,
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

/// The RGB value of a palette number; numbers outside 0..15 wrap into the palette.
Rgb paletteRgb(int colour);

struct ViewPoint {
    double x = 0.0;
    double y = 0.0;
};

/// The part of the view plane a picture shows.
struct ViewRegion {
    double left = 0.0;
    double bottom = 0.0;
    double right = 1.0;
    double top = 1.0;

    double width() const { return right - left; }
    double height() const { return top - bottom; }
};

/// The view region around a set of points: their extent, the X span taken as a single and
/// rounded to whole metres (halves to even) and the Y span as it is, the smaller span widened symmetrically to the
/// larger, then 7.5 % of that span added on each side. Points that span nothing get a span of
/// 1 m around them; no points give the region 0..1.
ViewRegion viewRegionAround(std::span<const ViewPoint> points);

struct DrawnLine {
    ViewPoint from;
    ViewPoint to;
    int colour = White;
    int width = 1; ///< in pixels
    /// A symbol's stroke (a support's bar, a load's arrow): no label is written over it.
    bool symbol = false;
};

/// An axis-parallel box given by two opposite corners, outlined or filled.
struct DrawnBox {
    ViewPoint corner;
    ViewPoint oppositeCorner;
    int colour = White;
    bool filled = false;
    /// A symbol (a support): no label is written over it.
    bool symbol = false;
};

/// A circle outline around a centre, its radius in metres (the floor panels' two-way marks).
struct DrawnCircle {
    ViewPoint centre;
    double radius = 0.0;
    int colour = White;
};

/// Which point of the text's box is placed at the text's position.
enum class TextAnchor { TopLeft, TopCentre };

struct DrawnText {
    ViewPoint at;
    std::string text;
    int colour = White;
    TextAnchor anchor = TextAnchor::TopLeft;
};

using Primitive = std::variant<DrawnLine, DrawnBox, DrawnCircle, DrawnText>;

struct Drawing {
    int background = Black;
    ViewRegion region;
    std::vector<Primitive> primitives;
    /// How many of the first primitives are a title and legend written above the structure
    /// rather than part of it (a picture for paper moves them with its region).
    std::size_t legendPrimitives = 0;

    void line(ViewPoint from, ViewPoint to, int colour, int width = 1);
    void box(ViewPoint corner, ViewPoint oppositeCorner, int colour, bool filled);
    /// A stroke or box of a symbol, which labels keep clear of.
    void symbolLine(ViewPoint from, ViewPoint to, int colour);
    void symbolBox(ViewPoint corner, ViewPoint oppositeCorner, int colour, bool filled);
    void circle(ViewPoint centre, double radius, int colour);
    void text(ViewPoint at, std::string text, int colour, TextAnchor anchor = TextAnchor::TopLeft);
};

} // namespace kav
