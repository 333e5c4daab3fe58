#pragma once
// A node table filled for the tests of tables, their layouts and operations.

#include "model/grid_table.h"
#include "model/table_layouts.h"

#include <string>

namespace kav::testing {

/// A node table laid out for `filled` rows, row r holding node r at (r, 10 r).
inline GridTable filledNodeTable(int filled) {
    GridTable table;
    ApplyLayout(table, layouts::node, filled + 1, 4, 1, 1);
    for (int row = 1; row <= filled; ++row) {
        table.setTextMatrix(row, 1, std::to_string(row));
        table.setTextMatrix(row, 2, std::to_string(row));
        table.setTextMatrix(row, 3, std::to_string(10 * row));
    }
    return table;
}

} // namespace kav::testing
