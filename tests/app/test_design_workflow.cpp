// The road of a design through the windows: Run, the analysis window, Design, Back,
// Group / Design and the report, against the same road taken by the batch design.

#include "app_fixture.h"

#include "design/complete_member_checks.h"
#include "design/design_selection.h"
#include "input/load_case_operations.h"
#include "model/project_file.h"
#include "model/table_layouts.h"
#include "painting/drawing_view.h"
#include "report/report_layouts.h"
#include "shell/qt_text.h"
#include "windows/frm_dud.h"
#include "windows/frm_input.h"
#include "windows/frm_sect.h"
#include "windows/progress_list_model.h"
#include "windows/report/frm_report.h"
#include "workflow/design_road.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace kav::app::testing {
namespace {

const QString latticeTruss = QStringLiteral(KAV_SOURCE_DIR "/examples/lattice-truss.SDS");

class DesignWorkflowTest : public AppTest {
protected:
    void SetUp() override {
        main = application.mainWindow();
        main->show();
        prompts.fileNames.push_back(latticeTruss);
        click(main, "Command2");
        analysis = application.analysisWindow();
    }

    /// Run, then wait until the analysis window reads "Finish".
    void runAnalysis() {
        click(main, "Command10");
        ASSERT_TRUE(analysis->isVisible());
        ASSERT_TRUE(
            eventually([&] { return analysisState(analysis) == QStringLiteral("Finish"); }));
    }

    /// Candidates chosen in the section window: every angle and every H-section, grade SM490.
    void chooseCandidates() {
        click(main, "Command8");
        FrmSect* sections = application.sectionWindow();
        click(sections, "Command4");                                                 // "<<"
        QTest::mouseClick(child<QRadioButton>(sections, "Option4"), Qt::LeftButton); // ANGLES
        click(sections, "Command3");                                                 // ">>"
        QTest::mouseClick(child<QRadioButton>(sections, "Option1"), Qt::LeftButton); // H
        click(sections, "Command3");
        QTest::mouseClick(child<QRadioButton>(sections, "Option8"), Qt::LeftButton); // SM490
        click(sections, "Command5");                                                 // "OK"
        ASSERT_TRUE(main->isVisible());
        ASSERT_EQ(document().chosenSectionTable.dataRows(), 30 + 31);
        ASSERT_EQ(document().steelGrade, "SM490");
    }

    /// The grand total of the batch design of the model as the windows hold it.
    std::string batchTotal(const Document& model, bool grouping) {
        Document batch = model;
        batch.view.grouping = grouping;
        DesignState state;
        DesignReport report;
        fea::SilentProgress progress;
        kav::testing::ScratchFolder folder("batch-road");
        DesignRoadOutcome outcome =
            runDesignRoad(batch, state, {folder / "kav.dat", folder / "kav.out"}, progress, report);
        EXPECT_TRUE(outcome.reported()) << outcome.message;
        const GridTable& summary = report.summaryTable;
        return summary.textMatrix(summary.rows() - 1, 4);
    }

    FrmInput* main = nullptr;
    FrmDUD* analysis = nullptr;
};

TEST_F(DesignWorkflowTest, RunDesignBackAndReportAgreeWithTheBatchDesign) {
    chooseCandidates();
    const Document chosen = document();
    runAnalysis();
    EXPECT_FALSE(main->isVisible());
    auto* list = child<QListView>(analysis, "List1");
    ASSERT_GT(list->model()->rowCount(), 6);
    EXPECT_EQ(list->model()->index(1, 0).data().toString(),
              "                             KAV DESIGN KIT - 2009     ");
    auto* design = child<QPushButton>(analysis, "Command1");
    auto* back = child<QPushButton>(analysis, "Command2");
    EXPECT_TRUE(design->isEnabled());
    EXPECT_FALSE(back->isEnabled()) << "the results must be read before going back";

    click(analysis, "Command1");
    EXPECT_TRUE(child<QWidget>(analysis, "MSFlexGrid1")->isVisible());
    EXPECT_FALSE(design->isEnabled());
    EXPECT_TRUE(back->isEnabled());
    EXPECT_EQ(cell(document().memberForceTable, 2, 1), "MIDSPAN");

    click(analysis, "Command2");
    EXPECT_TRUE(main->isVisible());
    const GridTable& sections = document().memberSectionTable;
    for (int row = 1; row < sections.rows(); ++row) {
        EXPECT_FALSE(cell(sections, row, 1).empty()) << row;
        EXPECT_NE(cell(sections, row, 1), "O/S") << row;
    }

    click(main, "Command12");
    FrmReport* report = application.reportWindow();
    ASSERT_TRUE(report->isVisible());
    // What the specified checks leave out is said under the summary.
    const std::vector<std::string> shortfalls =
        completeCheckShortfalls(document(), application.designState());
    ASSERT_FALSE(shortfalls.empty()) << "the truss's angles buckle on rv";
    auto* notes = child<QListWidget>(report, "ListDesignNotes");
    EXPECT_TRUE(notes->isVisible());
    ASSERT_EQ(notes->count(), static_cast<int>(shortfalls.size()) + 1);
    EXPECT_EQ(notes->item(notes->count() - 1)->text().toStdString(), shortfalls.back());
    const GridTable& summary = application.designReport().summaryTable;
    EXPECT_EQ(cell(summary, summary.rows() - 1, 3), "Total");
    EXPECT_EQ(cell(summary, summary.rows() - 1, 4), batchTotal(chosen, false));
    click(report, "Command3");
    EXPECT_TRUE(main->isVisible());

    child<QCheckBox>(main, "Check5")->click(); // "Grouping"
    click(main, "Command16");
    click(main, "Command12");
    EXPECT_EQ(cell(application.designReport().summaryTable,
                   application.designReport().summaryTable.rows() - 1, 4),
              batchTotal(chosen, true));
}

/// The first text of a grid that its column cuts, "" when every caption and cell fits.
std::string cutText(GridView* grid) {
    const QFontMetrics cells(grid->font());
    const QFontMetrics captions(grid->horizontalHeader()->font());
    GridTableModel* model = grid->gridModel();
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString caption =
            model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        if (captions.horizontalAdvance(caption) > grid->columnWidth(column)) {
            return caption.toStdString();
        }
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, column).data().toString();
            if (cells.horizontalAdvance(text) > grid->columnWidth(column)) {
                return text.toStdString();
            }
        }
    }
    return {};
}

TEST_F(DesignWorkflowTest, EachWeightShownSaysWhichWeightItIs) {
    chooseCandidates();
    // The section window lists the record's weight, the summary the name's.
    const GridTable& chosen = document().chosenSectionTable;
    int angle = 1;
    while (angle < chosen.rows() && cell(chosen, angle, 0) != "L-75X75X8.85(kg/m)") {
        ++angle;
    }
    ASSERT_LT(angle, chosen.rows());
    EXPECT_EQ(cell(chosen, angle, layouts::chosenSectionWeightColumn), "8.92");
    const QAbstractItemModel* chosenModel =
        child<QAbstractItemView>(application.sectionWindow(), "MSFlexGrid1")->model();
    EXPECT_EQ(chosenModel->headerData(layouts::chosenSectionWeightColumn - chosen.fixedCols(),
                                      Qt::Horizontal, Qt::ToolTipRole),
              qtText(chosenSectionWeightNote));

    runAnalysis();
    click(analysis, "Command1");
    click(analysis, "Command2");
    click(main, "Command12");
    FrmReport* report = application.reportWindow();
    ASSERT_TRUE(report->isVisible());
    const GridTable& summary = application.designReport().summaryTable;
    EXPECT_EQ(child<QLabel>(report, "lblWeightNote")->text(), qtText(summaryWeightNote));
    EXPECT_TRUE(child<QLabel>(report, "lblWeightNote")->isVisible());
    const QAbstractItemModel* summaryModel =
        child<QAbstractItemView>(report, "MSFlexGrid2")->model();
    EXPECT_EQ(summaryModel->headerData(layouts::summaryWeightColumn - summary.fixedCols(),
                                       Qt::Horizontal, Qt::ToolTipRole),
              qtText(summaryWeightNote));
    for (int row = 1; row < summary.rows(); ++row) {
        if (cell(summary, row, 1) == "L-75X75X8.85(kg/m)") {
            EXPECT_EQ(cell(summary, row, layouts::summaryWeightColumn), "8.85");
        }
    }
}

TEST_F(DesignWorkflowTest, EveryForceAndCaptionIsReadableInFull) {
    runAnalysis();
    click(analysis, "Command1"); // "Design": the member forces
    auto* forces = child<GridView>(analysis, "MSFlexGrid1");
    EXPECT_EQ(cutText(forces), "");
    EXPECT_GE(forces->columnWidth(1), pixelsOfTwips(1050)) << "the table's width stays the least";
    auto* sections = child<GridView>(main, "MSFlexGrid1");
    EXPECT_GE(sections->verticalHeader()->width(),
              QFontMetrics(sections->horizontalHeader()->font()).horizontalAdvance("Member"));
}

TEST_F(DesignWorkflowTest, ADoubleClickOffersTheMembersPassingSections) {
    runAnalysis();
    click(analysis, "Command1");
    click(analysis, "Command2");
    auto* grid = child<GridView>(main, "MSFlexGrid1");
    QModelIndex index = grid->gridModel()->indexOfCell(2, 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    auto* chooser = child<QComboBox>(main, "Combo1");
    ASSERT_TRUE(chooser->isVisible());
    std::vector<std::string> passing = PassingCandidates(application.designState().designMatrix, 2);
    ASSERT_EQ(chooser->count(), static_cast<int>(passing.size()));
    EXPECT_EQ(chooser->currentText().toStdString(), cell(document().memberSectionTable, 2, 1))
        << "the lightest passing section, chosen by Back";
    int heaviest = chooser->count() - 1;
    chooser->setCurrentIndex(heaviest);
    emit chooser->activated(heaviest);
    EXPECT_EQ(cell(document().memberSectionTable, 2, 1), passing.back());
}

TEST_F(DesignWorkflowTest, TheChooserOpensAndPicksWithTheMouse) {
    runAnalysis();
    click(analysis, "Command1");
    click(analysis, "Command2");
    auto* grid = child<GridView>(main, "MSFlexGrid1");
    const QPoint centre = grid->visualRect(grid->gridModel()->indexOfCell(2, 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    auto* chooser = child<QComboBox>(main, "Combo1");
    ASSERT_TRUE(chooser->isVisible());
    main->activateWindow(); // focus events flow only in the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    chooser->setFocus();

    QTest::mouseClick(chooser, Qt::LeftButton); // the list drops down
    QAbstractItemView* list = chooser->view();
    ASSERT_TRUE(eventually([list] { return list->isVisible(); }));
    EXPECT_TRUE(chooser->isVisible()) << "opening the list is no leaving of the chooser";
    // A list ignores a release that comes right after it opened, as a hand's would not.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const int heaviest = chooser->count() - 1;
    const QModelIndex entry = list->model()->index(heaviest, 0);
    list->scrollTo(entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
    ASSERT_TRUE(eventually([list] { return !list->isVisible(); }));
    EXPECT_EQ(cell(document().memberSectionTable, 2, 1),
              PassingCandidates(application.designState().designMatrix, 2).back());
}

// What a new user's slips used to design without a word: Run now names what to mend, analyses
// nothing and leaves no report of the model as it was.
TEST_F(DesignWorkflowTest, RunRefusesATypoOrAStructureThatCannotStandAndSaysWhy) {
    struct Case {
        const char* name;
        std::function<void(Document&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"a member of no length",
         [](Document& d) {
             d.nodeTable.setTextMatrix(2, 2, d.nodeTable.textMatrix(1, 2));
             d.nodeTable.setTextMatrix(2, 3, d.nodeTable.textMatrix(1, 3));
         },
         "Member 1 joins nodes 1 and 2, which are at the same point: it has no length."},
        {"a typo beginning with a digit",
         [](Document& d) { d.nodeTable.setTextMatrix(2, 2, "1O"); },
         "Node table, row 2, \"X (m.)\": \"1O\" is not a number. Correct it before \"4. Run\"."},
        {"no support holding X",
         [](Document& d) {
             for (int row = 1; row <= d.supportTable.dataRows(); ++row) {
                 d.supportTable.setTextMatrix(row, 2, "0");
             }
         },
         "No support holds the model in X: it would move freely that way."},
    };
    runAnalysis();
    click(analysis, "Command1");
    click(analysis, "Command2");
    const Document designed = document();
    for (const Case& row : cases) {
        document() = designed;
        row.change(document());
        document().changed(DocumentPart::Geometry);
        prompts.messages.clear();
        click(main, "Command10");
        ASSERT_EQ(prompts.messages.size(), 1u) << row.name;
        EXPECT_EQ(prompts.messages[0].title, "KAV") << row.name;
        EXPECT_EQ(prompts.messages[0].text.toStdString(), row.message) << row.name;
        EXPECT_FALSE(analysis->isVisible()) << row.name << ": nothing analysed";
        click(main, "Command12");
        EXPECT_FALSE(application.reportWindow()->isVisible())
            << row.name << ": no report of the earlier model";
    }
}

TEST_F(DesignWorkflowTest, AModelWithoutLoadIsDesignedOnlyWhenTheUserSaysSo) {
    for (int row = 1; row <= document().pointLoadTable.dataRows(); ++row) {
        document().pointLoadTable.setTextMatrix(row, 2, "0");
        document().pointLoadTable.setTextMatrix(row, 3, "0");
    }
    document().changed(DocumentPart::Loads);
    prompts.confirmAnswer = false;
    click(main, "Command10");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text.toStdString(),
              "The model carries no load: every member force will be 0 and every section will "
              "pass.\n\nDesign it anyway?");
    EXPECT_FALSE(analysis->isVisible()) << "\"No\" leaves the model as it was";

    prompts.confirmAnswer = true;
    runAnalysis();
    EXPECT_EQ(prompts.messages.size(), 2u);
}

TEST_F(DesignWorkflowTest, AFailedRunShowsTheInputFileMessageWithWhatStoppedAndLeavesNothing) {
    // A design of the model as it was, then node 2 moved onto the line from node 1 to the
    // reference node of the deck (beyond the largest X and Y): member 1 has no third axis.
    runAnalysis();
    click(analysis, "Command1");
    click(analysis, "Command2");
    GridTable& nodes = document().nodeTable;
    double largestX = 0.0;
    double largestY = 0.0;
    for (int row = 1; row <= nodes.dataRows(); ++row) {
        largestX = std::max(largestX, std::stod(nodes.textMatrix(row, 2)));
        largestY = std::max(largestY, std::stod(nodes.textMatrix(row, 3)));
    }
    const double x1 = std::stod(nodes.textMatrix(1, 2));
    const double y1 = std::stod(nodes.textMatrix(1, 3));
    nodes.setTextMatrix(2, 2, std::to_string((x1 + largestX + 1.0) / 2.0));
    nodes.setTextMatrix(2, 3, std::to_string((y1 + largestY + 1.0) / 2.0));
    document().changed(DocumentPart::Geometry);
    click(main, "Command10");
    ASSERT_TRUE(
        eventually([&] { return analysisState(analysis) == QStringLiteral("Analysis failed"); }));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].title, "แฟ้มข้อมูลป้อนเข้า (Input File) ผิดพลาด");
    EXPECT_EQ(prompts.messages[0].text.toStdString(),
              "โปรดตรวจสอบข้อมูล Input ด้วยครับ\n\nThe analysis stopped: the reference node lies "
              "on the axis of member 1.");
    EXPECT_FALSE(child<QPushButton>(analysis, "Command1")->isEnabled()) << "no \"Design\"";
    click(analysis, "Command2"); // "Back" to mend the model
    ASSERT_TRUE(main->isVisible());
    click(main, "Command12");
    EXPECT_FALSE(application.reportWindow()->isVisible()) << "no report of the earlier model";
    EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST_F(DesignWorkflowTest, AListingThatCannotBeSharedIsAFileErrorAndTheRunStillFinishes) {
    // Where the engineer looks for the listing stands a folder of that name.
    std::filesystem::create_directory(runFiles.path() / "kav.out");
    runAnalysis();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].title, "KAV") << "a file error, not the input file's";
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("kav.out")))
        << prompts.messages[0].text.toStdString();
    EXPECT_TRUE(std::filesystem::is_directory(runFiles.path() / "kav.out")) << "left as it was";
}

TEST_F(DesignWorkflowTest, TwoProgramsDesigningAtOnceGetTheDesignsOfRunsAlone) {
    // A second desktop program on the same run folder, designing the example truss of three
    // members while the first designs the lattice truss.
    ScriptedPrompts otherPrompts;
    KavApplication other(otherPrompts);
    FrmInput* otherMain = other.mainWindow();
    otherMain->show();
    otherPrompts.fileNames.push_back(
        QStringLiteral(KAV_SOURCE_DIR "/examples/three-node-truss.SDS"));
    click(otherMain, "Command2");
    const std::string latticeAlone = batchTotal(document(), false);
    const std::string trussAlone = batchTotal(other.document(), false);

    // Both decks are written before either analysis starts, and each program reads its
    // listing after the other's analysis ran: shared run files would cross the designs.
    FrmDUD* otherAnalysis = other.analysisWindow();
    click(main, "Command10");
    click(otherMain, "Command10");
    ASSERT_TRUE(eventually([&] {
        return analysisState(analysis) == QStringLiteral("Finish") &&
               analysisState(otherAnalysis) == QStringLiteral("Finish");
    }));
    for (auto [window, program] : {std::pair{analysis, &application}, {otherAnalysis, &other}}) {
        click(window, "Command1");
        click(window, "Command2");
        click(program->mainWindow(), "Command12");
        ASSERT_TRUE(program->reportWindow()->isVisible());
    }
    auto total = [](KavApplication& program) {
        return std::string(summaryTotal(program.designReport().summaryTable));
    };
    EXPECT_EQ(total(application), latticeAlone);
    EXPECT_EQ(total(other), trussAlone);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(otherPrompts.messages.empty());
}

// The three-node truss with its roller made a pin: the report window says, under the summary,
// what the two held supports carry (1000 kg over a 4 m span and a 1.5 m rise push them out by
// 1000 / 2 x 2 / 1.5 = 667 kg) and how to release it.
TEST_F(DesignWorkflowTest, TheReportSaysWhatTwoSupportsHoldingXCarry) {
    prompts.fileNames.push_back(QStringLiteral(KAV_SOURCE_DIR "/examples/three-node-truss.SDS"));
    click(main, "Command2");
    ASSERT_EQ(document().nodeCount, "3");
    document().supportTable.setTextMatrix(2, 2, "1");
    document().changed(DocumentPart::Geometry);
    runAnalysis();
    click(analysis, "Command1");
    click(analysis, "Command2");
    click(main, "Command12");
    FrmReport* report = application.reportWindow();
    ASSERT_TRUE(report->isVisible());
    auto* notes = child<QListWidget>(report, "ListDesignNotes");
    EXPECT_TRUE(notes->isVisible());
    ASSERT_GT(notes->count(), 0);
    EXPECT_EQ(notes->item(notes->count() - 1)->text(),
              QStringLiteral("Thrust: the supports at nodes 1 and 2 both hold X and carry a thrust "
                             "of 667 kg; a pin and a roller (--bearings pin-roller) would release "
                             "it"));
}

TEST_F(DesignWorkflowTest, TheResultsAreDrawnOnceADesignIsThere) {
    auto* results = child<QComboBox>(main, "cboResults");
    EXPECT_FALSE(results->isEnabled()) << "nothing to show before the design";
    runAnalysis();
    click(analysis, "Command1");
    click(analysis, "Command2");
    ASSERT_TRUE(main->isVisible());
    ASSERT_TRUE(results->isEnabled());
    EXPECT_FALSE(child<QComboBox>(main, "cboResultCase")->isVisible())
        << "one set of loads: nothing to choose";

    // The user picks "Utilisation" from the list, the one before the buckling mode.
    results->setFocus();
    QTest::keyClick(results, Qt::Key_End);
    QTest::keyClick(results, Qt::Key_Up);
    EXPECT_EQ(results->currentText(), QStringLiteral("Utilisation"));
    EXPECT_EQ(document().picture.view, PictureRequest::View::Result);
    auto* picture = child<DrawingView>(main, "Picture1");
    bool legend = false;
    for (const Primitive& primitive : picture->drawing().primitives) {
        if (const auto* text = std::get_if<DrawnText>(&primitive)) {
            legend = legend || text->text == "0.70 to 1.00";
        }
    }
    EXPECT_TRUE(legend) << "the utilisation picture with its legend";

    // Any command that draws the model again brings the chooser back to it.
    click(main, "Command10");
    ASSERT_TRUE(eventually([&] { return analysisState(analysis) == QStringLiteral("Finish"); }));
    click(analysis, "Command1");
    click(analysis, "Command2");
    EXPECT_EQ(results->currentIndex(), 0);
    EXPECT_EQ(document().picture.view, PictureRequest::View::Plain);
}

TEST_F(DesignWorkflowTest, AProjectWithLoadCasesShowsTheResultsOfTheCombinationChosen) {
    // The truss's loads become case D; case "W up" lifts every loaded node by half as much.
    ASSERT_TRUE(startLoadCases(document(), "D").done());
    const Document dead = document();
    ASSERT_TRUE(addLoadCase(document(), "W up").done());
    document().pointLoadCount = dead.pointLoadCount;
    document().pointLoadTable = dead.pointLoadTable;
    for (int row = 1; row < document().pointLoadTable.rows(); ++row) {
        const std::string& fy = dead.pointLoadTable.textMatrix(row, 3);
        if (!fy.empty()) {
            document().pointLoadTable.setTextMatrix(row, 3, std::to_string(-std::stoi(fy) / 2));
        }
    }
    ASSERT_TRUE(showLoadCase(document(), 0).done());
    runAnalysis();
    click(analysis, "Command1");
    click(analysis, "Command2");
    ASSERT_TRUE(main->isVisible());

    auto* results = child<QComboBox>(main, "cboResults");
    auto* cases = child<QComboBox>(main, "cboResultCase");
    ASSERT_TRUE(cases->isVisible());
    ASSERT_EQ(cases->count(), 4);
    EXPECT_EQ(cases->itemText(2), QStringLiteral("W up"));
    EXPECT_EQ(cases->itemText(3), QStringLiteral("Envelope"));
    results->setCurrentIndex(2); // "Axial force"
    emit results->activated(2);
    auto* picture = child<DrawingView>(main, "Picture1");
    const auto labels = [&] {
        std::vector<std::string> texts;
        for (const Primitive& primitive : picture->drawing().primitives) {
            if (const auto* text = std::get_if<DrawnText>(&primitive)) {
                texts.push_back(text->text);
            }
        }
        return texts;
    };
    const std::vector<std::string> currentCase = labels();
    cases->setCurrentIndex(2);
    emit cases->activated(2);
    EXPECT_EQ(document().picture.resultCombination, 1);
    EXPECT_NE(labels(), currentCase) << "the forces of W up, not of D";

    click(main, "Command12"); // 5. Report
    FrmReport* report = application.reportWindow();
    ASSERT_TRUE(report->isVisible());
    EXPECT_EQ(application.designReport().designResultsTable.textMatrix(0, 3), "Combination");
}

TEST_F(DesignWorkflowTest, ReportAndGroupDesignWaitForADesign) {
    auto* statusLine = child<QLabel>(main, "Label3");
    click(main, "Command12");
    EXPECT_TRUE(statusLine->text().startsWith(QStringLiteral("Nothing to report yet")));
    click(main, "Command16");
    EXPECT_TRUE(statusLine->text().startsWith(QStringLiteral("\"Group / Design\" needs")));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(main->isVisible());
}

TEST_F(DesignWorkflowTest, RunWithoutCandidatesSaysWhatComesFirst) {
    document().chosenSectionTable.setRows(1);
    click(main, "Command10");
    EXPECT_FALSE(analysis->isVisible());
    EXPECT_EQ(child<QLabel>(main, "Label3")->text(),
              QStringLiteral("Choose candidate sections first: 3. KAV Section"));
    chooseCandidates();
    runAnalysis();
    EXPECT_EQ(child<QLabel>(main, "Label3")->text(), QString()) << "the hint goes";
}

} // namespace
} // namespace kav::app::testing
