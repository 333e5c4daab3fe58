// The main window after the model changed under a design: the member/section table is greyed
// and the status line says why, Export DXF refuses the sections, and a design makes them
// current again.

#include "app_fixture.h"

#include "cad/dxf_file.h"
#include "model/project_design_choices.h"
#include "shell/qt_text.h"
#include "windows/floor/frm_floor_load.h"
#include "windows/frm_dud.h"
#include "windows/frm_force.h"
#include "workflow/main_workflow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <filesystem>

namespace kav::app::testing {
namespace {

const QString floorExample = QStringLiteral(KAV_SOURCE_DIR "/examples/two-storey-floor.SDS");

class EarlierSectionsWindowTest : public AppTest {
protected:
    void SetUp() override {
        main = application.mainWindow();
        main->show();
        prompts.fileNames.push_back(floorExample);
        click(main, "Command2"); // "Open"
        ASSERT_EQ(document().structureKind, StructureKind::Floor);
    }

    /// "4. Run", "Design" and "Back" in the analysis window.
    void designRoad() {
        click(main, "Command10");
        QWidget* analysis = application.analysisWindow();
        ASSERT_TRUE(
            eventually([&] { return analysisState(analysis) == QStringLiteral("Finish"); }));
        click(analysis, "Command1"); // "Design"
        click(analysis, "Command2"); // "Back"
        ASSERT_TRUE(main->isVisible());
    }

    bool tableGreyed() {
        auto* table = child<QWidget>(main, "MSFlexGrid1");
        const QColor greyed =
            QApplication::palette(table).color(QPalette::Disabled, QPalette::Text);
        return table->palette().color(QPalette::Active, QPalette::Text) == greyed &&
               table->toolTip() == qtText(earlierSectionsHint);
    }

    QString statusLine() { return child<QLabel>(main, "Label3")->text(); }

    std::string section(int row) { return cell(document().memberSectionTable, row, 1); }

    FrmInput* main = nullptr;
};

TEST_F(EarlierSectionsWindowTest, ALoadChangedGreysTheSectionsUntilTheNextDesign) {
    designRoad();
    const std::string designed = section(1);
    ASSERT_FALSE(designed.empty());
    EXPECT_FALSE(tableGreyed());

    // Panel 1's dead load from 360 to 900, through the floor loading and force windows.
    click(main, "Command9"); // "2. Loading"
    QWidget* loading = application.floorLoadWindow();
    ASSERT_TRUE(loading->isVisible());
    clickCell(child<GridView>(loading, "MSFlexGrid1"), 1, 5); // "DL"
    QTest::keyClicks(child<QLineEdit>(loading, "Text3"), QStringLiteral("900"));
    ASSERT_EQ(cell(document().floorLoadTable, 1, 5), "900");
    click(loading, "Command1");                   // "Create Load"
    click(loading, "Command2");                   // "OK"
    click(application.forceWindow(), "Command1"); // "OK"
    ASSERT_TRUE(main->isVisible());

    EXPECT_EQ(section(1), designed) << "the engineer's sections stay in the table";
    EXPECT_TRUE(tableGreyed());
    EXPECT_EQ(statusLine(), qtText(earlierSectionsHint)) << "whatever Back said before";

    // Export DXF says to design again, before asking for a file.
    kav::testing::ScratchFolder folder("earlier-sections-dxf");
    const auto drawing = folder / "floor.dxf";
    const std::size_t asked = prompts.proposedSaveFiles.size();
    click(main, "cmdExportDxf");
    ASSERT_FALSE(prompts.messages.empty());
    EXPECT_EQ(prompts.messages.back().text, qtText(earlierSectionsDrawingMessage));
    EXPECT_EQ(prompts.proposedSaveFiles.size(), asked);

    designRoad();
    EXPECT_FALSE(tableGreyed());
    EXPECT_NE(statusLine(), qtText(earlierSectionsHint));
    prompts.fileNames.push_back(QString::fromStdString(drawing.string()));
    click(main, "cmdExportDxf");
    EXPECT_TRUE(std::filesystem::exists(drawing));
}

TEST_F(EarlierSectionsWindowTest, SectionsOpenedFromAFileAreGreyedAndSaveAsTheyWere) {
    designRoad();
    kav::testing::ScratchFolder folder("earlier-sections-save");
    const auto saved = folder / "floor.SDS";
    const auto again = folder / "again.SDS";
    prompts.fileNames.push_back(QString::fromStdString(saved.string()));
    click(main, "Command3"); // "Save"
    ASSERT_TRUE(std::filesystem::exists(saved));

    prompts.fileNames.push_back(QString::fromStdString(saved.string()));
    click(main, "Command2"); // "Open"
    EXPECT_TRUE(tableGreyed());
    EXPECT_EQ(statusLine(), qtText(project_file::restoredSectionsHint));
    prompts.fileNames.push_back(QString::fromStdString(again.string()));
    click(main, "Command3");
    EXPECT_EQ(kav::testing::readBytes(again), kav::testing::readBytes(saved));
}

} // namespace
} // namespace kav::app::testing
