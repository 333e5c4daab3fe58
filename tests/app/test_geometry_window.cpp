#include "app_fixture.h"

#include "windows/frm_input.h"
#include "windows/frm_node.h"

#include <QLabel>
#include <QRadioButton>

namespace kav::app::testing {
namespace {

class GeometryWindowTest : public AppTest {
protected:
    void SetUp() override {
        main = application.mainWindow();
        geometry = openGeometryWindow();
    }

    void unlock() { QTest::mouseClick(child<QLabel>(geometry, "Image1"), Qt::LeftButton); }

    bool enabled(const char* name) { return child<QWidget>(geometry, name)->isEnabled(); }

    FrmInput* main = nullptr;
    FrmNode* geometry = nullptr;
};

TEST_F(GeometryWindowTest, FirstShowingSelectsTrussAndIsLocked) {
    EXPECT_TRUE(geometry->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(child<QRadioButton>(geometry, "Option1")->isChecked());
    EXPECT_EQ(document().structureKind, StructureKind::Truss);
    for (const char* name : {"Command1", "Command7", "Command11"}) {
        EXPECT_TRUE(enabled(name)) << name;
    }
    for (const char* name : {"Command5", "Command4", "Command6", "Text1", "Text2", "Text3"}) {
        EXPECT_FALSE(enabled(name)) << name;
    }
    EXPECT_TRUE(enabled("MSFlexGrid1")) << "tables stay enabled until the user locks them";
    EXPECT_TRUE(child<QLabel>(geometry, "Image1")->isVisible());
}

TEST_F(GeometryWindowTest, KindsSwitchGeneratorsLoadsAndFloorViews) {
    QTest::mouseClick(child<QRadioButton>(geometry, "Option3"), Qt::LeftButton); // Frame
    EXPECT_TRUE(enabled("Command5"));
    EXPECT_FALSE(enabled("Command1"));
    QTest::mouseClick(child<QRadioButton>(geometry, "Option2"), Qt::LeftButton); // Floor
    EXPECT_EQ(document().structureKind, StructureKind::Floor);
    EXPECT_TRUE(enabled("Command4"));
    EXPECT_FALSE(enabled("Command5"));
    click(geometry, "Command3"); // Cancel
    EXPECT_TRUE(child<QWidget>(main, "Command11")->isVisible()) << "3D shown for floors";
    EXPECT_TRUE(child<QWidget>(main, "Command15")->isVisible());
    click(main, "Command11"); // 3D
    EXPECT_FALSE(child<QWidget>(main, "Check1")->isEnabled());
    click(main, "Command15"); // 2D
    EXPECT_TRUE(child<QWidget>(main, "Check1")->isEnabled());
}

TEST_F(GeometryWindowTest, TypingCountsAndTablesThenOkFillsTheMemberColumn) {
    unlock();
    EXPECT_TRUE(enabled("Text1"));
    typeInto(geometry, "Text1", "4");
    typeInto(geometry, "Text2", "3");
    typeInto(geometry, "Text3", "2");
    EXPECT_EQ(document().nodeTable.dataRows(), 4);
    auto* members = child<GridView>(geometry, "MSFlexGrid2");
    auto* editor = child<QLineEdit>(geometry, "Text5");
    clickCell(members, 1, 1);
    for (const char* element : {"11", "12", "13"}) {
        QTest::keyClicks(editor, element);
        QTest::keyClick(editor, Qt::Key_Down);
    }
    typeInto(geometry, "Text1", "6");
    EXPECT_EQ(document().nodeTable.dataRows(), 6);
    typeInto(geometry, "Text1", "2");
    EXPECT_EQ(document().nodeTable.dataRows(), 2);

    click(geometry, "Command2"); // OK
    EXPECT_TRUE(main->isVisible());
    const GridTable& sections = document().memberSectionTable;
    ASSERT_EQ(sections.dataRows(), 3);
    EXPECT_EQ(cell(sections, 3, 0), "13");
    EXPECT_EQ(cell(sections, 3, 1), "");
}

TEST_F(GeometryWindowTest, LockingDisablesTablesButTheSampleFloorStillLoads) {
    unlock();
    QTest::mouseClick(child<QLabel>(geometry, "Image2"), Qt::LeftButton); // lock
    EXPECT_FALSE(enabled("MSFlexGrid1"));
    auto* grid = child<GridView>(geometry, "MSFlexGrid1");
    clickCell(grid, 1, 1);
    EXPECT_FALSE(child<QLineEdit>(geometry, "Text4")->isVisible());

    QTest::mouseDClick(child<QLabel>(geometry, "Label1"), Qt::LeftButton);
    EXPECT_EQ(document().structureKind, StructureKind::Floor);
    EXPECT_TRUE(child<QRadioButton>(geometry, "Option2")->isChecked());
    EXPECT_EQ(child<QLineEdit>(geometry, "Text2")->text(), "17");
    EXPECT_EQ(cell(document().memberTable, 17, 3), "12");
}

TEST_F(GeometryWindowTest, CancelAndClosingByTheFrameKeepWhatWasTyped) {
    unlock();
    typeInto(geometry, "Text1", "3");
    clickCell(child<GridView>(geometry, "MSFlexGrid1"), 2, 2);
    QTest::keyClicks(child<QLineEdit>(geometry, "Text4"), "4.5");
    geometry->close();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(geometry->isVisible());
    click(main, "Command5");
    EXPECT_EQ(child<QLineEdit>(geometry, "Text1")->text(), "3");
    EXPECT_EQ(cell(document().nodeTable, 2, 2), "4.5");
    click(geometry, "Command3");
    EXPECT_EQ(cell(document().nodeTable, 2, 2), "4.5");
}

} // namespace
} // namespace kav::app::testing
