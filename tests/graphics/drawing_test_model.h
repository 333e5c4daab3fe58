#pragma once
// Small models and primitive filters shared by the drawing tests.

#include "graphics/drawing.h"
#include "model/document.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace kav::testing {

using Row = std::initializer_list<const char*>;

/// Gives the table one data row per row given and writes the texts from column 1 on.
inline void fillTable(GridTable& table, std::initializer_list<Row> rows) {
    table.setRows(static_cast<int>(rows.size()) + 1);
    int row = 1;
    for (const Row& texts : rows) {
        int col = 1;
        for (const char* text : texts) {
            table.setTextMatrix(row, col++, text);
        }
        ++row;
    }
}

/// The example truss: nodes (0, 0), (4, 0), (2, 1.5); members 1-2, 1-3, 3-2; a pin at node 1,
/// a roller at node 2 and a load of -1000 kg down at node 3.
inline Document exampleTruss() {
    Document document;
    document.structureKind = StructureKind::Truss;
    fillTable(document.nodeTable,
              {{"1", "0.00", "0.00"}, {"2", "4.00", "0.00"}, {"3", "2.00", "1.50"}});
    fillTable(
        document.memberTable,
        {{"1", "1", "2", "", "", "1"}, {"2", "1", "3", "", "", "2"}, {"3", "3", "2", "", "", "2"}});
    fillTable(document.supportTable, {{"1", "1", "1", "0"}, {"2", "0", "1", "0"}});
    fillTable(document.pointLoadTable, {{"3", "0", "-1000"}});
    return document;
}

template <typename Kind>
std::vector<Kind> primitivesOf(const Drawing& drawing) {
    std::vector<Kind> found;
    for (const Primitive& primitive : drawing.primitives) {
        if (const Kind* item = std::get_if<Kind>(&primitive)) {
            found.push_back(*item);
        }
    }
    return found;
}

/// The colours of the primitives in drawing order, each as a letter of its kind (L line,
/// W wide line, B box, F filled box, C circle, T text) and its palette number: "L15 B13 T10".
inline std::string colourSequence(const Drawing& drawing) {
    std::string sequence;
    for (const Primitive& primitive : drawing.primitives) {
        std::string item;
        if (const auto* line = std::get_if<DrawnLine>(&primitive)) {
            item = (line->width > 1 ? "W" : "L") + std::to_string(line->colour);
        } else if (const auto* box = std::get_if<DrawnBox>(&primitive)) {
            item = (box->filled ? "F" : "B") + std::to_string(box->colour);
        } else if (const auto* circle = std::get_if<DrawnCircle>(&primitive)) {
            item = "C" + std::to_string(circle->colour);
        } else {
            item = "T" + std::to_string(std::get<DrawnText>(primitive).colour);
        }
        sequence += (sequence.empty() ? "" : " ") + item;
    }
    return sequence;
}

} // namespace kav::testing
