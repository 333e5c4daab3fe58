/*
 * Maps each floor wizard box caption to the FloorWizardFields member holding its text, through one
 * fixed table of eight entries in the window's order. Setting a box by caption and naming a
 * bay-count box both read that table. Typing bays lays out a bay table afresh and sets the
 * matching count box. Every write marks the geometry part changed.
 */
#include "floor/floor_wizard_captions.h"

#include "model/table_layouts.h"

#include <algorithm>
#include <array>

namespace kav {

namespace {

constexpr int spanColumn = 1;

constexpr std::array<FloorWizardBox, 8> boxes{{
    {"Length", &FloorWizardFields::length},
    {"No. Bay", &FloorWizardFields::bayCountAlongLength},
    {"Width", &FloorWizardFields::width},
    {"No Bay", &FloorWizardFields::bayCountAlongWidth},
    {"Apply to Floor Level", &FloorWizardFields::firstLevel},
    {"To", &FloorWizardFields::lastLevel},
    {"Level Height", &FloorWizardFields::levelHeight},
    {"Floor DataBase", &FloorWizardFields::floorDatabase},
}};

} // namespace

std::span<const FloorWizardBox> floorWizardBoxes() {
    return boxes;
}

bool setFloorWizardBoxByCaption(Document& document, std::string_view caption, std::string text) {
    const auto box =
        std::find_if(boxes.begin(), boxes.end(),
                     [caption](const FloorWizardBox& each) { return each.caption == caption; });
    if (box == boxes.end()) {
        return false;
    }
    document.floorWizard.*(box->text) = std::move(text);
    document.changed(DocumentPart::Geometry);
    return true;
}

std::string_view bayCountCaption(FloorBayTable table) {
    // Indices 1 and 3 rely on the order of boxes; reordering the table changes which caption comes
    // back.
    return boxes[table == FloorBayTable::Length ? 1 : 3].caption; // the second and fourth box
}

void typeFloorBays(Document& document, FloorBayTable table, std::span<const std::string> spans) {
    const bool length = table == FloorBayTable::Length;
    GridTable& bays = length ? document.floorLengthTable : document.floorWidthTable;
    const TableLayout& layout = length ? layouts::floorLength : layouts::floorWidth;
    // One header row plus one row per span: three spans give four rows, with data in rows 1 to 3
    // and the count box reading "3".
    const int rows = static_cast<int>(spans.size()) + 1;
    ApplyLayout(bays, layout, rows, layout.columnCount(), 1, 1);
    for (int row = 1; row < rows; ++row) {
        bays.setTextMatrix(row, spanColumn, spans[static_cast<std::size_t>(row - 1)]);
    }
    (length ? document.floorWizard.bayCountAlongLength : document.floorWizard.bayCountAlongWidth) =
        std::to_string(spans.size());
    document.changed(DocumentPart::Geometry);
}

} // namespace kav
