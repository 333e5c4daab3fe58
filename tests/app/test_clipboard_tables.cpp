// Copy and paste between the tables and a spreadsheet: Ctrl+C copies the selected cells as
// tab-separated text, Ctrl+V fills an editable table from its current cell on.

#include "app_fixture.h"

#include "windows/frm_input.h"
#include "windows/frm_node.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kav::app::testing {
namespace {

/// The geometry window of three typed nodes, two members and two supports still empty.
class ClipboardTablesTest : public AppTest {
protected:
    void SetUp() override {
        document().nodeCount = "3";
        document().memberCount = "2";
        document().supportCount = "2";
        main = application.mainWindow();
        geometry = openGeometryWindow();
        nodes = child<GridView>(geometry, "MSFlexGrid1");
        supports = child<GridView>(geometry, "MSFlexGrid3");
        const char* typed[3][3] = {{"1", "0", "0"}, {"2", "5", "0.5"}, {"3", "10", ""}};
        for (int row = 1; row <= 3; ++row) {
            for (int col = 1; col <= 3; ++col) {
                document().nodeTable.setTextMatrix(row, col, typed[row - 1][col - 1]);
            }
        }
        application.model(document().nodeTable)->refresh();
        document().markUnmodified();
        QGuiApplication::clipboard()->clear();
    }

    /// A click on one cell, a Shift click on another: the block between them is selected.
    void selectBlock(GridView* grid, int fromRow, int fromCol, int toRow, int toCol) {
        clickCell(grid, fromRow, fromCol);
        const QModelIndex to = grid->gridModel()->indexOfCell(toRow, toCol);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          grid->visualRect(to).center());
    }

    QString clipboard() { return QGuiApplication::clipboard()->text(); }

    FrmInput* main = nullptr;
    QWidget* geometry = nullptr;
    GridView* nodes = nullptr;
    GridView* supports = nullptr;
};

TEST_F(ClipboardTablesTest, CtrlCCopiesTheSelectedBlockForASpreadsheet) {
    selectBlock(nodes, 1, 2, 3, 3);
    auto* editor = child<QLineEdit>(geometry, "Text4");
    ASSERT_TRUE(editor->isVisible()) << "the click opened the cell editor";
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), QStringLiteral("0\t0\n5\t0.5\n10\t"));

    clickCell(nodes, 2, 1); // one cell: its text
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), QStringLiteral("2"));

    QTest::keyClick(editor, Qt::Key_Down, Qt::ShiftModifier); // Shift and the arrows stretch it
    QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), QStringLiteral("2\t5\n3\t10"));
    QTest::keyClick(editor, Qt::Key_Up); // a move without Shift: one cell again
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), QStringLiteral("5"));
    EXPECT_FALSE(document().modified());
}

TEST_F(ClipboardTablesTest, CtrlVFillsTheCellsFromTheCurrentOneAsTyped) {
    selectBlock(nodes, 1, 1, 3, 3);
    QTest::keyClick(child<QLineEdit>(geometry, "Text4"), Qt::Key_C, Qt::ControlModifier);
    int typedNotices = 0;
    QObject::connect(&application.documentSignals(), &DocumentSignals::changed, geometry,
                     [&typedNotices](DocumentPart part) {
                         typedNotices += part == DocumentPart::TypedText ? 1 : 0;
                     });

    // Three rows of node, X, Y into the two supports from the second column on: what does not
    // fit is left out.
    clickCell(supports, 1, 2);
    auto* editor = child<QLineEdit>(geometry, "Text6");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    const GridTable& table = document().supportTable;
    const auto row = [&table](int tableRow) {
        return std::vector<std::string>{
            table.textMatrix(tableRow, 1), table.textMatrix(tableRow, 2),
            table.textMatrix(tableRow, 3), table.textMatrix(tableRow, 4)};
    };
    EXPECT_EQ(row(1), (std::vector<std::string>{"", "1", "0", "0"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"", "2", "5", "0.5"}));
    EXPECT_EQ(table.rows(), 3);
    EXPECT_EQ(table.cols(), 5);
    EXPECT_TRUE(document().modified());
    EXPECT_EQ(typedNotices, 1);
    EXPECT_EQ(supports->gridModel()->index(1, 2).data().toString(), QStringLiteral("5"))
        << "the view shows the pasted cells";
    EXPECT_EQ(editor->text(), QStringLiteral("1")) << "the editor shows its cell's new text";
    EXPECT_EQ(supports->selectionModel()->selectedIndexes().size(), 6) << "the pasted block";

    // A spreadsheet's copy: CR LF line ends and one after the last row.
    QGuiApplication::clipboard()->setText(QStringLiteral("4\t1\r\n6\t0\r\n"));
    clickCell(supports, 1, 1);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(row(1), (std::vector<std::string>{"4", "1", "0", "0"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"6", "0", "5", "0.5"}));
}

TEST_F(ClipboardTablesTest, OneCopiedCellIsTypedIntoTheCell) {
    QGuiApplication::clipboard()->setText(QStringLiteral("42\n"));
    clickCell(nodes, 2, 3);
    auto* editor = child<QLineEdit>(geometry, "Text4");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cell(document().nodeTable, 2, 3), "42") << "it replaces the selected text";
    EXPECT_EQ(editor->text(), QStringLiteral("42"));
    EXPECT_EQ(cell(document().nodeTable, 3, 3), "");
}

TEST_F(ClipboardTablesTest, AReadOnlyTableCopiesButTakesNoPaste) {
    click(geometry, "Command2"); // "OK"
    document().memberSectionTable.setTextMatrix(1, 1, "H-100X100X6/8");
    auto* sections = child<GridView>(main, "MSFlexGrid1");
    application.model(document().memberSectionTable)->refresh();
    ASSERT_FALSE(sections->isEditable());
    clickCell(sections, 1, 1);
    QTest::keyClick(sections, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), QStringLiteral("H-100X100X6/8"));

    QGuiApplication::clipboard()->setText(QStringLiteral("I-150X75X5/7\nI-150X75X5/7"));
    QTest::keyClick(sections, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cell(document().memberSectionTable, 1, 1), "H-100X100X6/8");
    EXPECT_EQ(cell(document().memberSectionTable, 2, 1), "");
    EXPECT_FALSE(document().modified());
}

} // namespace
} // namespace kav::app::testing
