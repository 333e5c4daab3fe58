#pragma once
// The rules by which every area reads a node, member or group number from a table, finds the
// row a number names, and takes the kind a model is analysed as. One rule each, so the deck,
// the design, the drawing and the windows never disagree about a model.

#include "model/document.h"
#include "model/grid_table.h"

#include <optional>
#include <string_view>
#include <unordered_map>

namespace kav {

/// The whole number a cell holds: its value rounded to the nearest whole number, halves to
/// even; nothing when that is beyond the 16-bit numbers of the model. A cell without a
/// number reads 0.
std::optional<int> readWholeNumber(std::string_view text);

/// True when a cell is empty or holds only blanks.
bool cellIsBlank(const GridTable& table, int row, int col);

/// The node, member or group number a cell names: readWholeNumber of its text; none for an
/// empty or blank cell.
std::optional<int> numberInCell(const GridTable& table, int row, int col);

/// The row a node or member number names: the first row from row 1 whose cell in the column
/// names the number; nothing when none does.
std::optional<int> firstRowOf(const GridTable& table, int column, int number);

/// The same lookup for many numbers: the first row of every number of a column, gathered
/// once, so that a thousand members need not scan the tables a thousand times.
class FirstRowIndex {
public:
    FirstRowIndex(const GridTable& table, int column);

    std::optional<int> find(int number) const;

private:
    std::unordered_map<int, int> m_rows;
};

/// The kind a model is analysed, checked and shown as: its own kind, or a truss for a model
/// whose kind has not been chosen yet, the kind the geometry window starts with.
StructureKind analysedKind(StructureKind kind);

} // namespace kav
