/*
 * Runs the floor loading window: its two count boxes and tables, the rules applied when a cell is
 * left, "Create Load" and "OK". createFloorLoads lays out the beam load table, empties its "Load"
 * column, then subtracts from each beam the edge loads of every complete rectangular panel (via
 * FloorFraming) and the line load of every complete wall, so a downward load reads below 0.
 * acceptFloorLoads clears the point loads and copies each beam whose load is below 0 into the
 * uniform load table. BeamLoads indexes the beam table when it is constructed, so the layout must
 * come before it.
 */
#include "floor/floor_loading.h"

#include "floor/floor_panels.h"
#include "model/numbers.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"
#include "model/typed_readers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>

namespace kav {

namespace {

// Floor load table columns.
constexpr int firstCornerColumn = 1; // "Node1" to "Node4" in columns 1 to 4
// DL and LL are added into one area load w for the panel.
constexpr int deadLoadColumn = 5;    // "DL", kg/m^2
constexpr int liveLoadColumn = 6;    // "LL", kg/m^2
// A ways cell that is not 1 or 2, or not a whole number, gives the panel no edge loads.
constexpr int waysColumn = 7;        // "No.Way"
constexpr int directionColumn = 8;   // "Direction"
// Direction is left out of the completeness check, so a blank Direction still lets a row count; it
// then reads as not 90, spanning along X.
constexpr int lastPanelColumn = waysColumn;

// Wall load table columns.
constexpr int wallMemberColumn = 1;
constexpr int wallWeightColumn = 2; // kg/m^2 of wall face
constexpr int wallHeightColumn = 3; // m
constexpr int lastWallColumn = wallHeightColumn;

// Beam load table columns.
constexpr int beamMemberColumn = 0;
constexpr int beamLoadColumn = 1;

constexpr std::string_view emptyCountRows = "4"; // what a count box not above 0 becomes
constexpr std::string_view spanAlongYText = "90";
constexpr double spanAlongYDegrees = 90.0;

/// A node number no node table row can name.
constexpr int unlistedNode = std::numeric_limits<int>::min();

/// True when the cells of columns 1 to the last are all filled (a blank counts as filled).
bool rowFilled(const GridTable& table, int row, int lastColumn) {
    // A table without column lastColumn cannot hold a complete row.
    if (table.cols() <= lastColumn) {
        return false;
    }
    for (int col = 1; col <= lastColumn; ++col) {
        // Only an empty string fails the row.
        if (table.textMatrix(row, col).empty()) {
            return false;
        }
    }
    return true;
}

void applyFloorCount(std::string& count, GridTable& table, const TableLayout& layout) {
    // For example "0", "-3" or an empty box becomes "4".
    if (!(textValue(count) > 0.0)) {
        count = std::string(emptyCountRows);
    }
    applyCountLayout(table, layout, count);
}

void layOutBeamLoads(Document& document) {
    GridTable& beams = document.beamLoadTable;
    ApplyLayout(beams, layouts::beamLoad, document.memberTable.rows(),
                layouts::beamLoad.columnCount(), 1, 1);
    // Puts the member numbers in column 0, where BeamLoads finds a beam's row.
    CopyElementColumn(document.memberTable, beams);
}

/// The "Load" cells of the beam load table, each taking its terms one at a time.
class BeamLoads {
public:
    explicit BeamLoads(GridTable& beams) : m_beams(beams), m_rows(beams, beamMemberColumn) {}

    /// The member's cell becomes (its value, empty counting 0) - q, to whole kg/m with halves
    /// away from zero: new = round(current - q), q in kg/m.
    void subtract(int member, double q) {
        std::optional<int> row = m_rows.find(member);
        // A member without a beam row loses the term without being counted.
        if (!row) {
            return;
        }
        const double current = textValue(m_beams.textMatrix(*row, beamLoadColumn));
        // Example: "-120" minus q = 45.6 gives -165.6, written "-166".
        m_beams.setTextMatrix(*row, beamLoadColumn, formatMask(current - q, "0"));
    }

private:
    GridTable& m_beams;
    FirstRowIndex m_rows;
};

/// One panel's edge loads subtracted from its edge beams: left, top, right, bottom.
void distributePanel(const GridTable& panels, int row, const FloorFraming& framing,
                     BeamLoads& beams, FloorLoadCreation& creation) {
    std::array<int, 4> corners{};
    for (int i = 0; i < 4; ++i) {
        corners[static_cast<std::size_t>(i)] =
            readWholeNumber(panels.textMatrix(row, firstCornerColumn + i)).value_or(unlistedNode);
    }
    std::optional<PanelShape> shape = framing.panelShape(corners);
    // Counted, and the panel adds nothing to any beam.
    if (!shape) {
        ++creation.panelsNotRectangles;
        return;
    }
    // Each load is read in single precision, summed in double and rounded back to single: 360 +
    // 150 = 510.
    const double w =
        toSingle(static_cast<double>(singleValue(panels.textMatrix(row, deadLoadColumn))) +
                 singleValue(panels.textMatrix(row, liveLoadColumn)));
    const int ways = readWholeNumber(panels.textMatrix(row, waysColumn)).value_or(0);
    // Only a Direction that reads exactly 90 spans along Y.
    const bool spanAlongY = textValue(panels.textMatrix(row, directionColumn)) == spanAlongYDegrees;
    // Example: w = 510, lx = 4, ly = 5, two-way: the top and bottom edges get 510 x 4 / 3 = 680,
    // and the left and right edges get 680 x (3 - 0.64) / 2 = 802.4.
    const PanelEdgeLoads loads = equivalentEdgeLoads(w, shape->lx, shape->ly, ways, spanAlongY);
    for (PanelEdge edge : panelEdgeOrder) {
        const std::array<int, 2> ends = shape->edgeNodes(edge);
        // The member may name the two corners in either order; without a member, that edge's share
        // of the load is lost.
        std::optional<int> member = framing.memberJoining(ends[0], ends[1]);
        if (!member) {
            ++creation.edgesWithoutMember;
            continue;
        }
        const bool parallelToY = edge == PanelEdge::Left || edge == PanelEdge::Right;
        beams.subtract(*member, parallelToY ? loads.alongY : loads.alongX);
    }
    // Counted even when some of its edges found no member.
    ++creation.panelsDistributed;
}

} // namespace

void prepareFloorLoadingWindow(Document& document) {
    applyFloorCount(document.floorLoadCount, document.floorLoadTable, layouts::floorLoad);
    applyFloorCount(document.wallLoadCount, document.wallLoadTable, layouts::wallLoad);
    layOutBeamLoads(document);
    document.shown(DocumentPart::Loads);
}

void applyFloorLoadCount(Document& document) {
    applyFloorCount(document.floorLoadCount, document.floorLoadTable, layouts::floorLoad);
    document.shown(DocumentPart::Loads);
}

void applyWallLoadCount(Document& document) {
    applyFloorCount(document.wallLoadCount, document.wallLoadTable, layouts::wallLoad);
    document.shown(DocumentPart::Loads);
}

void settleFloorLoadDirections(Document& document) {
    GridTable& panels = document.floorLoadTable;
    // Raising changed only when a cell really changed.
    bool settled = false;
    for (int row = 1; row < panels.rows(); ++row) {
        // rowFilled reaches column 7 only, so the Direction column is checked to exist before it
        // is read.
        if (rowFilled(panels, row, lastPanelColumn) && panels.cols() > directionColumn &&
            panels.textMatrix(row, directionColumn) != spanAlongYText &&
            panels.textMatrix(row, directionColumn) != "0") {
            panels.setTextMatrix(row, directionColumn, "0");
            settled = true;
        }
    }
    if (settled) {
        document.changed(DocumentPart::Loads);
    }
}

void limitWallHeight(Document& document) {
    const std::string& levelHeight = document.floorWizard.levelHeight;
    const double limit = textValue(levelHeight);
    // A Level Height not above 0 (the wizard never shown) would flatten every wall: no limit.
    if (!(limit > 0.0)) {
        return;
    }
    GridTable& walls = document.wallLoadTable;
    // Only the first wall above the limit is clipped per call: with Level Height 3 and heights 3.5
    // and 4, only the 3.5 becomes "3".
    for (int row = 1; row < walls.rows() && walls.cols() > wallHeightColumn; ++row) {
        if (textValue(walls.textMatrix(row, wallHeightColumn)) > limit) {
            // The Level Height text is copied as typed, not its number.
            walls.setTextMatrix(row, wallHeightColumn, levelHeight);
            document.changed(DocumentPart::Loads);
            return;
        }
    }
}

void loadSampleFloorPanels(Document& document) {
    constexpr std::array<std::array<std::string_view, 8>, 3> sample{{
        {"5", "9", "8", "6", "360", "150", "1", "0"},
        {"6", "2", "5", "3", "360", "200", "1", "90"},
        {"1", "4", "5", "2", "360", "300", "2", ""},
    }};
    // The count is set first so that applyFloorCount gives the table three data rows.
    document.floorLoadCount = std::to_string(sample.size());
    applyFloorCount(document.floorLoadCount, document.floorLoadTable, layouts::floorLoad);
    for (std::size_t panel = 0; panel < sample.size(); ++panel) {
        for (std::size_t cell = 0; cell < sample[panel].size(); ++cell) {
            document.floorLoadTable.setTextMatrix(static_cast<int>(panel) + 1,
                                                  static_cast<int>(cell) + 1,
                                                  std::string(sample[panel][cell]));
        }
    }
    document.changed(DocumentPart::Loads);
}

FloorLoadCreation createFloorLoads(Document& document) {
    FloorLoadCreation creation;
    layOutBeamLoads(document);
    GridTable& beamTable = document.beamLoadTable;
    // Emptied so that loads from an earlier "Create Load" are not subtracted from again.
    for (int row = 1; row < beamTable.rows(); ++row) {
        beamTable.setTextMatrix(row, beamLoadColumn, {});
    }
    BeamLoads beams(beamTable);

    const FloorFraming framing(document.nodeTable, document.memberTable);
    const GridTable& panels = document.floorLoadTable;
    for (int row = 1; row < panels.rows(); ++row) {
        if (rowFilled(panels, row, lastPanelColumn)) {
            distributePanel(panels, row, framing, beams, creation);
        }
    }

    const GridTable& walls = document.wallLoadTable;
    // A wall's member is checked against the member table; one without a beam row is still counted
    // as placed, though subtract drops it.
    const FirstRowIndex memberRows(document.memberTable, 1);
    for (int row = 1; row < walls.rows(); ++row) {
        if (!rowFilled(walls, row, lastWallColumn)) {
            continue;
        }
        std::optional<int> member = readWholeNumber(walls.textMatrix(row, wallMemberColumn));
        if (!member || !memberRows.find(*member)) {
            ++creation.wallsWithoutMember;
            continue;
        }
        // Wall line load, kg/m = Weight (kg/m^2) x Height (m), single precision.
        const float load =
            toSingle(static_cast<double>(singleValue(walls.textMatrix(row, wallWeightColumn))) *
                     singleValue(walls.textMatrix(row, wallHeightColumn)));
        // Example: 200 kg/m^2 x 3 m gives 600 kg/m taken from the beam.
        beams.subtract(*member, load);
        ++creation.wallsPlaced;
    }

    for (int row = 1; row < beamTable.rows(); ++row) {
        // Counts the beams that end with a downward load.
        if (textValue(beamTable.textMatrix(row, beamLoadColumn)) < 0.0) {
            ++creation.loadedBeams;
        }
    }
    document.shown(DocumentPart::Loads);
    return creation;
}

FloorLoadAcceptance acceptFloorLoads(Document& document) {
    // The point loads go first, whether or not any beam is handed over.
    document.pointLoadCount.clear();
    ClearDataCells(document.pointLoadTable);

    const GridTable& beams = document.beamLoadTable;
    GridTable& uniform = document.uniformLoadTable;
    // Enough rows for every beam row even if the member table is shorter.
    const int rows = std::max(document.memberTable.rows(), beams.rows());
    ApplyLayout(uniform, layouts::uniformLoad, rows, layouts::uniformLoad.columnCount(), 1, 1);

    int written = 0;
    for (int row = 1; row < beams.rows() && beams.cols() > beamLoadColumn; ++row) {
        // The integer part decides, so a cell reading -0.4 counts as 0 and is not written.
        const int load = integerPart(textValue(beams.textMatrix(row, beamLoadColumn)));
        if (load < 0) {
            ++written;
            // Written rows are packed from row 1 in beam table order.
            uniform.setTextMatrix(written, 1, beams.textMatrix(row, beamMemberColumn));
            uniform.setTextMatrix(written, 2, std::to_string(load));
        }
    }
    if (written == 0) {
        document.changed(DocumentPart::Loads); // the point loads are gone all the same
        return {};
    }
    // As the force window shows it: the count and only the rows written.
    document.uniformLoadCount = std::to_string(written);
    // Cuts the table to the written rows, so no earlier uniform loads remain below them.
    applyCountLayout(uniform, layouts::uniformLoad, document.uniformLoadCount);
    document.changed(DocumentPart::Loads);
    return {true, written};
}

} // namespace kav
