#include "model/table_layouts.h"
#include "model/table_operations.h"

#include "node_table_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace kav {
namespace {

using testing::filledNodeTable;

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
