#include "graphics/model_drawing.h"

#include "graphics/uniform_load_marks.h"
#include "model/numbers.h"
#include "model/table_operations.h"

namespace kav {

namespace {

/// What changes between the plain view and the "3D" view.
struct ViewStyle {
    ProjectionAngles angles;
    std::optional<int> highlightedMember;
    int highlightWidth = 2;
    int memberNumberColour = Yellow;
    bool uniformLoads = false;
};

/// The share of the view that the support squares and the load arrow heads take.
constexpr double symbolShare = 0.02;

bool restrained(const GridTable& supports, int row, int col) {
    // "1" restrains; like the analysis, which takes the codes as written, any code but 0 does.
    return textValue(supports.textMatrix(row, col)) != 0.0;
}

/// An arrow whose tip touches the point and which points along the unit direction; returns
/// its tail, three head lengths behind the tip.
ViewPoint drawArrow(Drawing& drawing, ViewPoint tip, ViewPoint direction, double headLength,
                    double headWidth, int colour) {
    ViewPoint across{-direction.y, direction.x};
    ViewPoint crossbar{tip.x - direction.x * headLength, tip.y - direction.y * headLength};
    ViewPoint tail{tip.x - direction.x * 3 * headLength, tip.y - direction.y * 3 * headLength};
    drawing.symbolLine(tip, tail, colour);
    for (double side : {0.5, -0.5}) {
        drawing.symbolLine(
            tip,
            {crossbar.x + across.x * headWidth * side, crossbar.y + across.y * headWidth * side},
            colour);
    }
    return tail;
}

} // namespace

void drawSupports(Drawing& drawing, const GridTable& supports, const NodePositions& nodes) {
    if (supports.cols() < 5) {
        return;
    }
    // The height is 2 % of the view height times the region's aspect ratio as shown (width
    // over height, one scale in X and Y): the square is as high as it is wide.
    double width = symbolShare * drawing.region.width();
    double height = width;
    for (int row = 1; row < supports.rows(); ++row) {
        std::optional<ViewPoint> node = nodes.find(supports, row, 1);
        if (!node) {
            continue;
        }
        double x = node->x;
        double y = node->y;
        drawing.symbolBox({x - width / 2, y - height / 2}, {x + width / 2, y + height / 2},
                          LightMagenta, restrained(supports, row, 4));
        if (restrained(supports, row, 2)) {
            double barX = x + 0.8 * width;
            drawing.symbolLine({barX, y - height / 2}, {barX, y + height / 2}, LightMagenta);
        }
        if (restrained(supports, row, 3)) {
            double barY = y - 0.8 * height;
            drawing.symbolLine({x - width / 2, barY}, {x + width / 2, barY}, LightMagenta);
        }
    }
}

void drawPointLoads(Drawing& drawing, const GridTable& pointLoads, const NodePositions& nodes) {
    // A half-typed load table is not drawn at all.
    if (pointLoads.cols() < 4 || !IsComplete(pointLoads)) {
        return;
    }
    double headLength = symbolShare * drawing.region.width();
    double headWidth = symbolShare * drawing.region.height();
    for (int row = 1; row < pointLoads.rows(); ++row) {
        std::optional<ViewPoint> node = nodes.find(pointLoads, row, 1);
        if (!node) {
            continue;
        }
        for (int col : {2, 3}) {
            float value = singleValue(pointLoads.textMatrix(row, col));
            if (value == 0.0f) {
                continue;
            }
            double sense = value > 0.0f ? 1.0 : -1.0;
            ViewPoint direction = col == 2 ? ViewPoint{sense, 0.0} : ViewPoint{0.0, sense};
            ViewPoint tail = drawArrow(drawing, *node, direction, headLength, headWidth, LightCyan);
            drawing.text(tail, shortestSingle(value), LightCyan);
        }
    }
}

void drawNodeNumbers(Drawing& drawing, const NodePositions& nodes, int colour) {
    for (const NodePositions::Entry& entry : nodes.entries()) {
        drawing.text(entry.position, std::to_string(entry.node), colour);
    }
}

void drawMemberNumbers(Drawing& drawing, const std::vector<MemberLine>& members, int colour) {
    for (const MemberLine& member : members) {
        if (member.member) {
            drawing.text(member.middle(), std::to_string(*member.member), colour);
        }
    }
}

namespace {

Drawing drawModelWith(const Document& document, const ViewStyle& style) {
    NodePositions nodes(document.nodeTable, style.angles);
    std::vector<MemberLine> members = memberLines(document.memberTable, nodes);
    const ViewOptions& view = document.view;

    Drawing drawing;
    drawing.background = Black;
    std::vector<ViewPoint> positions = nodes.positions();
    drawing.region = viewRegionAround(positions);
    for (const MemberLine& member : members) {
        drawing.line(member.from, member.to, White);
    }
    if (view.supports) {
        drawSupports(drawing, document.supportTable, nodes);
    }
    if (view.nodes) {
        drawNodeNumbers(drawing, nodes, LightGreen);
    }
    if (style.highlightedMember) {
        for (const MemberLine& member : members) {
            if (member.member == style.highlightedMember) {
                // Full red (255, 0, 0), the palette's 12; 4 is the dark red of the floor plan.
                drawing.line(member.from, member.to, LightRed, style.highlightWidth);
            }
        }
    }
    if (view.members) {
        drawMemberNumbers(drawing, members, style.memberNumberColour);
    }
    if (view.loads) {
        drawPointLoads(drawing, document.pointLoadTable, nodes);
        if (style.uniformLoads) {
            drawUniformLoads(drawing, document.uniformLoadTable, members);
        }
    }
    return drawing;
}

} // namespace

ProjectionAngles viewAngles(StructureKind kind) {
    return kind == StructureKind::Floor ? ProjectionAngles{30.0, 60.0, 30.0} : ProjectionAngles{};
}

Drawing DrawModel(const Document& document) {
    return drawModelWith(document, {});
}

Drawing DrawModelHighlight(const Document& document, int member) {
    ViewStyle style;
    style.highlightedMember = member;
    return drawModelWith(document, style);
}

Drawing DrawModel3D(const Document& document, std::optional<int> highlightedMember) {
    ViewStyle style;
    style.angles = viewAngles(document.structureKind);
    style.highlightedMember = highlightedMember;
    style.highlightWidth = 4;
    style.memberNumberColour = Grey;
    style.uniformLoads = document.structureKind == StructureKind::Floor;
    return drawModelWith(document, style);
}

Drawing DrawFloorPlan(const Document& document) {
    NodePositions nodes(document.nodeTable);
    std::vector<MemberLine> members = memberLines(document.memberTable, nodes);
    Drawing drawing;
    drawing.background = White;
    std::vector<ViewPoint> positions = nodes.positions();
    drawing.region = viewRegionAround(positions);
    for (const MemberLine& member : members) {
        drawing.line(member.from, member.to, Black);
    }
    drawNodeNumbers(drawing, nodes, LightBlue);
    drawMemberNumbers(drawing, members, Red);
    return drawing;
}

} // namespace kav
