// A floor designed through the windows from the wizard to the column report: bays, panels,
// beam loads, the analysis appending two levels to the floor database, the columns and back.

#include "app_fixture.h"

#include "windows/floor/frm_column_design.h"
#include "windows/floor/frm_floor_load.h"
#include "windows/floor/frm_wizard_floor.h"
#include "windows/frm_dud.h"
#include "windows/frm_force.h"
#include "windows/frm_input.h"
#include "windows/frm_node.h"
#include "windows/frm_sect.h"
#include "windows/report/frm_report.h"

#include <QPushButton>
#include <QRadioButton>

namespace kav::app::testing {
namespace {

class FloorWindowsTest : public AppTest {
protected:
    void SetUp() override {
        main = application.mainWindow();
        geometry = openGeometryWindow();
        QTest::mouseClick(child<QRadioButton>(geometry, "Option2"), Qt::LeftButton); // Floor
    }

    /// The wizard's floor: 2 bays of 4 m by 2 bays of 3 m, levels 1 to 2, in the run folder.
    void generateFloor() {
        click(geometry, "Command4"); // "Floor"
        wizard = application.floorWizardWindow();
        ASSERT_TRUE(wizard->isVisible());
        const char* boxes[][2] = {{"Text1", "8"}, {"Text2", "2"},          {"Text3", "6"},
                                  {"Text4", "2"}, {"Text5", "1"},          {"Text6", "2"},
                                  {"Text7", "3"}, {"Text8", "C:\\gui.FLO"}};
        for (const auto& [name, text] : boxes) {
            typeInto(wizard, name, QString::fromLatin1(text));
        }
        click(wizard, "Command1"); // "Create"
        EXPECT_EQ(cell(document().floorLengthTable, 2, 1), "4.00");
        click(wizard, "Command2"); // "Apply"
        ASSERT_TRUE(geometry->isVisible());
        EXPECT_EQ(document().nodeCount, "9");
        EXPECT_EQ(document().memberCount, "12");
        click(geometry, "Command2"); // "OK"
    }

    void chooseHSections() {
        click(main, "Command8");
        FrmSect* sections = application.sectionWindow();
        QTest::mouseClick(child<QRadioButton>(sections, "Option1"), Qt::LeftButton);
        click(sections, "Command3"); // ">>"
        click(sections, "Command5"); // "OK"
    }

    FrmInput* main = nullptr;
    FrmNode* geometry = nullptr;
    FrmWizardFloor* wizard = nullptr;
};

TEST_F(FloorWindowsTest, AFloorGoesFromTheWizardToTheColumnReport) {
    generateFloor();
    EXPECT_EQ(child<QLabel>(main, "Label2")->text(), QStringLiteral("Floor Level 1 To 2"));
    chooseHSections();

    click(main, "Command9"); // "2. Loading": the floor loading window
    FrmFloorLoad* loading = application.floorLoadWindow();
    ASSERT_TRUE(loading->isVisible());
    // The sample panels are a double click on "No. Floor Load".
    for (QLabel* label : loading->findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("No. Floor Load")) {
            QTest::mouseDClick(label, Qt::LeftButton);
        }
    }
    ASSERT_EQ(document().floorLoadCount, "3");
    click(loading, "Command1"); // "Create Load"
    click(loading, "Command2"); // "OK"
    FrmForce* forces = application.forceWindow();
    ASSERT_TRUE(forces->isVisible()) << "the beam loads go to the force window";
    EXPECT_FALSE(document().uniformLoadCount.empty());
    click(forces, "Command1"); // "OK"

    click(main, "Command10"); // "4. Run"
    FrmDUD* analysis = application.analysisWindow();
    ASSERT_TRUE(eventually([&] { return analysisState(analysis) == QStringLiteral("Finish"); }));
    click(analysis, "Command1");
    click(analysis, "Command2"); // "Back": levels 1 and 2 appended
    ASSERT_TRUE(std::filesystem::exists(runFiles / "gui.FLO"));

    click(main, "Command5");
    click(geometry, "Command4");
    click(wizard, "Command5"); // "Column Design"
    FrmColumnDesign* columns = application.columnDesignWindow();
    ASSERT_TRUE(columns->isVisible())
        << (prompts.messages.empty() ? std::string() : prompts.messages.back().text.toStdString());
    const GridTable& table = application.columnDesign().columnTable;
    EXPECT_EQ(table.rows(), 3) << "two levels";
    EXPECT_EQ(table.cols(), 10) << "nine columns";
    EXPECT_EQ(cell(table, 2, 0), "Floor 2");
    EXPECT_EQ(cell(table, 0, 9), "C9");

    click(columns, "Command3"); // "Report"
    FrmReport* report = application.reportWindow();
    ASSERT_TRUE(report->isVisible());
    const GridTable& results = application.designReport().designResultsTable;
    EXPECT_EQ(results.dataRows(), 18);
    bool named = false;
    for (int row = 1; row < results.rows(); ++row) {
        named = named || cell(results, row, 0) == "12-C03"; // level 2, node 3
    }
    EXPECT_TRUE(named);
    click(report, "Command3"); // "Back": to the column design
    ASSERT_TRUE(columns->isVisible());

    click(columns, "Command2"); // "Column Load"
    EXPECT_TRUE(cell(table, 1, 1).ends_with(" kg."));
    EXPECT_FALSE(child<QPushButton>(columns, "Command3")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(columns, "Command1")->isEnabled());
}

TEST_F(FloorWindowsTest, TheFloorLoadingWindowGrowsWithItsPlanAndTables) {
    generateFloor();
    click(main, "Command9"); // "2. Loading"
    FrmFloorLoad* loading = application.floorLoadWindow();
    ASSERT_TRUE(loading->isVisible());
    auto* plan = child<QWidget>(loading, "Picture1");
    auto* ok = child<QWidget>(loading, "Command2");
    const QRect planBefore = plan->geometry();
    const QPoint okBefore = ok->pos();

    loading->resize(loading->size() + QSize(300, 200));
    EXPECT_EQ(plan->size(), planBefore.size() + QSize(300, 200));
    EXPECT_EQ(plan->pos(), planBefore.topLeft()) << "the plan grows from where it stands";
    EXPECT_EQ(ok->pos(), okBefore + QPoint(300, 200)) << "the buttons keep to the corner";
}

TEST_F(FloorWindowsTest, ResetAsksBeforeItDeletesTheFloorDatabase) {
    generateFloor();
    kav::testing::writeBytes(runFiles / "gui.FLO", "[1]\r\n1 0 0 10\r\n");
    click(main, "Command5");
    click(geometry, "Command4");
    prompts.confirmAnswer = false;
    click(wizard, "Command4"); // "Reset", answered "No"
    EXPECT_TRUE(std::filesystem::exists(runFiles / "gui.FLO"));
    prompts.confirmAnswer = true;
    click(wizard, "Command4");
    EXPECT_FALSE(std::filesystem::exists(runFiles / "gui.FLO"));
}

/// The nine nodes of the wizard's floor on two levels, every load 1000 kg.
std::string nineNodeDatabase() {
    std::string bytes;
    for (int level = 1; level <= 2; ++level) {
        bytes += "[" + std::to_string(level) + "]\r\n";
        for (int node = 1; node <= 9; ++node) {
            bytes += std::to_string(node) + " 0 0 1000\r\n";
        }
    }
    return bytes;
}

TEST_F(FloorWindowsTest, ADatabaseOutsideTheRunFolderIsUsedOnceTheUserAcceptsIt) {
    generateFloor();
    chooseHSections();
    kav::testing::ScratchFolder elsewhere("app-floor-elsewhere");
    const std::filesystem::path outside = elsewhere / "job.FLO";
    kav::testing::writeBytes(outside, nineNodeDatabase());
    click(main, "Command5");
    click(geometry, "Command4");
    typeInto(wizard, "Text8", QString::fromStdString(outside.string()));

    prompts.confirmAnswer = false;
    click(wizard, "Command5"); // "Column Design", answered "No"
    FrmColumnDesign* columns = application.columnDesignWindow();
    EXPECT_FALSE(columns->isVisible());
    ASSERT_FALSE(prompts.messages.empty());
    EXPECT_EQ(prompts.messages.back().text.toStdString(),
              "The project names the floor database \"" + outside.string() +
                  "\", outside the run folder \"" + runFiles.path().string() + "\". Use it?");
    prompts.confirmAnswer = true;
    click(wizard, "Command5");
    ASSERT_TRUE(columns->isVisible());
    EXPECT_EQ(application.columnDesign().columnTable.cols(), 10);

    // Accepted once for the project: "Column Load" asks no more.
    const std::size_t asked = prompts.messages.size();
    click(columns, "Command2");
    EXPECT_EQ(prompts.messages.size(), asked);
    EXPECT_TRUE(cell(application.columnDesign().columnTable, 1, 1).ends_with(" kg."));
}

TEST_F(FloorWindowsTest, ADatabaseOfAnotherFloorIsAMessageNotAPartialDesign) {
    generateFloor();
    chooseHSections();
    kav::testing::writeBytes(runFiles / "gui.FLO", "[1]\r\n1 0 0 10\r\n2 0 0 10\r\n");
    click(main, "Command5");
    click(geometry, "Command4");
    click(wizard, "Command5"); // "Column Design"
    EXPECT_FALSE(application.columnDesignWindow()->isVisible());
    ASSERT_FALSE(prompts.messages.empty());
    EXPECT_EQ(prompts.messages.back().text.toStdString(),
              "The floor database does not fit the floor.\nThe floor database \"" +
                  (runFiles / "gui.FLO").string() +
                  "\": level [1] holds nodes 1 to 2, the floor has 9 nodes, a column at each");
}

} // namespace
} // namespace kav::app::testing
