// The generator windows driven as a user would: from the geometry window's buttons, typing the
// fields, "Apply" and back; the advisor from the start; the bracing of an analysed truss.

#include "app_fixture.h"

#include "generators/advisor.h"
#include "model/project_file.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"
#include "painting/model_picture.h"
#include "windows/floor/frm_wizard_floor.h"
#include "windows/frm_dud.h"
#include "windows/frm_input.h"
#include "windows/frm_node.h"
#include "windows/generators/frm_advisor.h"
#include "windows/generators/frm_bracing.h"
#include "windows/generators/frm_generator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace kav::app::testing {
namespace {

class GeneratorWindowsTest : public AppTest {
protected:
    void SetUp() override {
        main = application.mainWindow();
        geometry = openGeometryWindow();
    }

    /// Types the twelve texts, "L1" to "Live Load", into a truss window.
    void typeFields(QWidget* window, const std::array<const char*, 12>& texts) {
        for (int number = 1; number <= 12; ++number) {
            const std::string name = "Text" + std::to_string(number);
            typeInto(window, name.c_str(), QString::fromLatin1(texts[number - 1]));
        }
    }

    /// Chooses a "Bearings" entry as a user would, from the default "Fixed".
    void chooseBearings(QWidget* window, const QString& text) {
        auto* box = child<QComboBox>(window, "ComboBearings");
        EXPECT_EQ(box->currentText(), QStringLiteral("Fixed")) << "the default";
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    QString mainCaption() { return child<QLabel>(main, "Label2")->text(); }

    /// The advisor's lattice truss (6 m bays) of an earlier run, saved, with one node moved
    /// when `edited`; opened, analysed and designed, and its "Bracing" window opened.
    FrmBracing* openedTrussBracing(bool edited) {
        const std::filesystem::path file = runFiles.path() / "truss.SDS";
        Document earlierRun;
        earlierRun.advisor.texts = {"2", "20", "2", "5", "6"};
        earlierRun.advisor.type = AdvisorTrussType::LatticeTruss;
        EXPECT_TRUE(acceptAdvice(earlierRun).passed());
        if (edited) {
            const double y = NodeY(earlierRun.nodeTable, 3) + 0.1;
            earlierRun.nodeTable.setTextMatrix(3, 3, std::to_string(y));
        }
        SaveProject(earlierRun, file);
        click(geometry, "Command3"); // "OK"
        prompts.fileNames.push_back(QString::fromStdString(file.string()));
        click(main, "Command2"); // "Open"
        EXPECT_EQ(document().projectFile, file.string());
        click(main, "Command10"); // "4. Run"
        FrmDUD* analysis = application.analysisWindow();
        if (!eventually([&] { return analysisState(analysis) == QStringLiteral("Finish"); })) {
            return nullptr;
        }
        click(analysis, "Command1"); // "Design"
        click(analysis, "Command2"); // "Back"
        click(main, "Command5");
        click(geometry, "Command6"); // "Bracing"
        FrmBracing* bracing = application.bracingWindow();
        return bracing->isVisible() ? bracing : nullptr;
    }

    FrmInput* main = nullptr;
    FrmNode* geometry = nullptr;
};

// The lattice truss worked example: L1 1, L2 4, L3 1, panels 1 / 4 / 1, Slope 0.6, Depth 0.5,
// 5 m bays, 50 + 100 kg/m^2.
const std::array<const char*, 12> latticeExample{"1",   "4",   "1", "1", "4",  "1",
                                                 "0.6", "0.5", "3", "5", "50", "100"};

TEST_F(GeneratorWindowsTest, TheLatticeWindowGeneratesTheWorkedExampleAndHandsItOver) {
    click(geometry, "Command1"); // "Lattice Truss"
    FrmGenerator* lattice = application.generatorWindow(GeneratorWindow::LatticeTruss);
    ASSERT_TRUE(lattice->isVisible());
    EXPECT_EQ(lattice->windowTitle(), QStringLiteral("Lattice Truss"));
    EXPECT_EQ(document().nodeTable.rows(), 1000) << "1000 rows while a generator is open";

    typeFields(lattice, latticeExample);
    auto* deadLoad = child<QLineEdit>(lattice, "Text11");
    deadLoad->setFocus();
    deadLoad->selectAll();
    QTest::keyClick(deadLoad, Qt::Key_Backspace); // "Dead Load" empty: refused, nothing changes
    click(lattice, "Command1");
    EXPECT_TRUE(lattice->isVisible());
    EXPECT_EQ(document().nodeCount, "");
    EXPECT_FALSE(child<QLabel>(lattice, "Label15")->text().isEmpty()) << "the reason shows";

    typeInto(lattice, "Text11", QStringLiteral("50"));
    click(lattice, "Command1"); // "Apply"
    ASSERT_TRUE(geometry->isVisible());
    EXPECT_FALSE(lattice->isVisible());
    EXPECT_EQ(child<QLineEdit>(geometry, "Text1")->text(), QStringLiteral("14"));
    EXPECT_EQ(child<QLineEdit>(geometry, "Text2")->text(), QStringLiteral("25"));
    EXPECT_EQ(document().nodeTable.rows(), 15) << "the count rule is back on return";
    EXPECT_EQ(cell(document().nodeTable, 14, 3), "1.10");
    EXPECT_EQ(cell(document().pointLoadTable, 1, 3), "-375");
    EXPECT_EQ(document().mainTrussName, "Lattice Truss");

    click(geometry, "Command2"); // "OK"
    EXPECT_EQ(mainCaption(), QStringLiteral("Design DL = 50,\nLL = 100 Kg/m^2"));
    EXPECT_TRUE(child<QLabel>(main, "Label2")->isVisible());
}

TEST_F(GeneratorWindowsTest, TheDesignLoadCaptionShowsForTheGeneratedModelOnly) {
    auto* caption = child<QLabel>(main, "Label2");
    const auto generateLattice = [this] {
        click(main, "Command5"); // "1. Geometry"
        click(geometry, "Command1");
        FrmGenerator* lattice = application.generatorWindow(GeneratorWindow::LatticeTruss);
        typeFields(lattice, latticeExample);
        click(lattice, "Command1");  // "Apply"
        click(geometry, "Command2"); // "OK"
    };
    click(geometry, "Command2");
    EXPECT_FALSE(caption->isVisible()) << "a new project";
    generateLattice();
    ASSERT_TRUE(caption->isVisible());

    // Beside the toolbar, not over it, and whole.
    const auto inMain = [this](const QWidget* control) {
        return QRect(control->mapTo(main, QPoint(0, 0)), control->size());
    };
    for (const QToolButton* button : main->findChildren<QToolButton*>()) {
        if (button->isVisible()) {
            EXPECT_FALSE(inMain(caption).intersects(inMain(button)))
                << button->objectName().toStdString();
        }
    }
    const QRect needed = caption->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000),
                                                             Qt::AlignRight, caption->text());
    EXPECT_LE(needed.width(), caption->width());
    EXPECT_LE(needed.height(), caption->height());

    prompts.fileNames.push_back(QStringLiteral(KAV_SOURCE_DIR "/examples/three-node-truss.SDS"));
    click(main, "Command2"); // "Open": a project no generator made here
    EXPECT_FALSE(caption->isVisible());
    EXPECT_TRUE(document().designLoadCaption.empty());
    generateLattice();
    EXPECT_TRUE(caption->isVisible());
    click(main, "Command1"); // a new project
    EXPECT_FALSE(caption->isVisible());
}

TEST_F(GeneratorWindowsTest, HoweAndArchMakeTheMiddlePanelsEvenWhenLeft) {
    for (auto [button, window] : {std::pair{"Command7", GeneratorWindow::HoweRoof},
                                  std::pair{"Command11", GeneratorWindow::ArchTruss}}) {
        click(geometry, button);
        FrmGenerator* generator = application.generatorWindow(window);
        ASSERT_TRUE(generator->isVisible()) << button;
        typeInto(generator, "Text5", QStringLiteral("5"));
        EXPECT_EQ(child<QLineEdit>(generator, "Text5")->text(), QStringLiteral("6")) << button;
        click(generator, "Command2"); // "Cancel"
        EXPECT_TRUE(geometry->isVisible());
    }
}

TEST_F(GeneratorWindowsTest, ThePortalBelongsToFrameDesignAndHasEightFields) {
    EXPECT_FALSE(child<QWidget>(geometry, "Command5")->isEnabled());
    QTest::mouseClick(child<QRadioButton>(geometry, "Option3"), Qt::LeftButton); // Frame
    click(geometry, "Command5");
    FrmGenerator* portal = application.generatorWindow(GeneratorWindow::Portal);
    ASSERT_TRUE(portal->isVisible());
    EXPECT_EQ(portal->windowTitle(), QStringLiteral("Beam Roof"));
    EXPECT_EQ(portal->findChild<QLineEdit*>(QStringLiteral("Text4")), nullptr);
    const char* fields[][2] = {{"Text1", "1"},   {"Text2", "6"},   {"Text3", "1"},
                               {"Text7", "1"},   {"Text9", "4"},   {"Text10", "5"},
                               {"Text11", "50"}, {"Text12", "100"}};
    for (const auto& [name, text] : fields) {
        typeInto(portal, name, QString::fromLatin1(text));
    }
    QTest::mouseClick(child<QCheckBox>(portal, "Check1"), Qt::LeftButton);
    click(portal, "Command1");
    ASSERT_TRUE(geometry->isVisible());
    EXPECT_EQ(document().supportCount, "2");
    EXPECT_EQ(document().structureKind, StructureKind::Frame) << "the portal keeps the kind";
}

// "Apply" used to close a window and change nothing for a Howe roof of Depth 0 or a portal of
// no span; the red line under the fields now says which field to mend.
TEST_F(GeneratorWindowsTest, ApplyShowsWhyItBuildsNothing) {
    click(geometry, "Command7"); // "Howe Roof"
    FrmGenerator* howe = application.generatorWindow(GeneratorWindow::HoweRoof);
    typeFields(howe, {"1", "8", "1", "1", "8", "1", "1", "0", "3", "5", "50", "100"});
    click(howe, "Command1"); // "Apply"
    EXPECT_TRUE(howe->isVisible());
    EXPECT_EQ(child<QLabel>(howe, "Label15")->text(), QStringLiteral("Depth: must be above 0"));
    click(howe, "Command2"); // "Cancel"

    QTest::mouseClick(child<QRadioButton>(geometry, "Option3"), Qt::LeftButton); // Frame
    click(geometry, "Command5");                                                 // "Portal"
    FrmGenerator* portal = application.generatorWindow(GeneratorWindow::Portal);
    const char* fields[][2] = {{"Text1", "0"},   {"Text2", "0"},   {"Text3", "0"},
                               {"Text7", "1"},   {"Text9", "4"},   {"Text10", "5"},
                               {"Text11", "50"}, {"Text12", "100"}};
    for (const auto& [name, text] : fields) {
        typeInto(portal, name, QString::fromLatin1(text));
    }
    click(portal, "Command1");
    EXPECT_TRUE(portal->isVisible());
    EXPECT_EQ(child<QLabel>(portal, "Label15")->text(), QStringLiteral("L2: must be at least 2"));
    EXPECT_EQ(document().nodeCount, "");
}

// "Create" used to do nothing and say nothing for a number of bays it cannot use.
TEST_F(GeneratorWindowsTest, TheFloorWizardsCreateSaysWhichBoxToMend) {
    QTest::mouseClick(child<QRadioButton>(geometry, "Option2"), Qt::LeftButton); // Floor
    click(geometry, "Command4");                                                 // "Floor"
    FrmWizardFloor* wizard = application.floorWizardWindow();
    ASSERT_TRUE(wizard->isVisible());
    typeInto(wizard, "Text1", QStringLiteral("12"));
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("0"), QStringLiteral("No. Bay: must be a whole number above 0")},
        {QStringLiteral("abc"), QStringLiteral("No. Bay: \"abc\" is not a number")},
        {QStringLiteral("-9"), QStringLiteral("No. Bay: must be a whole number above 0")},
    };
    for (const auto& [bays, message] : cases) {
        prompts.messages.clear();
        typeInto(wizard, "Text2", bays);
        click(wizard, "Command1"); // "Create"
        ASSERT_EQ(prompts.messages.size(), 1u) << bays.toStdString();
        EXPECT_EQ(prompts.messages.front().title, QStringLiteral("KAV"));
        EXPECT_EQ(prompts.messages.front().text, message);
        EXPECT_EQ(document().floorLengthTable.rows(), 21) << "the bays stay as they were";
        EXPECT_TRUE(wizard->isVisible());
    }
}

// "OK" without a type generates nothing and only replaces the candidate list: it asks first,
// and "No" leaves the user's list alone.
TEST_F(GeneratorWindowsTest, TheAdvisorAsksBeforeOkWithoutATypeReplacesTheCandidates) {
    ApplyLayout(document().chosenSectionTable, layouts::chosenSections, 2, 5, 1, 0);
    document().chosenSectionTable.setTextMatrix(1, 0, "L-50X50X3.06(kg/m)");
    click(geometry, "Command3"); // back to the main window
    click(main, "Command4");     // "Advisor"
    FrmAdvisor* advisor = application.advisorWindow();
    ASSERT_TRUE(advisor->isVisible());

    prompts.confirmAnswer = false;
    click(advisor, "Command1"); // "OK", answered "No"
    ASSERT_EQ(prompts.messages.size(), 1u) << "the question";
    EXPECT_TRUE(prompts.messages.front().text.contains(QStringLiteral("No truss type")));
    EXPECT_TRUE(advisor->isVisible());
    EXPECT_EQ(document().chosenSectionTable.dataRows(), 1);
    EXPECT_EQ(cell(document().chosenSectionTable, 1, 0), "L-50X50X3.06(kg/m)");

    prompts.confirmAnswer = true;
    click(advisor, "Command1"); // "OK", answered "Yes"
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(document().chosenSectionTable.dataRows(), 57);
    EXPECT_EQ(document().nodeCount, "") << "no type: no truss";
}

TEST_F(GeneratorWindowsTest, TheAdvisorProposesGeneratesAndOffersItsCandidates) {
    click(geometry, "Command3"); // back to the main window
    click(main, "Command4");     // "Advisor"
    FrmAdvisor* advisor = application.advisorWindow();
    ASSERT_TRUE(advisor->isVisible());
    EXPECT_EQ(child<QLineEdit>(advisor, "Text2")->text(), QStringLiteral("20"));
    QTest::mouseClick(child<QRadioButton>(advisor, "Option1"), Qt::LeftButton);
    EXPECT_TRUE(child<QLabel>(advisor, "Image1")->isVisible());
    click(advisor, "Command1"); // "OK"
    ASSERT_TRUE(main->isVisible());
    EXPECT_EQ(document().nodeCount, "44");
    EXPECT_EQ(document().memberCount, "83");
    EXPECT_EQ(document().chosenSectionTable.dataRows(), 57);
    EXPECT_EQ(document().structureKind, StructureKind::Truss);
    EXPECT_EQ(mainCaption(), QStringLiteral("Design DL = 30,\nLL = 50 Kg/m^2"));
    EXPECT_FALSE(child<ModelPicture>(main, "Picture1")->drawing().primitives.empty())
        << "the model is drawn";
}

// "Separate load cases" ticked: the generator window's truss and the advisor's come with the
// cases D (shown in the force window) and L in place of the loads of their sum; with "Live load
// on the roof (Lr)" ticked too, the advisor's live load is the case Lr.
TEST_F(GeneratorWindowsTest, SeparateLoadCasesGiveTheDeadAndLiveCases) {
    const auto caseNames = [this] {
        std::string names;
        for (const LoadCase& loadCase : document().loadCases.cases) {
            names += loadCase.name + " ";
        }
        return names + std::to_string(document().loadCases.current);
    };
    click(geometry, "Command1"); // "Lattice Truss"
    FrmGenerator* lattice = application.generatorWindow(GeneratorWindow::LatticeTruss);
    typeFields(lattice, latticeExample);
    EXPECT_FALSE(child<QCheckBox>(lattice, "CheckSeparateCases")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(lattice, "CheckRoofLive")->isEnabled());
    click(lattice, "CheckSeparateCases");
    EXPECT_TRUE(child<QCheckBox>(lattice, "CheckRoofLive")->isEnabled());
    click(lattice, "Command1"); // "Apply"
    ASSERT_TRUE(geometry->isVisible());
    EXPECT_EQ(caseNames(), "D L 0");
    EXPECT_EQ(cell(document().pointLoadTable, 1, 3), "-125") << "50 kg/m^2 x 5 m x 0.5 m";
    EXPECT_EQ(cell(document().loadCases.cases.at(1).pointLoadTable, 1, 3), "-250");

    click(geometry, "Command3"); // back to the main window
    click(main, "Command4");     // "Advisor"
    FrmAdvisor* advisor = application.advisorWindow();
    ASSERT_TRUE(advisor->isVisible());
    QTest::mouseClick(child<QRadioButton>(advisor, "Option2"), Qt::LeftButton); // Howe Roof
    click(advisor, "CheckSeparateCases");
    click(advisor, "CheckRoofLive");
    click(advisor, "Command1"); // "OK"
    ASSERT_TRUE(main->isVisible());
    EXPECT_EQ(document().nodeCount, "44");
    EXPECT_EQ(caseNames(), "D Lr 0");
}

// "Bearings" starts at "Fixed" in every window and stands the generated structure on what is
// chosen: a Howe roof on a pin and a roller, the advisor's truss on two pins, a portal on
// pinned column bases.
/// "node FX FY Moment" of the two support rows, the codes run together: "2 110, 10 010".
std::string supportRows(const Document& document) {
    const GridTable& table = document.supportTable;
    std::string rows;
    for (int row = 1; row <= 2; ++row) {
        rows += (row > 1 ? ", " : "") + table.textMatrix(row, 1) + " " + table.textMatrix(row, 2) +
                table.textMatrix(row, 3) + table.textMatrix(row, 4);
    }
    return rows;
}

TEST_F(GeneratorWindowsTest, TheBearingsBoxOfATrussAndOfTheAdvisorChoosesTheSupports) {
    click(geometry, "Command7"); // "Howe Roof"
    FrmGenerator* howe = application.generatorWindow(GeneratorWindow::HoweRoof);
    ASSERT_TRUE(howe->isVisible());
    EXPECT_EQ(child<QComboBox>(howe, "ComboBearings")->count(), 3);
    typeFields(howe, {"1", "8", "1", "1", "8", "1", "1", "0.5", "3", "5", "50", "100"});
    chooseBearings(howe, QStringLiteral("Pin-roller"));
    click(howe, "Command1"); // "Apply"
    ASSERT_TRUE(geometry->isVisible());
    EXPECT_EQ(supportRows(document()), "2 110, 10 010");

    click(geometry, "Command3"); // back to the main window
    click(main, "Command4");     // "Advisor"
    FrmAdvisor* advisor = application.advisorWindow();
    ASSERT_TRUE(advisor->isVisible());
    QTest::mouseClick(child<QRadioButton>(advisor, "Option1"), Qt::LeftButton);
    chooseBearings(advisor, QStringLiteral("Pin-pin"));
    click(advisor, "Command1"); // "OK"
    ASSERT_TRUE(main->isVisible());
    EXPECT_EQ(supportRows(document()), "43 110, 44 110") << "the column feet";
}

TEST_F(GeneratorWindowsTest, TheBearingsBoxOfThePortalPinsItsColumnBases) {
    QTest::mouseClick(child<QRadioButton>(geometry, "Option3"), Qt::LeftButton); // Frame
    click(geometry, "Command5");
    FrmGenerator* portal = application.generatorWindow(GeneratorWindow::Portal);
    ASSERT_TRUE(portal->isVisible());
    EXPECT_EQ(child<QComboBox>(portal, "ComboBearings")->count(), 2);
    const char* fields[][2] = {{"Text1", "1"},   {"Text2", "6"},   {"Text3", "1"},
                               {"Text7", "1"},   {"Text9", "4"},   {"Text10", "5"},
                               {"Text11", "50"}, {"Text12", "100"}};
    for (const auto& [name, text] : fields) {
        typeInto(portal, name, QString::fromLatin1(text));
    }
    QTest::mouseClick(child<QCheckBox>(portal, "Check1"), Qt::LeftButton);
    chooseBearings(portal, QStringLiteral("Pinned"));
    click(portal, "Command1");
    ASSERT_TRUE(geometry->isVisible());
    EXPECT_EQ(supportRows(document()), "10 110, 11 110") << "the column feet";
}

TEST_F(GeneratorWindowsTest, AnAnalysedTrussIsBracedFromItsMember) {
    click(geometry, "Command3");
    click(main, "Command4");
    FrmAdvisor* advisor = application.advisorWindow();
    QTest::mouseClick(child<QRadioButton>(advisor, "Option1"), Qt::LeftButton);
    click(advisor, "Command1");
    click(main, "Command10"); // "4. Run"
    FrmDUD* analysis = application.analysisWindow();
    ASSERT_TRUE(eventually([&] { return analysisState(analysis) == QStringLiteral("Finish"); }));
    click(analysis, "Command1"); // "Design"
    click(analysis, "Command2"); // "Back"

    click(main, "Command5");
    ASSERT_TRUE(child<QWidget>(geometry, "Command6")->isEnabled()) << "results are complete";
    click(geometry, "Command6"); // "Bracing"
    FrmBracing* bracing = application.bracingWindow();
    ASSERT_TRUE(bracing->isVisible());
    EXPECT_EQ(child<QLabel>(bracing, "Label12")->text(), QStringLiteral("Lattice Truss"));
    EXPECT_EQ(child<QLabel>(bracing, "Label1")->text(), QStringLiteral("5.00"));
    // A member that is not a number, or that the truss does not have: "Apply" says so and
    // the window stays.
    const std::pair<QString, QString> refusals[] = {
        {QStringLiteral("x"), QStringLiteral("Bracing to Member: \"x\" is not a number")},
        {QStringLiteral("999"),
         QStringLiteral("Bracing to Member: the analysed main truss has no member 999")},
    };
    for (const auto& [member, message] : refusals) {
        typeInto(bracing, "Text1", member);
        click(bracing, "Command1"); // "Apply"
        EXPECT_TRUE(bracing->isVisible()) << member.toStdString();
        EXPECT_EQ(child<QLabel>(bracing, "Label15")->text(), message);
        EXPECT_EQ(document().mainTrussName, "Lattice Truss") << "the model is the main truss";
    }
    typeInto(bracing, "Text1", QStringLiteral("30"));
    EXPECT_FALSE(child<QLabel>(bracing, "Label9")->text().isEmpty());
    EXPECT_EQ(child<QLabel>(bracing, "Label2")->text().toStdString(),
              document().bracing.bracingDepth);
    click(bracing, "Command1"); // "Apply"
    ASSERT_TRUE(geometry->isVisible());
    EXPECT_EQ(document().supportCount, "2");
    EXPECT_EQ(document().pointLoadCount, "2") << "the lateral force, pushing and pulling";
}

// A truss from a project file: the window that built it is found from the saved fields, so
// the bracing has its bay spacing; "Update Main Truss" finds it again rather than blanking.
TEST_F(GeneratorWindowsTest, AnOpenedTrussIsBracedWithItsBaySpacing) {
    FrmBracing* bracing = openedTrussBracing(false);
    ASSERT_NE(bracing, nullptr);
    EXPECT_FALSE(child<QLabel>(main, "Label2")->isVisible()) << "no generator of this run";
    for (const char* step : {"opened", "updated"}) {
        EXPECT_EQ(child<QLabel>(bracing, "Label12")->text(), QStringLiteral("Lattice Truss"))
            << step;
        EXPECT_EQ(child<QLabel>(bracing, "Label1")->text(), QStringLiteral("6.00")) << step;
        EXPECT_FALSE(child<QLineEdit>(bracing, "Text2")->isVisible()) << step;
        click(bracing, "Command3"); // "Update Main Truss"
    }
    typeInto(bracing, "Text1", QStringLiteral("30"));
    click(bracing, "Command1"); // "Apply"
    ASSERT_TRUE(geometry->isVisible()) << child<QLabel>(bracing, "Label15")->text().toStdString();
    EXPECT_EQ(document().pointLoadCount, "2");
    EXPECT_FALSE(child<QLabel>(main, "Label2")->isVisible()) << "no caption to show";
}

// A truss edited after it was generated gives no bay spacing: "Length" becomes a box to type
// it into, and "Update Main Truss" keeps what was typed.
TEST_F(GeneratorWindowsTest, BracingLengthIsTypedWhenNoTrussWindowBuildsTheModel) {
    FrmBracing* bracing = openedTrussBracing(true);
    ASSERT_NE(bracing, nullptr);
    EXPECT_FALSE(child<QLabel>(bracing, "Label1")->isVisible());
    ASSERT_TRUE(child<QLineEdit>(bracing, "Text2")->isVisible());
    typeInto(bracing, "Text2", QStringLiteral("4.5"));
    EXPECT_EQ(document().bracing.length, "4.5");
    click(bracing, "Command3"); // "Update Main Truss"
    EXPECT_EQ(child<QLineEdit>(bracing, "Text2")->text(), QStringLiteral("4.5")) << "kept";
    typeInto(bracing, "Text1", QStringLiteral("30"));
    click(bracing, "Command1"); // "Apply"
    EXPECT_TRUE(geometry->isVisible()) << child<QLabel>(bracing, "Label15")->text().toStdString();
}

} // namespace
} // namespace kav::app::testing
