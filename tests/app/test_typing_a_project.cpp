// A user types the three-node example truss into the windows, loads and section included,
// saves it, and gets the shipped example file byte for byte; opening it shows the same model.
//
//            3
//           /\      1000 kg down at node 3
//          /  \    members 1, 2, 3
//         1----2    pinned at 1, roller at 2

#include "app_fixture.h"

#include "windows/frm_force.h"
#include "windows/frm_input.h"
#include "windows/frm_node.h"
#include "windows/frm_sect.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace kav::app::testing {
namespace {

class TypingAProject : public AppTest {
protected:
    /// Clicks the first data cell of a row and types the values, moving right between them.
    void typeRow(QWidget* window, const char* gridName, const char* editorName, int row,
                 std::initializer_list<const char*> values) {
        clickCell(child<GridView>(window, gridName), row, 1);
        auto* editor = child<QLineEdit>(window, editorName);
        bool first = true;
        for (const char* value : values) {
            if (!first) {
                QTest::keyClick(editor, Qt::Key_Right);
            }
            first = false;
            QTest::keyClicks(editor, QString::fromUtf8(value));
        }
    }
};

TEST_F(TypingAProject, TheTypedExampleSavesAsTheShippedFile) {
    FrmInput* main = application.mainWindow();
    FrmNode* geometry = openGeometryWindow();
    QTest::mouseClick(child<QLabel>(geometry, "Image1"), Qt::LeftButton); // unlock
    typeInto(geometry, "Text1", "3");
    typeInto(geometry, "Text2", "3");
    typeInto(geometry, "Text3", "2");
    typeRow(geometry, "MSFlexGrid1", "Text4", 1, {"1", "0.00", "0.00"});
    typeRow(geometry, "MSFlexGrid1", "Text4", 2, {"2", "4.00", "0.00"});
    typeRow(geometry, "MSFlexGrid1", "Text4", 3, {"3", "2.00", "1.50"});
    typeRow(geometry, "MSFlexGrid2", "Text5", 1, {"1", "1", "2", "", "", "1"});
    typeRow(geometry, "MSFlexGrid2", "Text5", 2, {"2", "1", "3", "", "", "2"});
    typeRow(geometry, "MSFlexGrid2", "Text5", 3, {"3", "3", "2", "", "", "2"});
    typeRow(geometry, "MSFlexGrid3", "Text6", 1, {"1", "1", "1", "0"});
    typeRow(geometry, "MSFlexGrid3", "Text6", 2, {"2", "0", "1", "0"});
    click(geometry, "Command2"); // OK

    click(main, "Command9"); // "2. Loading"
    FrmForce* force = application.forceWindow();
    typeInto(force, "Text3", "1");
    typeRow(force, "MSFlexGrid1", "Text1", 1, {"3", "0", "-1000"});
    click(force, "Command1");

    click(main, "Command8"); // "3. KAV Section"
    FrmSect* sections = application.sectionWindow();
    QTest::mouseClick(child<QRadioButton>(sections, "Option4"), Qt::LeftButton); // ANGLES
    auto* list = child<QListWidget>(sections, "List1");
    auto found = list->findItems(QStringLiteral("L-50X50X3.06(kg/m)"), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty());
    list->setCurrentItem(found.front());
    click(sections, "Command1"); // ">"
    click(sections, "Command5");

    prompts.fileNames.push_back(QString::fromStdString((runFiles / "typed.SDS").string()));
    click(main, "Command3"); // Save
    const std::string example =
        kav::testing::readBytes(kav::testing::sourcePath("examples/three-node-truss.SDS"));
    EXPECT_EQ(kav::testing::readBytes(runFiles / "typed.SDS"), example);

    click(main, "Command1"); // a new project, then open what was saved
    prompts.fileNames.push_back(QString::fromStdString((runFiles / "typed.SDS").string()));
    click(main, "Command2");
    EXPECT_EQ(cell(document().nodeTable, 3, 3), "1.50");
    EXPECT_EQ(cell(document().pointLoadTable, 1, 3), "-1000");
    EXPECT_EQ(cell(document().memberSectionTable, 3, 0), "3");
    click(main, "Command5");
    EXPECT_EQ(child<QLineEdit>(geometry, "Text2")->text(), "3");
}

} // namespace
} // namespace kav::app::testing
