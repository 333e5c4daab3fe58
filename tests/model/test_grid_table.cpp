#include "model/grid_table.h"

#include "node_table_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace kav {
namespace {

using testing::filledNodeTable;

TEST(GridTable, SizeChangesKeepTheCellsThatRemain) {
    GridTable table(3, 3, 1, 1);
    table.setTextMatrix(2, 2, "keep");
    table.setTextMatrix(1, 1, "also");
    table.setCols(5);
    table.setRows(6);
    EXPECT_EQ(table.textMatrix(2, 2), "keep");
    EXPECT_EQ(table.textMatrix(5, 4), "");
    table.setRows(2);
    EXPECT_EQ(table.textMatrix(1, 1), "also");
    EXPECT_THROW(table.textMatrix(2, 2), std::out_of_range);
    table.setRows(3);
    EXPECT_EQ(table.textMatrix(2, 2), "") << "cells cut off are lost";
}

TEST(GridTable, ClearEmptiesCaptionsTooAndKeepsTheSize) {
    GridTable table = filledNodeTable(2);
    table.clear();
    EXPECT_EQ(table.textMatrix(0, 1), "");
    EXPECT_EQ(table.textMatrix(1, 0), "");
    EXPECT_EQ(table.rows(), 3);
}

TEST(GridTable, SortComparesNumbersAsNumbersAndIsStable) {
    GridTable table(7, 2, 1, 0);
    const std::array<const char*, 6> keys{"10", "H-100", "9", "2.5", "H-100", "-1"};
    for (int row = 1; row <= 6; ++row) {
        table.setTextMatrix(row, 0, keys[static_cast<std::size_t>(row - 1)]);
        table.setTextMatrix(row, 1, std::to_string(row));
    }
    table.setTextMatrix(0, 0, "caption");
    table.setCol(0);
    table.sort();
    const std::array<const char*, 6> sortedKeys{"-1", "2.5", "9", "10", "H-100", "H-100"};
    const std::array<const char*, 6> sortedRows{"6", "4", "3", "1", "2", "5"};
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(table.textMatrix(row, 0), sortedKeys[static_cast<std::size_t>(row - 1)]);
        EXPECT_EQ(table.textMatrix(row, 1), sortedRows[static_cast<std::size_t>(row - 1)]);
    }
    EXPECT_EQ(table.textMatrix(0, 0), "caption");
}

} // namespace
} // namespace kav
