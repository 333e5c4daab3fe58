#include "model/table_layouts.h"

#include "model/count_limits.h"
#include "model/numbers.h"

#include <algorithm>

namespace kav {

namespace layouts {
const TableLayout node{.captions = {"No", "Node", "X (m.)", "Y (m.)"},
                       .widths = {600, 720, 720, 720}};
const TableLayout member{
    .captions = {"No", "Element", "Node1", "Node2", "Relese1", "Relese2", "Group"},
    .widths = {400, 720, 600, 600, 700, 700, 600}};
const TableLayout support{.captions = {"No", "Node", "FX", "FY", "Moment"},
                          .widths = {400, 600, 600, 600, 800}};
const TableLayout pointLoad{.captions = {"No", "Node", "FX (kg.)", "FY (kg.)"},
                            .widths = {680, 900, 900, 900}};
const TableLayout uniformLoad{.captions = {"No", "Member", "W (kg/m)"}, .widths = {600, 850, 1200}};
const TableLayout floorLoad{
    .captions = {"No", "Node1", "Node2", "Node3", "Node4", "DL", "LL", "No.Way", "Direction"},
    .widths = {400, 600, 600, 600, 600, 600, 600, 680, 740}};
const TableLayout wallLoad{.captions = {"No", "Member", "Weight", "Height"},
                           .widths = {400, 700, 700, 700}};
const TableLayout beamLoad{.captions = {"Member", "Load"}, .widths = {800, 800}, .numbered = false};
const TableLayout floorLength{.captions = {"No", "Length"}, .widths = {550, 800}};
const TableLayout floorWidth{.captions = {"No", "Width"}, .widths = {550, 800}};
const TableLayout memberSection{.captions = {"Member", "Section"}, .widths = {650, 2380}};
const TableLayout chosenSections{.captions = {"Section", "Ag", "Weight", "r,min", "Sx"},
                                 .widths = {2000, 735, 735, 735, 735},
                                 .numbered = false,
                                 .rightAlignedColumns = {1, 2, 3, 4}};
const TableLayout memberForces{.captions = {"Member", "Node", "Axial", "Shear-Y", "Shear-Z",
                                            "Torsion", "Moment-Y", "Moment-Z"},
                               .widths = {700, 1050, 1050, 1050, 1050, 1050, 1050, 1050},
                               .numbered = false};
} // namespace layouts

void ApplyLayout(GridTable& table, const TableLayout& layout, int rows, int cols, int fixedRows,
                 int fixedCols) {
    table.setRows(rows);
    table.setCols(cols);
    table.setFixedRows(std::min(fixedRows, rows));
    table.setFixedCols(std::min(fixedCols, cols));
    int laidOut = std::min(cols, layout.columnCount());
    for (int col = 0; col < laidOut; ++col) {
        table.setColWidth(col, layout.widths[static_cast<std::size_t>(col)]);
    }
    for (int col : layout.rightAlignedColumns) {
        if (col < cols) {
            table.setColAlignment(col, ColumnAlignment::Right);
        }
    }
    if (rows > 0) {
        for (int col = 0; col < laidOut; ++col) {
            table.setTextMatrix(0, col, layout.captions[static_cast<std::size_t>(col)]);
        }
    }
    if (layout.numbered && cols > 0) {
        for (int row = 1; row < rows; ++row) {
            table.setTextMatrix(row, 0, std::to_string(row));
        }
    }
}

int rowsForCount(std::string_view countText) {
    double value = textValue(countText);
    if (value > 0) {
        return std::min(integerPart(value), mostCountedRows) + 1;
    }
    return 50;
}

void applyCountLayout(GridTable& table, const TableLayout& layout, std::string_view countText) {
    ApplyLayout(table, layout, rowsForCount(countText), layout.columnCount(), 1, 1);
}

void layOutEmptyChosenSections(GridTable& table) {
    table.clear();
    ApplyLayout(table, layouts::chosenSections, 1, layouts::chosenSections.columnCount(), 1, 0);
}

void layOutMemberForces(GridTable& table, int rows) {
    ApplyLayout(table, layouts::memberForces, rows, tableSizes::memberForceColumns, 1, 0);
}

} // namespace kav
