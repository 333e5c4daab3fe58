#include "input/geometry.h"

#include "model/numbers.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"
#include "model/typed_readers.h"

#include <array>
#include <string>

namespace kav {

namespace {
constexpr int generatorRows = 1000;
}

void applyGeometryCountLayouts(Document& document) {
    applyCountLayout(document.nodeTable, layouts::node, document.nodeCount);
    applyCountLayout(document.memberTable, layouts::member, document.memberCount);
    applyCountLayout(document.supportTable, layouts::support, document.supportCount);
    document.shown(DocumentPart::Geometry);
}

void clearGeometryCountsIfNotNumbers(Document& document) {
    ClearIfNotNumber(document.nodeCount);
    ClearIfNotNumber(document.memberCount);
    ClearIfNotNumber(document.supportCount);
    document.shown(DocumentPart::Geometry);
}

void prepareTablesForGenerator(Document& document) {
    ApplyLayout(document.nodeTable, layouts::node, generatorRows, 4, 1, 1);
    ApplyLayout(document.memberTable, layouts::member, generatorRows, 7, 1, 1);
    document.shown(DocumentPart::Geometry);
}

void loadSampleFloor(Document& document) {
    document.structureKind = StructureKind::Floor;
    document.nodeCount = "12";
    document.memberCount = "17";
    document.supportCount = "4";
    applyGeometryCountLayouts(document);

    const std::array<int, 3> xs{0, 4, 8};
    for (int node = 1; node <= 12; ++node) {
        GridTable& nodes = document.nodeTable;
        nodes.setTextMatrix(node, 1, std::to_string(node));
        nodes.setTextMatrix(node, 2, std::to_string(xs[static_cast<std::size_t>((node - 1) % 3)]));
        nodes.setTextMatrix(node, 3, std::to_string(3 * ((node - 1) / 3)));
    }
    const std::array<std::array<int, 2>, 17> members{{{1, 2},
                                                      {2, 3},
                                                      {4, 5},
                                                      {5, 6},
                                                      {7, 8},
                                                      {8, 9},
                                                      {10, 11},
                                                      {11, 12},
                                                      {1, 4},
                                                      {2, 5},
                                                      {3, 6},
                                                      {4, 7},
                                                      {5, 8},
                                                      {6, 9},
                                                      {7, 10},
                                                      {8, 11},
                                                      {9, 12}}};
    for (int member = 1; member <= 17; ++member) {
        const auto& ends = members[static_cast<std::size_t>(member - 1)];
        document.memberTable.setTextMatrix(member, 1, std::to_string(member));
        document.memberTable.setTextMatrix(member, 2, std::to_string(ends[0]));
        document.memberTable.setTextMatrix(member, 3, std::to_string(ends[1]));
    }
    const std::array<int, 4> supported{1, 3, 10, 12};
    for (int row = 1; row <= 4; ++row) {
        WriteRow(document.supportTable, row, supported[static_cast<std::size_t>(row - 1)], 1, 1, 0);
    }
    document.changed(DocumentPart::Geometry);
}

bool geometryCountsPresent(const Document& document) {
    return textValue(document.nodeCount) > 0 && textValue(document.memberCount) > 0 &&
           textValue(document.supportCount) > 0;
}

bool acceptGeometry(Document& document) {
    document.memberSectionTable.setRows(1);
    const bool present = geometryCountsPresent(document);
    if (present) {
        CopyElementColumn(document.memberTable, document.memberSectionTable);
    }
    document.shown(DocumentPart::Design);
    document.picture = {present ? PictureRequest::View::Plain : PictureRequest::View::Cleared};
    document.shown(DocumentPart::Picture);
    return present;
}

void prepareGeometryWindow(Document& document) {
    document.structureKind = analysedKind(document.structureKind);
    applyGeometryCountLayouts(document);
}

void chooseStructureKind(Document& document, StructureKind kind) {
    if (document.structureKind != kind) {
        document.structureKind = kind;
        document.changed(DocumentPart::Geometry);
    }
}

void setGeometryLocked(Document& document, bool locked) {
    document.geometryLocked = locked;
    document.shown(DocumentPart::Geometry);
}

} // namespace kav
