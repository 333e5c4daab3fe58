#include "graphics/floor_load_marks.h"

#include "graphics/model_drawing.h"
#include "graphics/model_geometry.h"
#include "model/numbers.h"
#include "model/typed_readers.h"

#include <algorithm>
#include <optional>

namespace kav {

namespace {

// Columns of the floor load table and the wall load table.
constexpr int firstCornerColumn = 1;
constexpr int deadLoadColumn = 5;
constexpr int liveLoadColumn = 6;
constexpr int waysColumn = 7;
constexpr int directionColumn = 8;
constexpr int wallMemberColumn = 1;
constexpr int wallWeightColumn = 2;
constexpr int wallHeightColumn = 3;

// The marks take these shares of the larger side of the view.
constexpr double markHalfWidth = 0.05;
constexpr double markHalfHeight = 0.035;
constexpr double directionMarkLength = 0.03;
constexpr int wallWidth = 5;

bool rowComplete(const GridTable& table, int row, int lastColumn) {
    for (int col = 1; col <= lastColumn; ++col) {
        if (table.textMatrix(row, col).empty()) {
            return false;
        }
    }
    return true;
}

/// The centre of a panel's four corners; none when a corner is not listed.
std::optional<ViewPoint> panelCentre(const GridTable& panels, int row, const NodePositions& nodes) {
    ViewPoint sum;
    for (int corner = 0; corner < 4; ++corner) {
        std::optional<ViewPoint> at = nodes.find(panels, row, firstCornerColumn + corner);
        if (!at) {
            return std::nullopt;
        }
        sum.x += at->x / 4.0;
        sum.y += at->y / 4.0;
    }
    return sum;
}

void drawPanelMark(Drawing& drawing, const GridTable& panels, int row, ViewPoint centre,
                   double size) {
    const double halfWidth = markHalfWidth * size;
    const double halfHeight = markHalfHeight * size;
    drawing.text({centre.x, centre.y + halfHeight}, panels.textMatrix(row, deadLoadColumn), Red,
                 TextAnchor::TopCentre);
    drawing.text({centre.x, centre.y}, panels.textMatrix(row, liveLoadColumn), Red,
                 TextAnchor::TopCentre);
    if (readWholeNumber(panels.textMatrix(row, waysColumn)) == 2) {
        drawing.circle(centre, halfWidth, Green);
        return;
    }
    drawing.box({centre.x - halfWidth, centre.y - halfHeight},
                {centre.x + halfWidth, centre.y + halfHeight}, Red, false);
    const double mark = directionMarkLength * size;
    if (panels.textMatrix(row, directionColumn) == "90") {
        drawing.line({centre.x, centre.y + halfHeight}, {centre.x, centre.y + halfHeight + mark},
                     Red);
        drawing.line({centre.x, centre.y - halfHeight}, {centre.x, centre.y - halfHeight - mark},
                     Red);
    } else {
        drawing.line({centre.x - halfWidth, centre.y}, {centre.x - halfWidth - mark, centre.y},
                     Red);
        drawing.line({centre.x + halfWidth, centre.y}, {centre.x + halfWidth + mark, centre.y},
                     Red);
    }
}

void drawWalls(Drawing& drawing, const Document& document, const NodePositions& nodes) {
    const GridTable& walls = document.wallLoadTable;
    const GridTable& members = document.memberTable;
    for (int row = 1; row < walls.rows(); ++row) {
        std::optional<int> member = numberInCell(walls, row, wallMemberColumn);
        if (!member || *member <= 0 || !(textValue(walls.textMatrix(row, wallWeightColumn)) > 0) ||
            !(textValue(walls.textMatrix(row, wallHeightColumn)) > 0)) {
            continue;
        }
        std::optional<int> memberRow = firstRowOf(members, 1, *member);
        if (!memberRow) {
            continue;
        }
        std::optional<ViewPoint> from = nodes.find(members, *memberRow, 2);
        std::optional<ViewPoint> to = nodes.find(members, *memberRow, 3);
        if (from && to) {
            drawing.line(*from, *to, Grey, wallWidth);
        }
    }
}

} // namespace

Drawing DrawFloorLoading(const Document& document) {
    Drawing drawing = DrawFloorPlan(document);
    const NodePositions nodes(document.nodeTable);
    // Walls first, so the members' numbers and the panels' marks stay readable over them.
    Drawing walls;
    drawWalls(walls, document, nodes);
    drawing.primitives.insert(drawing.primitives.begin(), walls.primitives.begin(),
                              walls.primitives.end());
    const double size = std::max(drawing.region.width(), drawing.region.height());
    const GridTable& panels = document.floorLoadTable;
    for (int row = 1; row < panels.rows(); ++row) {
        if (!rowComplete(panels, row, waysColumn)) {
            continue;
        }
        if (std::optional<ViewPoint> centre = panelCentre(panels, row, nodes)) {
            drawPanelMark(drawing, panels, row, *centre, size);
        }
    }
    return drawing;
}

} // namespace kav
