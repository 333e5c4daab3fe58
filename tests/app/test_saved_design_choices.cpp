// The engineer's design choices in the windows: the grade, "Grouping" and a section picked by
// hand in the member/section table are work to save, and come back when the project is opened.

#include "app_fixture.h"

#include "design/design_selection.h"
#include "model/project_design_choices.h"
#include "windows/frm_dud.h"
#include "windows/frm_input.h"
#include "windows/frm_sect.h"

#include "support/files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace kav::app::testing {
namespace {

const QString threeNodeTruss = QStringLiteral(KAV_SOURCE_DIR "/examples/three-node-truss.SDS");
const QString latticeTruss = QStringLiteral(KAV_SOURCE_DIR "/examples/lattice-truss.SDS");

class SavedDesignChoicesWindowTest : public AppTest {
protected:
    void SetUp() override {
        main = application.mainWindow();
        main->show();
    }

    void open(const QString& path) {
        prompts.fileNames.push_back(path);
        click(main, "Command2");
        ASSERT_EQ(QString::fromStdString(document().projectFile), path);
    }

    void save(const QString& path) {
        prompts.fileNames.push_back(path);
        click(main, "Command3");
        ASSERT_FALSE(document().modified());
    }

    /// A grade option of the section window clicked, and the window left with "OK".
    void chooseGrade(const char* option) {
        click(main, "Command8");
        FrmSect* sections = application.sectionWindow();
        QTest::mouseClick(child<QRadioButton>(sections, option), Qt::LeftButton);
        click(sections, "Command5");
    }

    bool titleSaysUnsaved() const { return main->windowTitle().endsWith(QStringLiteral(" *")); }

    FrmInput* main = nullptr;
};

TEST_F(SavedDesignChoicesWindowTest, GradeAndGroupingAreWorkToSaveAndComeBack) {
    open(threeNodeTruss);
    ASSERT_FALSE(titleSaysUnsaved());
    chooseGrade("Option8"); // "SM490"
    EXPECT_EQ(document().steelGrade, "SM490");
    EXPECT_TRUE(titleSaysUnsaved()) << "a new grade";

    kav::testing::ScratchFolder folder("app-saved-choices");
    const QString file = QString::fromStdString((folder / "graded.SDS").string());
    save(file);
    child<QCheckBox>(main, "Check5")->click(); // "Grouping"
    EXPECT_TRUE(titleSaysUnsaved()) << "a new tick";
    save(file);

    open(threeNodeTruss); // the example's own grade and tick
    EXPECT_EQ(document().steelGrade, "SS400 / SM400");
    EXPECT_FALSE(child<QCheckBox>(main, "Check5")->isChecked());
    open(file);
    EXPECT_EQ(document().steelGrade, "SM490");
    EXPECT_TRUE(child<QCheckBox>(main, "Check5")->isChecked());
    click(main, "Command8");
    EXPECT_TRUE(child<QRadioButton>(application.sectionWindow(), "Option8")->isChecked());
}

TEST_F(SavedDesignChoicesWindowTest, AHandPickSurvivesSaveAndReopen) {
    open(latticeTruss);
    FrmDUD* analysis = application.analysisWindow();
    click(main, "Command10"); // "4. Run"
    ASSERT_TRUE(eventually([&] { return analysisState(analysis) == QStringLiteral("Finish"); }));
    click(analysis, "Command1"); // "Design"
    click(analysis, "Command2"); // "Back"
    kav::testing::ScratchFolder folder("app-hand-pick");
    const QString file = QString::fromStdString((folder / "picked.SDS").string());
    save(file);

    auto* grid = child<GridView>(main, "MSFlexGrid1");
    const QPoint centre = grid->visualRect(grid->gridModel()->indexOfCell(2, 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    auto* chooser = child<QComboBox>(main, "Combo1");
    ASSERT_TRUE(chooser->isVisible());
    ASSERT_GT(chooser->count(), 1);
    const int heaviest = chooser->count() - 1;
    chooser->setCurrentIndex(heaviest);
    emit chooser->activated(heaviest);
    const std::string picked = PassingCandidates(application.designState().designMatrix, 2).back();
    ASSERT_EQ(cell(document().memberSectionTable, 2, 1), picked);
    EXPECT_TRUE(titleSaysUnsaved()) << "a pick by hand";
    const std::string designed = cell(document().memberSectionTable, 1, 1);
    save(file);

    click(main, "Command1"); // a new project empties the table
    ASSERT_EQ(cell(document().memberSectionTable, 2, 1), "");
    open(file);
    EXPECT_EQ(cell(document().memberSectionTable, 1, 1), designed);
    EXPECT_EQ(cell(document().memberSectionTable, 2, 1), picked);
    EXPECT_EQ(grid->model()->data(grid->gridModel()->indexOfCell(2, 1)).toString(),
              QString::fromStdString(picked));
    EXPECT_EQ(child<QLabel>(main, "Label3")->text(),
              QString::fromUtf8(project_file::restoredSectionsHint.data(),
                                project_file::restoredSectionsHint.size()));
    EXPECT_FALSE(titleSaysUnsaved());

    // They are the project's record, not a design of the model: nothing to report yet.
    click(main, "Command12"); // "5. Report"
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(child<QLabel>(main, "Label3")->text().contains(QStringLiteral("4. Run")));
}

} // namespace
} // namespace kav::app::testing
