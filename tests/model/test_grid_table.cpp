#include "model/grid_table.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace kav {
namespace {

/// A node table laid out for `filled` rows, row r holding node r at (r, 10 r).
GridTable filledNodeTable(int filled) {
    GridTable table;
    ApplyLayout(table, layouts::node, filled + 1, 4, 1, 1);
    for (int row = 1; row <= filled; ++row) {
        table.setTextMatrix(row, 1, std::to_string(row));
        table.setTextMatrix(row, 2, std::to_string(row));
        table.setTextMatrix(row, 3, std::to_string(10 * row));
    }
    return table;
}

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

TEST(Layouts, ReapplyingKeepsTypedRows) {
    GridTable table = filledNodeTable(4);
    ApplyLayout(table, layouts::node, 7, 4, 1, 1);
    EXPECT_EQ(table.dataRows(), 6);
    EXPECT_EQ(table.textMatrix(4, 3), "40");
    EXPECT_EQ(table.textMatrix(6, 0), "6");
    EXPECT_EQ(table.textMatrix(6, 1), "");
    EXPECT_EQ(table.textMatrix(0, 2), "X (m.)");
    EXPECT_EQ(table.colWidth(0), 600);
    ApplyLayout(table, layouts::node, 3, 4, 1, 1);
    EXPECT_EQ(table.dataRows(), 2);
    EXPECT_EQ(table.textMatrix(2, 3), "20");
}

TEST(Layouts, ChosenSectionsAreRightAlignedAndNotNumbered) {
    GridTable table;
    ApplyLayout(table, layouts::chosenSections, 2, 5, 1, 0);
    EXPECT_EQ(table.textMatrix(0, 3), "r,min");
    EXPECT_EQ(table.textMatrix(1, 0), "");
    EXPECT_EQ(table.colAlignment(0), ColumnAlignment::Default);
    EXPECT_EQ(table.colAlignment(4), ColumnAlignment::Right);
    EXPECT_EQ(table.fixedCols(), 0);
}

TEST(Layouts, CountRule) {
    const std::pair<const char*, int> cases[] = {
        {"3", 4}, {"3.7", 4}, {"0", 50}, {"-2", 50}, {"abc", 50}, {"", 50}, {"1E9", 32768},
    };
    for (const auto& [count, rows] : cases) {
        EXPECT_EQ(rowsForCount(count), rows) << count;
    }
}

TEST(TableOperations, IsCompleteLooksAtDataCellsOnly) {
    GridTable table = filledNodeTable(2);
    table.setTextMatrix(1, 0, "");
    table.setTextMatrix(0, 1, "");
    EXPECT_TRUE(IsComplete(table));
    table.setTextMatrix(2, 2, " ");
    EXPECT_TRUE(IsComplete(table)) << "a blank counts as filled";
    table.setTextMatrix(2, 2, "");
    EXPECT_FALSE(IsComplete(table));
    EXPECT_FALSE(IsColumnComplete(table, 2));
    EXPECT_TRUE(IsColumnComplete(table, 3));
    EXPECT_TRUE(IsComplete(GridTable(1, 4, 1, 1))) << "no data rows";
    ClearDataCells(table);
    EXPECT_EQ(table.textMatrix(1, 1), "");
    EXPECT_EQ(table.textMatrix(0, 1), "");
    EXPECT_EQ(table.rows(), 3);
}

TEST(TableOperations, FillColumnEmptiesThenWritesWithTheMask) {
    GridTable table = filledNodeTable(3);
    const std::array<float, 2> xs{1.005f, -2.5f};
    FillColumn(table, 2, xs, "0.00");
    EXPECT_EQ(table.textMatrix(1, 2), "1.01");
    EXPECT_EQ(table.textMatrix(2, 2), "-2.50");
    EXPECT_EQ(table.textMatrix(3, 2), "");
    const std::array<std::int16_t, 3> numbers{7, 8, 9};
    FillColumn(table, 1, numbers, "0");
    EXPECT_EQ(table.textMatrix(3, 1), "9");
    const std::array<float, 1> plain{0.6f};
    FillColumn(table, 3, plain, "");
    EXPECT_EQ(table.textMatrix(1, 3), "0.6");
}

TEST(TableOperations, WriteRowAndCopyElementColumn) {
    GridTable supports;
    ApplyLayout(supports, layouts::support, 3, 5, 1, 1);
    WriteRow(supports, 2, 5, 1, 1, 0);
    EXPECT_EQ(supports.textMatrix(2, 1), "5");
    EXPECT_EQ(supports.textMatrix(2, 4), "0");

    GridTable members;
    ApplyLayout(members, layouts::member, 4, 7, 1, 1);
    members.setTextMatrix(1, 1, "11");
    members.setTextMatrix(3, 1, "13");
    GridTable sections;
    ApplyLayout(sections, layouts::memberSection, 500, 2, 1, 1);
    sections.setTextMatrix(2, 1, "stale");
    CopyElementColumn(members, sections);
    EXPECT_EQ(sections.rows(), 4);
    EXPECT_EQ(sections.textMatrix(1, 0), "11");
    EXPECT_EQ(sections.textMatrix(2, 0), "");
    EXPECT_EQ(sections.textMatrix(3, 0), "13");
}

TEST(TableOperations, NodeCoordinatesComeFromTheFirstMatchingRow) {
    GridTable table = filledNodeTable(3);
    table.setTextMatrix(3, 1, "2"); // node 2 listed twice
    table.setTextMatrix(1, 1, "99999");
    EXPECT_EQ(NodeX(table, 2), 2.0f);
    EXPECT_EQ(NodeY(table, 2), 20.0f);
    EXPECT_EQ(NodeX(table, 7), 0.0f);
    EXPECT_EQ(NodeY(table, 1), 0.0f);
}

TEST(TableOperations, ClearIfNotNumberAndRoundUpToEven) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc", ""}, {"0.0", ""}, {"", ""}, {"0", "0"}, {"12", "12"}, {"3.5m", "3.5m"},
    };
    for (const auto& [before, after] : cases) {
        std::string text = before;
        ClearIfNotNumber(text);
        EXPECT_EQ(text, after) << before;
    }
    EXPECT_EQ(RoundUpToEven(3), 4);
    EXPECT_EQ(RoundUpToEven(4), 4);
    EXPECT_EQ(RoundUpToEven(0), 0);
    EXPECT_EQ(RoundUpToEven(-3), -3);
}

} // namespace
} // namespace kav
