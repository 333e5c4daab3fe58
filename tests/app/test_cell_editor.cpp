#include "app_fixture.h"

#include "grid/cell_editor.h"
#include "input/cell_navigation.h"
#include "windows/frm_force.h"

namespace kav::app::testing {
namespace {

/// The force window with three point load rows to type into.
class CellEditorTest : public AppTest {
protected:
    void SetUp() override {
        document().structureKind = StructureKind::Truss;
        document().pointLoadCount = "3";
        force = application.forceWindow();
        force->show();
        grid = child<GridView>(force, "MSFlexGrid1");
        editor = child<QLineEdit>(force, "Text1");
    }

    const GridTable& loads() { return document().pointLoadTable; }

    FrmForce* force = nullptr;
    GridView* grid = nullptr;
    QLineEdit* editor = nullptr;
};

TEST_F(CellEditorTest, EveryKeystrokeGoesIntoTheCell) {
    clickCell(grid, 1, 1);
    ASSERT_TRUE(editor->isVisible());
    QTest::keyClick(editor, Qt::Key_1);
    EXPECT_EQ(cell(loads(), 1, 1), "1");
    QTest::keyClick(editor, Qt::Key_2);
    EXPECT_EQ(cell(loads(), 1, 1), "12");
    EXPECT_TRUE(document().modified());
}

TEST_F(CellEditorTest, TypingAfterAClickReplacesTheCellsText) {
    clickCell(grid, 1, 1);
    QTest::keyClicks(editor, "7");
    clickCell(grid, 1, 2);
    clickCell(grid, 1, 1);
    QTest::keyClicks(editor, "42");
    EXPECT_EQ(cell(loads(), 1, 1), "42") << "not 742";
}

TEST_F(CellEditorTest, ArrowsEnterHomeAndEndWalkTheCells) {
    clickCell(grid, 1, 1);
    QTest::keyClicks(editor, "3");
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClicks(editor, "0");
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClicks(editor, "-1000");
    EXPECT_EQ(cell(loads(), 1, 2), "0");
    EXPECT_EQ(cell(loads(), 1, 3), "-1000");

    QTest::keyClick(editor, Qt::Key_Right); // the last column: no move
    EXPECT_EQ(loads().col(), 3);
    QTest::keyClick(editor, Qt::Key_End);
    EXPECT_EQ(std::make_pair(loads().row(), loads().col()), std::make_pair(3, 3));
    QTest::keyClick(editor, Qt::Key_Return); // the last row: no move, text selected
    EXPECT_EQ(loads().row(), 3);
    EXPECT_TRUE(editor->hasSelectedText() || editor->text().isEmpty());
    QTest::keyClick(editor, Qt::Key_Home);
    EXPECT_EQ(std::make_pair(loads().row(), loads().col()), std::make_pair(1, 1));
    EXPECT_EQ(editor->text(), "3") << "the editor shows the new cell's text";
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(std::make_pair(loads().row(), loads().col()), std::make_pair(1, 1));
    EXPECT_EQ(editor->selectedText(), "3");
}

TEST_F(CellEditorTest, F2LetsLeftMoveTheCaret) {
    document().pointLoadTable.setTextMatrix(2, 2, "456");
    clickCell(grid, 2, 2);
    QTest::keyClick(editor, Qt::Key_F2);
    EXPECT_FALSE(document().cellNavigation);
    editor->setCursorPosition(3);
    QTest::keyClick(editor, Qt::Key_Left);
    EXPECT_EQ(loads().col(), 2);
    EXPECT_EQ(editor->cursorPosition(), 2);
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(loads().row(), 1);
    QTest::keyClick(editor, Qt::Key_Left);
    EXPECT_EQ(loads().col(), 1) << "after a move Left walks the cells again";
}

TEST_F(CellEditorTest, ClickingAnotherCellMovesTheEditorWithThatCellsText) {
    document().pointLoadTable.setTextMatrix(3, 3, "-500");
    clickCell(grid, 1, 1);
    QTest::keyClicks(editor, "7");
    clickCell(grid, 3, 3);
    EXPECT_EQ(editor->text(), "-500");
    EXPECT_EQ(cell(loads(), 1, 1), "7");
    EXPECT_EQ(cell(loads(), 3, 3), "-500");
    QRect cellRect = grid->visualRect(grid->gridModel()->indexOfCell(3, 3));
    EXPECT_EQ(editor->geometry().topLeft(), grid->viewport()->mapTo(force, cellRect.topLeft()));
}

TEST_F(CellEditorTest, ADisabledTableGetsNoEditor) {
    document().structureKind = StructureKind::Floor; // point loads are for trusses and frames
    force->hide();
    force->show();
    clickCell(grid, 1, 1);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(child<QLineEdit>(force, "Text3")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(force, "Text4")->isEnabled());
}

} // namespace
} // namespace kav::app::testing
