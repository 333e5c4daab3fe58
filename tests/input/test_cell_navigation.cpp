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
        navigation = true;
    }
    std::pair<int, int> at() const { return {table.row(), table.col()}; }
    GridTable table;
    bool navigation = true;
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
        EXPECT_TRUE(editorKeyDown(table, step.key, navigation));
        EXPECT_EQ(at(), step.cell) << static_cast<int>(step.key);
    }
}

TEST_F(CellNavigation, F2LetsLeftAndRightMoveTheCaret) {
    table.setCol(2);
    EXPECT_FALSE(editorKeyDown(table, EditorKey::F2, navigation))
        << "F2 turns the flag off, no move";
    EXPECT_FALSE(navigation);
    EXPECT_FALSE(editorKeyDown(table, EditorKey::Left, navigation)) << "the caret moves";
    EXPECT_FALSE(editorKeyUpSelectsAll(EditorKey::Left, navigation));
    EXPECT_EQ(at(), std::make_pair(1, 2));
    table.setRow(2);
    EXPECT_TRUE(editorKeyDown(table, EditorKey::Up, navigation)) << "Up still moves";
    EXPECT_TRUE(navigation);
    EXPECT_TRUE(editorKeyDown(table, EditorKey::Left, navigation));
    EXPECT_EQ(at(), std::make_pair(1, 1));
    EXPECT_TRUE(editorKeyUpSelectsAll(EditorKey::Left, navigation));

    editorKeyDown(table, EditorKey::F2, navigation);
    EXPECT_TRUE(editorKeyDown(table, EditorKey::F2, navigation))
        << "a second F2 places without moving";
    EXPECT_TRUE(navigation);
    EXPECT_EQ(at(), std::make_pair(1, 1));
}

} // namespace
} // namespace kav
