#include "graphics/paper_drawing.h"

#include <algorithm>
#include <limits>

namespace kav {

namespace {

constexpr double marginShare = 0.06;
constexpr double leastHeightShare = 0.25;
/// About how wide a label's character is on paper, as a share of the structure's span: a
/// label at the structure's edge (a load's value at its last node) is kept inside the picture.
constexpr double characterShare = 0.025;

/// The smallest region holding every point given to it.
class Extent {
public:
    void add(ViewPoint point) {
        m_region.left = std::min(m_region.left, point.x);
        m_region.right = std::max(m_region.right, point.x);
        m_region.bottom = std::min(m_region.bottom, point.y);
        m_region.top = std::max(m_region.top, point.y);
    }
    bool empty() const { return m_region.left > m_region.right; }
    const ViewRegion& region() const { return m_region; }

private:
    static constexpr double none = std::numeric_limits<double>::infinity();
    ViewRegion m_region{none, none, -none, -none};
};

struct Recolour {
    Extent& extent;

    void operator()(DrawnLine& line) const {
        line.colour = paperColour(line.colour);
        extent.add(line.from);
        extent.add(line.to);
    }
    void operator()(DrawnBox& box) const {
        box.colour = paperColour(box.colour);
        extent.add(box.corner);
        extent.add(box.oppositeCorner);
    }
    void operator()(DrawnCircle& circle) const {
        circle.colour = paperColour(circle.colour);
        extent.add({circle.centre.x - circle.radius, circle.centre.y - circle.radius});
        extent.add({circle.centre.x + circle.radius, circle.centre.y + circle.radius});
    }
    void operator()(DrawnText& text) const {
        text.colour = paperColour(text.colour);
        extent.add(text.at);
    }
};

/// The region around the extent: a margin of the larger span, wide enough for the labels, at
/// least so high.
ViewRegion paperRegion(ViewRegion region, const std::vector<Primitive>& primitives) {
    const double span = std::max({region.width(), region.height(), 1.0});
    const double margin = span * marginShare;
    region.left -= margin;
    region.right += margin;
    region.bottom -= margin;
    region.top += margin;
    for (const Primitive& primitive : primitives) {
        if (const auto* text = std::get_if<DrawnText>(&primitive)) {
            const double width = static_cast<double>(text->text.size()) * characterShare * span;
            const double left =
                text->anchor == TextAnchor::TopCentre ? text->at.x - width / 2 : text->at.x;
            region.left = std::min(region.left, left);
            region.right = std::max(region.right, left + width);
        }
    }
    const double leastHeight = region.width() * leastHeightShare;
    if (region.height() < leastHeight) {
        const double widen = (leastHeight - region.height()) / 2;
        region.bottom -= widen;
        region.top += widen;
    }
    return region;
}

/// The legend's swatches and texts after its title, in words: a swatch names its colour.
std::string keyOf(const std::vector<Primitive>& legend) {
    std::string key;
    std::string_view colour;
    bool title = true;
    for (const Primitive& primitive : legend) {
        if (const auto* box = std::get_if<DrawnBox>(&primitive)) {
            colour = paperColourName(paperColour(box->colour));
        } else if (const auto* text = std::get_if<DrawnText>(&primitive)) {
            if (!title) {
                key += (key.empty() ? "" : "; ") + std::string(colour) +
                       (colour.empty() ? "" : " ") + text->text;
            }
            title = false;
            colour = {};
        }
    }
    return key;
}

} // namespace

int paperColour(int screenColour) {
    switch (((screenColour % 16) + 16) % 16) {
    case White:
        return Black;
    case LightGreen:
        return Green;
    case Yellow:
        return Brown;
    case LightCyan:
        return Cyan;
    case LightGrey:
        return Grey;
    case LightMagenta:
        return Magenta;
    default:
        return screenColour;
    }
}

std::string_view paperColourName(int paperColour) {
    static constexpr std::string_view names[] = {
        "black", "dark blue", "green", "teal", "dark red", "purple", "olive",  "light grey",
        "grey",  "blue",      "lime",  "aqua", "red",      "pink",   "yellow", "white"};
    return names[((paperColour % 16) + 16) % 16];
}

PaperPicture paperPicture(const Drawing& screen) {
    PaperPicture paper{screen, {}};
    Drawing& drawing = paper.drawing;
    drawing.background = White;
    const std::size_t legendEnd = std::min(drawing.legendPrimitives, drawing.primitives.size());
    const auto structureBegin = drawing.primitives.begin() + static_cast<std::ptrdiff_t>(legendEnd);
    paper.key = keyOf({drawing.primitives.begin(), structureBegin});
    drawing.primitives.erase(drawing.primitives.begin(), structureBegin);
    drawing.legendPrimitives = 0;
    Extent structure;
    for (Primitive& primitive : drawing.primitives) {
        std::visit(Recolour{structure}, primitive);
    }
    if (!structure.empty()) {
        drawing.region = paperRegion(structure.region(), drawing.primitives);
    }
    return paper;
}

} // namespace kav
