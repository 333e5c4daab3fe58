#include "input/cell_navigation.h"
#include "model/table_layouts.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

class CellNavigation : public ::testing::Test {
protected:
    void SetUp() override {
        ApplyLayout(table, layouts::node, 4, 4, 1, 1); // 3 data rows, columns 1..3
        table.setRow(1);
        table.setCol(1);
        cellNavigationFlag() = true;
    }
    std::pair<int, int> at() const { return {table.row(), table.col()}; }
    GridTable table;
};

TEST_F(CellNavigation, KeysMoveWithinTheDataCells) {
    struct Step {
        EditorKey key;
        std::pair<int, int> cell;
    };
    const Step steps[] = {
        {EditorKey::Left, {1, 1}},  {EditorKey::Up, {1, 1}},    {EditorKey::Right, {1, 2}},
        {EditorKey::Right, {1, 3}}, {EditorKey::Right, {1, 3}}, {EditorKey::Down, {2, 3}},
        {EditorKey::Enter, {3, 3}}, {EditorKey::Enter, {3, 3}}, {EditorKey::Down, {3, 3}},
        {EditorKey::Home, {1, 1}},  {EditorKey::End, {3, 3}},   {EditorKey::Other, {3, 3}},
    };
    for (const Step& step : steps) {
        EXPECT_TRUE(EditorKeyDown(table, step.key));
        EXPECT_EQ(at(), step.cell) << static_cast<int>(step.key);
    }
}

TEST_F(CellNavigation, F2LetsLeftAndRightMoveTheCaret) {
    table.setCol(2);
    EXPECT_FALSE(EditorKeyDown(table, EditorKey::F2)) << "F2 turns the flag off, no move";
    EXPECT_FALSE(cellNavigationFlag());
    EXPECT_FALSE(EditorKeyDown(table, EditorKey::Left)) << "the caret moves";
    EXPECT_FALSE(EditorKeyUpSelectsAll(EditorKey::Left));
    EXPECT_EQ(at(), std::make_pair(1, 2));
    table.setRow(2);
    EXPECT_TRUE(EditorKeyDown(table, EditorKey::Up)) << "Up still moves";
    EXPECT_TRUE(cellNavigationFlag());
    EXPECT_TRUE(EditorKeyDown(table, EditorKey::Left));
    EXPECT_EQ(at(), std::make_pair(1, 1));
    EXPECT_TRUE(EditorKeyUpSelectsAll(EditorKey::Left));

    EditorKeyDown(table, EditorKey::F2);
    EXPECT_TRUE(EditorKeyDown(table, EditorKey::F2)) << "a second F2 places without moving";
    EXPECT_TRUE(cellNavigationFlag());
    EXPECT_EQ(at(), std::make_pair(1, 1));
}

} // namespace
} // namespace kav
