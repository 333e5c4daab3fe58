/*
 * Drives the main input window through the shared app fixture. Each test clicks buttons by object
 * name, answers dialogs through the scripted prompts, and checks the document, the window title,
 * labels and the recorded messages. Most tests first open the three-node truss example with
 * openExample, which queues the file name before it clicks the open button. The prompts record
 * every message, save question and proposed save file in order, so the assertions count them and
 * compare their texts. The later groups check the picture's zoom, pan and fit, and how the
 * window's layout grows when it is resized.
 */
#include "app_fixture.h"

#include "model/project_file.h"
#include "model/table_layouts.h"
#include "painting/model_picture.h"
#include "windows/frm_about.h"
#include "windows/frm_force.h"
#include "windows/frm_input.h"
#include "windows/frm_logo.h"
#include "windows/frm_project.h"
#include "windows/generators/frm_advisor.h"
#include "workflow/design_road.h"

#include "support/files.h"

#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QWheelEvent>

namespace kav::app::testing {
namespace {

// Built from KAV_SOURCE_DIR at compile time, so the tests read the checked-in example. The save
// test compares its written bytes against this file.
const QString example = QStringLiteral(KAV_SOURCE_DIR "/examples/three-node-truss.SDS");

// Fixture for every test below except StartUp. It shows the application's main window before each
// test and keeps a pointer to it.
class MainWindowTest : public AppTest {
protected:
    void SetUp() override {
        main = application.mainWindow();
        main->show();
    }

    // The file name is queued before the click because the open command takes its path from the
    // prompts' next file name.
    void openExample() {
        prompts.fileNames.push_back(example);
        click(main, "Command2");
    }

    // Collects the texts in the order they were shown and checks along the way that every message
    // has the title KAV. Comparing the whole list then checks both the texts and their order.
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& message : prompts.messages) {
            EXPECT_EQ(message.title, "KAV");
            texts << message.text;
        }
        return texts;
    }

    FrmInput* main = nullptr;
};

// On an empty document, Run reports that the input is incomplete. Once the counts are typed, node
// coordinates are the next gap, so the two messages arrive in that order.
TEST_F(MainWindowTest, RunReportsMissingGeometryInOrder) {
    click(main, "Command10");
    // Counts alone, with no node table filled in, make the coordinates the next missing part.
    document().nodeCount = "3";
    document().memberCount = "3";
    document().supportCount = "2";
    click(main, "Command10");
    EXPECT_EQ(messageTexts(),
              QStringList({"Input Data Not Complete!", "Node Coordinate Data Not Complete!"}));

    // Opening the complete example fills the geometry. The message list is then cleared so that
    // the next expectation counts only the Run below.
    openExample();
    prompts.messages.clear();
    // Blanking two cells of member row 2 makes that member incomplete while the nodes stay
    // complete.
    document().memberTable.setTextMatrix(2, 3, "");
    document().memberTable.setTextMatrix(2, 6, "");
    click(main, "Command10");
    EXPECT_EQ(messageTexts(), QStringList({"Member Indicated Data Not Complete!"}));

    // Restoring one cell and laying out the chosen-section table again leaves the sections as the
    // gap. Run then stops silently, so the count stays at the one message from before.
    document().memberTable.setTextMatrix(2, 3, "3");
    ApplyLayout(document().chosenSectionTable, layouts::chosenSections, 1, 5, 1, 0);
    click(main, "Command10");
    EXPECT_EQ(prompts.messages.size(), 1u) << "no chosen section: Run stops without a message";
}

// Report does nothing before a design exists. After runDesignRoad, a member row marked O/S makes
// Report refuse with a message.
TEST_F(MainWindowTest, ReportRefusesWhileAMemberIsOverStressed) {
    openExample();
    click(main, "Command12");
    EXPECT_TRUE(prompts.messages.empty()) << "no design yet: nothing happens";
    // The design road writes kav.dat and kav.out into this scratch folder.
    kav::testing::ScratchFolder folder("app-over-stressed");
    fea::SilentProgress progress;
    runDesignRoad(document(), application.designState(), {folder / "kav.dat", folder / "kav.out"},
                  progress, application.designReport());
    // Writing O/S straight into the section table marks a member as over-stressed without needing
    // a load that overstresses it.
    document().memberSectionTable.setTextMatrix(2, 1, "O/S");
    click(main, "Command12");
    EXPECT_EQ(messageTexts(), QStringList({"Some Members Not Pass the Design Criterion"}));
}

// Round trip: the example, opened and saved under another name, must give a byte-identical file,
// and saving clears the modified flag.
TEST_F(MainWindowTest, OpenThenSaveGivesTheSameFile) {
    kav::testing::ScratchFolder folder("app-save");
    openExample();
    EXPECT_EQ(document().nodeCount, "3");
    // The third data row's first cell holds its number, 3, which shows the section table was
    // filled from the file.
    EXPECT_EQ(cell(document().memberSectionTable, 3, 0), "3");
    prompts.fileNames.push_back(QString::fromStdString((folder / "copy.SDS").string()));
    click(main, "Command3");
    EXPECT_EQ(kav::testing::readBytes(folder / "copy.SDS"),
              kav::testing::readBytes(example.toStdString()));
    EXPECT_FALSE(document().modified());
}

TEST_F(MainWindowTest, TheTitleNamesTheProjectAndMarksUnsavedWorkSaveProposesItsFile) {
    // The caption ends in a space, so after opening a file, " - " follows it and the title shows
    // two spaces before the dash.
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Kav Building design software "));
    openExample();
    EXPECT_EQ(main->windowTitle(),
              QStringLiteral("Kav Building design software  - three-node-truss.SDS"));
    click(main, "Command13"); // "Project Description"
    // Typing into the project window's title field is enough to mark the document modified and add
    // " *".
    typeInto(application.projectWindow(), "Text2", QStringLiteral("Roof of hall B"));
    EXPECT_TRUE(main->windowTitle().endsWith(QStringLiteral(" *")));

    kav::testing::ScratchFolder folder("app-title");
    prompts.fileNames.push_back(QString::fromStdString((folder / "renamed.SDS").string()));
    // saveProject is called directly rather than through a button, so its return value can be
    // asserted. It proposes the opened file's path even though the answer is a new name.
    ASSERT_TRUE(application.saveProject(main));
    ASSERT_EQ(prompts.proposedSaveFiles.size(), 1u);
    EXPECT_EQ(prompts.proposedSaveFiles[0], example) << "the opened file's name and folder";
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Kav Building design software  - renamed.SDS"));
}

// Export proposes the project's path with a .dxf extension. It writes a DXF whose header holds
// AC1015 and which has entities on the section's layer and on the fixed drawing layers. A failed
// write is reported as a message.
TEST_F(MainWindowTest, ExportDxfWritesTheDrawingToTheFileChosen) {
    kav::testing::ScratchFolder folder("app-export-dxf");
    openExample();
    // The section as a design of this model chose it: sections of an earlier model are refused.
    document().memberSectionTable.setTextMatrix(1, 1, "L-50X50X3.06(kg/m)");
    document().sectionsChosen();

    click(main, "cmdExportDxf"); // the dialog cancelled: nothing is written
    // Even the cancelled dialog was offered once, so the proposed name can be checked although no
    // answer was queued.
    ASSERT_EQ(prompts.proposedSaveFiles.size(), 1u);
    EXPECT_EQ(prompts.proposedSaveFiles[0],
              QStringLiteral(KAV_SOURCE_DIR "/examples/three-node-truss.dxf"))
        << "the project's name and folder";

    const auto path = folder / "truss.dxf";
    prompts.fileNames.push_back(QString::fromStdString(path.string()));
    click(main, "cmdExportDxf");
    const std::string bytes = kav::testing::readBytes(path);
    // The newline on each side makes AC1015 match a whole value line, not part of one.
    EXPECT_NE(bytes.find("\nAC1015\n"), std::string::npos);
    // The section's "/" is expected as "_" in its layer name.
    for (const char* layer :
         {"L-50X50X3.06(kg_m)", "MEMBERS", "NODE NUMBERS", "MEMBER NUMBERS", "SUPPORTS", "LOADS"}) {
        // In DXF, group code 8 comes before a layer name. Finding "  8" with the name on the next
        // line shows that some entity sits on that layer.
        EXPECT_NE(bytes.find("\n  8\n" + std::string(layer) + "\n"), std::string::npos)
            << "an entity on " << layer;
    }
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(child<QLabel>(main, "Label3")->text(),
              "Drawing saved as " + QString::fromStdString(path.string()));

    // A path in a folder that does not exist makes the write fail, and the failure is reported as
    // a message.
    prompts.fileNames.push_back(QString::fromStdString((folder / "no/folder.dxf").string()));
    click(main, "cmdExportDxf");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.startsWith("cannot write the drawing"))
        << prompts.messages[0].text.toStdString();
}

// A failed open reports the bad path and leaves the example loaded, as the node count of 3 shows.
TEST_F(MainWindowTest, AFileThatCannotBeOpenedIsReportedAndChangesNothing) {
    openExample();
    prompts.fileNames.push_back(QStringLiteral("/no/such/project.SDS"));
    click(main, "Command2");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains("/no/such/project.SDS"));
    EXPECT_EQ(document().nodeCount, "3");
}

// New asks before it discards changes. Cancel keeps everything. Discard clears the model data but
// keeps the structure kind and the floor loads, restores the default description, unticks Check1
// and leaves the section table's row numbers.
TEST_F(MainWindowTest, NewProjectKeepsKindAndFloorLoadsAndAsksBeforeLosingWork) {
    openExample();
    // The floor load set here checks that New carries it over.
    document().floorLoadCount = "1";
    document().floorLoadTable.setTextMatrix(1, 1, "5");
    child<QCheckBox>(main, "Check1")->click();
    // Marking typed text as changed makes the document modified, and that is what makes New ask.
    document().changed(DocumentPart::TypedText);
    prompts.saveAnswer = SaveChoice::Cancel;
    click(main, "Command1");
    EXPECT_EQ(prompts.saveQuestions, 1);
    EXPECT_EQ(document().nodeCount, "3") << "cancelled";

    prompts.saveAnswer = SaveChoice::Discard;
    click(main, "Command1");
    EXPECT_EQ(document().nodeCount, "");
    EXPECT_EQ(document().structureKind, StructureKind::Truss);
    EXPECT_EQ(cell(document().floorLoadTable, 1, 1), "5");
    EXPECT_EQ(document().description.project, "KAV Design Kit");
    EXPECT_FALSE(child<QCheckBox>(main, "Check1")->isChecked());
    EXPECT_EQ(cell(document().memberSectionTable, 1, 0), "1") << "only data cells are cleared";
}

// Closing an unmodified document asks nothing. After a change, Exit answered with Cancel asks once
// and leaves the window shown.
TEST_F(MainWindowTest, ExitAsksOnlyWhenThereIsUnsavedWork) {
    main->close();
    EXPECT_EQ(prompts.saveQuestions, 0);
    // Shown again because the close above hid it.
    main->show();
    document().changed(DocumentPart::TypedText);
    prompts.saveAnswer = SaveChoice::Cancel;
    click(main, "Command7");
    EXPECT_EQ(prompts.saveQuestions, 1);
    EXPECT_TRUE(main->isVisible());
}

// OK in the force window ticks the loading check only when the point-load table is complete. The
// table still has 49 data rows after Text3 is emptied, yet OK leaves the check unticked.
TEST_F(MainWindowTest, ForceWindowOkTicksLoadWhenTheTableIsComplete) {
    openExample();
    click(main, "Command9"); // "2. Loading" of a truss
    FrmForce* force = application.forceWindow();
    EXPECT_TRUE(force->isVisible());
    EXPECT_EQ(child<QLineEdit>(force, "Text3")->text(), "1");
    // The field rejects 0 and ends up empty, which leaves the load table incomplete.
    typeInto(force, "Text3", "0");
    EXPECT_EQ(child<QLineEdit>(force, "Text3")->text(), "");
    EXPECT_EQ(document().pointLoadTable.dataRows(), 49);
    click(force, "Command1");
    EXPECT_FALSE(child<QCheckBox>(main, "Check3")->isChecked()) << "an incomplete table";

    click(main, "Command9");
    typeInto(force, "Text3", "1");
    click(force, "Command1");
    EXPECT_TRUE(child<QCheckBox>(main, "Check3")->isChecked());
}

// Runs the start-up window once per choice. Option1, the default, leads to the advisor and Option2
// leads to the main window; either way the start-up window is deleted.
TEST(StartUp, TheStartUpWindowLeadsToTheAdvisorOrTheMainWindow) {
    for (const bool usingAdvisor : {true, false}) {
        // A fresh application each round, so the second start does not see the first round's
        // windows.
        ScriptedPrompts prompts;
        KavApplication application(prompts);
        application.start();
        FrmLogo* logo = application.startupWindow();
        ASSERT_TRUE(logo->isVisible());
        EXPECT_TRUE(logo->findChild<QRadioButton*>("Option1")->isChecked()) << "Using Advisor";
        if (!usingAdvisor) {
            logo->findChild<QRadioButton*>("Option2")->setChecked(true); // "Go to Program"
        }
        // The QPointer becomes null when the logo is deleted. The check below polls with
        // eventually rather than testing once right after the click.
        QPointer<FrmLogo> closing(logo);
        QTest::mouseClick(logo->findChild<QAbstractButton*>("Command1"), Qt::LeftButton);
        QWidget* next = usingAdvisor ? static_cast<QWidget*>(application.advisorWindow())
                                     : application.mainWindow();
        EXPECT_TRUE(next->isVisible()) << next->objectName().toStdString();
        EXPECT_TRUE(eventually([&closing] { return closing.isNull(); }))
            << "the start-up window goes";
    }
}

// Starting with a path opens it straight into the main window, and a file opened this way counts
// as unmodified.
TEST_F(MainWindowTest, AProjectNamedOnTheCommandLineOpensInTheMainWindow) {
    // A second application built on the fixture's prompts, started without the start-up window.
    KavApplication direct(prompts);
    direct.start(example);
    EXPECT_TRUE(direct.mainWindow()->isVisible());
    EXPECT_EQ(direct.document().nodeCount, "3");
    EXPECT_FALSE(direct.document().modified());
}

// Edits to the project description reach the document when the window is closed by its frame.
// About hides the main window until its own OK brings it back.
TEST_F(MainWindowTest, DescriptionAndAbout) {
    click(main, "Command13");
    FrmProject* project = application.projectWindow();
    EXPECT_TRUE(project->isVisible());
    EXPECT_EQ(child<QLineEdit>(project, "Text2")->text(), "Unknown Title");
    // keyClicks types after the default title, giving "Unknown Title roof".
    QTest::keyClicks(child<QLineEdit>(project, "Text2"), " roof");
    project->close(); // closing by the frame keeps the texts
    EXPECT_EQ(document().description.title, "Unknown Title roof");
    EXPECT_TRUE(main->isVisible());

    click(main, "Command6");
    EXPECT_FALSE(main->isVisible());
    click(application.aboutWindow(), "Command1");
    EXPECT_TRUE(main->isVisible());
}

} // namespace
} // namespace kav::app::testing

namespace kav::app::testing {
namespace {

// The wheel's angle delta of 240 is two notches of 120. Each notch shrinks the shown width by
// 1.25, so the width becomes whole / 1.25² = whole / 1.5625. Dragging 40 pixels right lowers the
// region's left edge, and a double click fits the whole model again.
TEST_F(MainWindowTest, ThePictureZoomsAboutTheCursorPansAndFits) {
    openExample();
    auto* picture = child<ModelPicture>(main, "Picture1");
    const ViewRegion whole = picture->shownRegion();
    const QPointF cursor(picture->width() / 4.0, picture->height() / 2.0);
    QWheelEvent wheel(cursor, picture->mapToGlobal(cursor), {}, QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(picture, &wheel);
    const ViewRegion closer = picture->shownRegion();
    EXPECT_NEAR(closer.width(), whole.width() / 1.5625, 1e-9) << "two notches of 1.25";

    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(100, 100));
    // Sent as a QMouseEvent so that the move reports the left button as held.
    QMouseEvent drag(QEvent::MouseMove, QPointF(140, 100), picture->mapToGlobal(QPointF(140, 100)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &drag);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(140, 100));
    EXPECT_LT(picture->shownRegion().left, closer.left) << "dragging right shows what is left";

    QTest::mouseDClick(picture, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_DOUBLE_EQ(picture->shownRegion().width(), whole.width()) << "a double click fits";
}

} // namespace
} // namespace kav::app::testing

namespace kav::app::testing {
namespace {

// The laid-out size is the window's minimum. Growing it by 200 × 100 gives the picture all the
// extra width and height at the same top-left corner, gives the section grid the extra height, and
// moves the credit label down by 100.
TEST_F(MainWindowTest, AWindowOpensAtItsSizeAndGrowsWithThePictureAndTables) {
    auto* picture = child<QWidget>(main, "Picture1");
    auto* sections = child<QWidget>(main, "MSFlexGrid1");
    auto* credit = child<QWidget>(main, "Label1");
    const QSize opened = main->size();
    const QRect pictureBefore = picture->geometry();
    const int sectionsBefore = sections->height();
    const int creditBefore = credit->y();
    EXPECT_EQ(main->minimumSize(), opened) << "never smaller than laid out";

    main->resize(opened + QSize(200, 100));
    EXPECT_EQ(picture->width(), pictureBefore.width() + 200);
    EXPECT_EQ(picture->height(), pictureBefore.height() + 100);
    EXPECT_EQ(picture->pos(), pictureBefore.topLeft());
    EXPECT_EQ(sections->height(), sectionsBefore + 100);
    EXPECT_EQ(credit->y(), creditBefore + 100) << "the credit line stays at the bottom";
}

} // namespace
} // namespace kav::app::testing
