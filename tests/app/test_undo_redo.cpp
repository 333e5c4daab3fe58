// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y: one history for every window, the cell editor's own typing
// first.

#include "app_fixture.h"

#include "windows/frm_input.h"
#include "windows/frm_node.h"
#include "windows/frm_project.h"

#include <QAction>

namespace kav::app::testing {
namespace {

/// The geometry window on three nodes, unlocked, with the main window shown beside it.
class UndoRedoTest : public AppTest {
protected:
    void SetUp() override {
        main = application.mainWindow();
        geometry = openGeometryWindow();
        QTest::mouseClick(child<QLabel>(geometry, "Image1"), Qt::LeftButton); // the padlock
        typeInto(geometry, "Text1", "3");
        nodes = child<GridView>(geometry, "MSFlexGrid1");
        editor = child<QLineEdit>(geometry, "Text4");
    }

    /// Makes the window the active one, as a click on it would.
    static void activate(QWidget* window) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    /// The text the geometry window's node table shows in a cell.
    QString shownNode(int row, int col) {
        return nodes->model()->data(nodes->gridModel()->indexOfCell(row, col)).toString();
    }

    FrmInput* main = nullptr;
    FrmNode* geometry = nullptr;
    GridView* nodes = nullptr;
    QLineEdit* editor = nullptr;
};

TEST_F(UndoRedoTest, CtrlZInAnotherWindowUndoesTheTypingShownInTheFirst) {
    activate(geometry);
    clickCell(nodes, 2, 2);
    QTest::keyClicks(editor, "4.5");
    ASSERT_EQ(shownNode(2, 2), "4.5");

    activate(main);
    EXPECT_FALSE(editor->isVisible()) << "the editor closed as its window lost the focus";
    QTest::keyClick(main, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(document().nodeTable, 2, 2), "");
    EXPECT_EQ(shownNode(2, 2), "") << "the geometry window shows the cell restored";
    EXPECT_EQ(document().nodeCount, "3") << "one step: the typing into the cell";

    QTest::keyClick(main, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shownNode(2, 2), "4.5");
    QTest::keyClick(main, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(main, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(shownNode(2, 2), "4.5");

    QTest::keyClick(main, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(main, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document().nodeCount, "");
    EXPECT_EQ(child<QLineEdit>(geometry, "Text1")->text(), "") << "the count box too";
}

TEST_F(UndoRedoTest, WhileACellIsEditedItsEditorUndoesItsOwnTypingFirst) {
    activate(geometry);
    clickCell(nodes, 1, 2);
    QTest::keyClicks(editor, "12");
    ASSERT_TRUE(editor->isVisible());
    ASSERT_TRUE(document().canUndo());

    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(editor->text(), "12") << "the editor took back its typing";
    EXPECT_EQ(cell(document().nodeTable, 1, 2), editor->text().toStdString());
    EXPECT_FALSE(document().canRedo()) << "the document's history was left alone";
    EXPECT_EQ(document().nodeCount, "3");

    // Where the keys of the desktop leave Ctrl+Y to the program (X11's), the program's redo
    // gives it to the editor.
    application.redoAction()->trigger();
    EXPECT_EQ(editor->text(), "12");
    EXPECT_EQ(cell(document().nodeTable, 1, 2), "12");

    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "12");
    EXPECT_FALSE(document().canRedo());
}

// Once the editor has taken back all its typing, Ctrl+Z is the document's: the editor closes
// and the change before it is undone.
TEST_F(UndoRedoTest, CtrlZBeyondTheEditorsOwnTypingUndoesTheDocument) {
    activate(geometry);
    clickCell(nodes, 1, 2);
    QTest::keyClicks(editor, "7");
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(editor->isVisible()) << "the editor's own typing first";
    ASSERT_EQ(editor->text(), "");
    ASSERT_EQ(document().nodeCount, "3");

    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(document().nodeCount, "") << "the count typed before the cell";
    EXPECT_EQ(child<QLineEdit>(geometry, "Text1")->text(), "");
}

TEST_F(UndoRedoTest, AnOpenProjectWindowShowsTheDescriptionUndone) {
    click(geometry, "Command3"); // Cancel: back to the main window
    click(main, "Command13");    // "Project Description"
    FrmProject* project = application.projectWindow();
    ASSERT_TRUE(project->isVisible());
    typeInto(project, "Text2", "Shed");
    ASSERT_EQ(document().description.title, "Shed");

    activate(main);
    QTest::keyClick(main, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document().description.title, "Unknown Title");
    EXPECT_EQ(child<QLineEdit>(project, "Text2")->text(), "Unknown Title");
}

} // namespace
} // namespace kav::app::testing
