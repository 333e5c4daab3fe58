#pragma once
// What the geometry window does to the model: counts, the sample floor, "OK".

#include "model/document.h"

namespace kav {

/// The count rule on the node, member and support tables from their three counts
/// (what leaving a count field, and showing the window, do).
void applyGeometryCountLayouts(Document& document);

/// What showing the geometry window does to the model: the count rule on its three tables,
/// and a model without a kind takes the kind it is analysed as, "Truss Design".
void prepareGeometryWindow(Document& document);

/// A click on a kind's option: the model takes that kind.
void chooseStructureKind(Document& document, StructureKind kind);

/// A click on the padlock: the counts and tables are locked (closed) or open to typing.
void setGeometryLocked(Document& document, bool locked);

/// What "1. Geometry" does to the counts before the window shows them: a count that is not a
/// number (its value 0, its text not "0") is emptied.
void clearGeometryCountsIfNotNumbers(Document& document);

/// The node and member tables laid out with 1000 rows, their data kept, while a generator
/// window is open.
void prepareTablesForGenerator(Document& document);

/// What a double click on "Coordinate" loads: a floor of 12 nodes, 17 members, 4 supports.
void loadSampleFloor(Document& document);

/// What "OK" does to the model: every section choice is discarded and, when the three counts
/// are above 0, the "Member" column follows the member table and the model is drawn (then
/// true); otherwise the drawing area is cleared.
bool acceptGeometry(Document& document);

/// True when the three geometry counts all have values above 0.
bool geometryCountsPresent(const Document& document);

} // namespace kav
