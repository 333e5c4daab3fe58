#include "model/table_layouts.h"

#include "node_table_fixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace kav {
namespace {

using testing::filledNodeTable;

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

} // namespace
} // namespace kav
