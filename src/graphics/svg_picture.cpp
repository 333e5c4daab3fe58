#include "graphics/svg_picture.h"

#include "graphics/view_transform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kav {

namespace {

constexpr int fontSize = 12;

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string colourText(int colour) {
    Rgb rgb = paletteRgb(colour);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text;
}

std::string escaped(const std::string& text) {
    std::string result;
    for (char character : text) {
        switch (character) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        default:
            result += character;
        }
    }
    return result;
}

class SvgWriter {
public:
    SvgWriter(const ViewTransform& transform, std::string& out)
        : m_transform(transform), m_out(out) {}

    void operator()(const DrawnLine& line) {
        m_out += "<line x1=\"" + x(line.from) + "\" y1=\"" + y(line.from) + "\" x2=\"" +
                 x(line.to) + "\" y2=\"" + y(line.to) + "\" stroke=\"" + colourText(line.colour) +
                 "\" stroke-width=\"" + std::to_string(line.width) + "\"/>\n";
    }

    void operator()(const DrawnBox& box) {
        double left = std::min(px(box.corner), px(box.oppositeCorner));
        double top = std::min(py(box.corner), py(box.oppositeCorner));
        double width = std::abs(px(box.corner) - px(box.oppositeCorner));
        double height = std::abs(py(box.corner) - py(box.oppositeCorner));
        std::string colour = colourText(box.colour);
        m_out += "<rect x=\"" + number(left) + "\" y=\"" + number(top) + "\" width=\"" +
                 number(width) + "\" height=\"" + number(height) + "\" fill=\"" +
                 (box.filled ? colour : "none") + "\" stroke=\"" + colour + "\"/>\n";
    }

    void operator()(const DrawnCircle& circle) {
        m_out += "<circle cx=\"" + x(circle.centre) + "\" cy=\"" + y(circle.centre) + "\" r=\"" +
                 number(circle.radius * m_transform.scale()) + "\" fill=\"none\" stroke=\"" +
                 colourText(circle.colour) + "\"/>\n";
    }

    void operator()(const DrawnText& text) {
        // The position is the top of the text; the baseline lies one ascent below it.
        m_out += "<text x=\"" + x(text.at) + "\" y=\"" + number(py(text.at) + 0.8 * fontSize) +
                 "\" fill=\"" + colourText(text.colour) + "\"" +
                 (text.anchor == TextAnchor::TopCentre ? " text-anchor=\"middle\"" : "") + ">" +
                 escaped(text.text) + "</text>\n";
    }

private:
    double px(ViewPoint point) const { return m_transform.pixelX(point.x); }
    double py(ViewPoint point) const { return m_transform.pixelY(point.y); }
    std::string x(ViewPoint point) const { return number(px(point)); }
    std::string y(ViewPoint point) const { return number(py(point)); }

    const ViewTransform& m_transform;
    std::string& m_out;
};

} // namespace

std::string drawingSvg(const Drawing& drawing, int pixelWidth, int pixelHeight) {
    std::string width = std::to_string(pixelWidth);
    std::string height = std::to_string(pixelHeight);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + ' ' + height +
                      "\" font-family=\"sans-serif\" font-size=\"" + std::to_string(fontSize) +
                      "\" stroke-linecap=\"square\">\n";
    out += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"" +
           colourText(drawing.background) + "\"/>\n";
    ViewTransform transform(drawing.region, pixelWidth, pixelHeight);
    SvgWriter writer(transform, out);
    for (const Primitive& primitive : drawing.primitives) {
        std::visit(writer, primitive);
    }
    out += "</svg>\n";
    return out;
}

} // namespace kav
