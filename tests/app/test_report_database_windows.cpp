// The job's report database through the windows: the report's frame "Data Base", "Add", the
// window "Data Base" with "Delete", "Refresh" and "Update", and the folder chooser "File".

#include "app_fixture.h"

#include "windows/frm_dud.h"
#include "windows/frm_input.h"
#include "windows/report/frm_calculation_sheet.h"
#include "windows/report/frm_data_base.h"
#include "windows/report/frm_file.h"
#include "windows/report/frm_report.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <fstream>

namespace kav::app::testing {
namespace {

class ReportDatabaseWindowsTest : public AppTest {
protected:
    /// The shipped lattice truss designed through the windows, its report open.
    void SetUp() override {
        main = application.mainWindow();
        main->show();
        prompts.fileNames.push_back(QStringLiteral(KAV_SOURCE_DIR "/examples/lattice-truss.SDS"));
        click(main, "Command2");
        click(main, "Command10");
        FrmDUD* analysis = application.analysisWindow();
        ASSERT_TRUE(
            eventually([&] { return analysisState(analysis) == QStringLiteral("Finish"); }));
        click(analysis, "Command1");
        click(analysis, "Command2");
        click(main, "Command12"); // "5. Report"
        report = application.reportWindow();
        ASSERT_TRUE(report->isVisible());
    }

    const GridTable& lines() { return application.reportDatabase().reportDatabaseTable; }
    const GridTable& designResults() { return application.designReport().designResultsTable; }
    const GridTable& totals() { return application.reportDatabase().projectSummaryTable; }
    std::string reportTotal() {
        const GridTable& summary = application.designReport().summaryTable;
        return summary.textMatrix(summary.rows() - 1, 4);
    }

    /// The database "Job" in this test's folder, holding the report as set T1 (2 sets).
    std::filesystem::path addFirstSet() {
        typeInto(report, "Text2", QString::fromStdString(runFiles.path().string()));
        typeInto(report, "Text1", QStringLiteral("Job"));
        click(report, "Command4"); // "Add"
        return runFiles / "Job.Rep";
    }
    double grandTotal() { return std::stod(cell(totals(), totals().rows() - 1, 3)); }

    FrmInput* main = nullptr;
    FrmReport* report = nullptr;
};

TEST_F(ReportDatabaseWindowsTest, AddingASetTheDatabaseHoldsAsksFirst) {
    const std::filesystem::path file = addFirstSet();
    ASSERT_TRUE(prompts.messages.empty());
    const std::string once = kav::testing::readBytes(file);

    prompts.confirmAnswer = false;
    click(report, "Command4");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("\"T1\"")));
    EXPECT_EQ(kav::testing::readBytes(file), once) << "No stores nothing";

    prompts.confirmAnswer = true;
    click(report, "Command4");
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(kav::testing::readBytes(file), once + once) << "Yes stores the set again";
}

TEST_F(ReportDatabaseWindowsTest, DeleteUpdatesTheSummaryAtOnce) {
    addFirstSet();
    click(report, "Command5"); // "Data Base"
    FrmDataBase* dataBase = application.dataBaseWindow();
    const double before = grandTotal();
    const int summaryRows = totals().rows();
    const double deletedWeight = std::stod(cell(lines(), 1, 8));
    clickCell(child<GridView>(dataBase, "MSFlexGrid1"), 1, 1);
    click(dataBase, "Command2"); // "Delete"
    EXPECT_NEAR(grandTotal(), before - deletedWeight, 0.05);
    EXPECT_EQ(totals().rows(), summaryRows - 1) << "a set holds each section once";
    const auto* summaryModel = child<GridView>(dataBase, "MSFlexGrid2")->gridModel();
    EXPECT_EQ(summaryModel->rowCount(), totals().rows() - 1) << "the grid shows the new summary";
    EXPECT_TRUE(child<QLabel>(dataBase, "Label3")->text().contains(QStringLiteral("Update")));
}

TEST_F(ReportDatabaseWindowsTest, UpdateKeepsAndShowsALineAnotherRunAdded) {
    const std::filesystem::path path = addFirstSet();
    click(report, "Command5"); // "Data Base"
    FrmDataBase* dataBase = application.dataBaseWindow();
    const int rowsRead = lines().dataRows();
    // Another run (a script, a second window) adds a set while this window holds the file.
    {
        std::ofstream other(path, std::ios::binary | std::ios::app);
        other << "T9 H-100X100X17.2(kg/m) 17.20 3.00 51.60 1 3 51.6\r\n";
    }
    clickCell(child<GridView>(dataBase, "MSFlexGrid1"), 1, 1);
    click(dataBase, "Command2"); // "Delete"
    click(dataBase, "Command3"); // "Update"
    EXPECT_EQ(lines().dataRows(), rowsRead) << "one line deleted, the other run's line kept";
    EXPECT_EQ(cell(lines(), lines().dataRows(), 1), "T9");
    const auto* linesModel = child<GridView>(dataBase, "MSFlexGrid1")->gridModel();
    EXPECT_EQ(linesModel->rowCount(), lines().rows() - 1) << "the grid shows the file written";
}

TEST_F(ReportDatabaseWindowsTest, BackWithADeletionNotWrittenAsks) {
    const std::filesystem::path file = addFirstSet();
    const std::string stored = kav::testing::readBytes(file);
    struct Case {
        SaveChoice answer;
        bool staysOpen;
        bool fileChanged;
    } cases[] = {{SaveChoice::Cancel, true, false},
                 {SaveChoice::Discard, false, false},
                 {SaveChoice::Save, false, true}};
    for (const Case& c : cases) {
        click(report, "Command5");
        FrmDataBase* dataBase = application.dataBaseWindow();
        const int rows = lines().dataRows();
        clickCell(child<GridView>(dataBase, "MSFlexGrid1"), 1, 1);
        click(dataBase, "Command2");
        prompts.saveAnswer = c.answer;
        const int asked = prompts.saveQuestions;
        click(dataBase, "Command4"); // "Back"
        EXPECT_EQ(prompts.saveQuestions, asked + 1);
        EXPECT_EQ(dataBase->isVisible(), c.staysOpen);
        EXPECT_EQ(report->isVisible(), !c.staysOpen);
        EXPECT_EQ(kav::testing::readBytes(file) != stored, c.fileChanged);
        if (c.staysOpen) {
            EXPECT_EQ(lines().dataRows(), rows - 1) << "the deletion is kept in the window";
            dataBase->close();
            EXPECT_EQ(prompts.saveQuestions, asked + 2) << "closing asks as well";
            EXPECT_TRUE(dataBase->isVisible());
            prompts.saveAnswer = SaveChoice::Discard;
            click(dataBase, "Command4");
        }
    }
}

TEST_F(ReportDatabaseWindowsTest, SetsAreAddedListedDeletedAndUpdated) {
    const QString folder = QString::fromStdString(runFiles.path().string());
    typeInto(report, "Text2", folder); // "Data Base Location"
    typeInto(report, "Text1", QStringLiteral("Job"));
    click(report, "Command4"); // "Add": T1, 2 sets
    typeInto(report, "Text3", QStringLiteral("T2"));
    typeInto(report, "Text4", QStringLiteral("1"));
    click(report, "Command4");
    ASSERT_TRUE(std::filesystem::exists(runFiles / "Job.Rep"));

    click(report, "Command5"); // "Data Base"
    FrmDataBase* dataBase = application.dataBaseWindow();
    ASSERT_TRUE(dataBase->isVisible());
    EXPECT_EQ(child<QLineEdit>(dataBase, "Text1")->text().toStdString(),
              (runFiles / "Job.Rep").string());
    const int sectionRows = lines().dataRows() / 2;
    ASSERT_GT(sectionRows, 0);
    const double single = std::stod(reportTotal());
    EXPECT_NEAR(std::stod(cell(totals(), totals().rows() - 1, 3)), 3 * single, 0.05);

    clickCell(child<GridView>(dataBase, "MSFlexGrid1"), 1, 1);
    click(dataBase, "Command2"); // "Delete"
    EXPECT_EQ(lines().dataRows(), 2 * sectionRows - 1);
    click(dataBase, "Command3"); // "Update"
    click(dataBase, "Command4"); // "Back"
    EXPECT_TRUE(report->isVisible());
    click(report, "Command5");
    EXPECT_EQ(lines().dataRows(), 2 * sectionRows - 1) << "the file holds what was updated";
}

TEST_F(ReportDatabaseWindowsTest, ANewDatabaseIsEmptyAndSaysSo) {
    typeInto(report, "Text2", QString::fromStdString(runFiles.path().string()));
    click(report, "Command5");
    FrmDataBase* dataBase = application.dataBaseWindow();
    EXPECT_EQ(lines().dataRows(), 0);
    EXPECT_TRUE(child<QLabel>(dataBase, "Label3")->text().contains(QStringLiteral("not exist")));
}

// The lattice truss's report says under its summary what the complete checks would find: the
// tables still show every column and the summary every row, its Total last, beside notes of a
// few lines; a larger window gives the tables and the notes more room.
TEST_F(ReportDatabaseWindowsTest, TheTablesShowAllTheirCellsAndGrowWithTheWindow) {
    auto* results = child<GridView>(report, "MSFlexGrid1");
    auto* summary = child<GridView>(report, "MSFlexGrid2");
    auto* notes = child<QListWidget>(report, "ListDesignNotes");
    ASSERT_TRUE(notes->isVisible());
    ASSERT_GE(notes->count(), 3);
    const auto showsEveryColumn = [](GridView* grid) {
        const int last = grid->model()->columnCount() - 1;
        return grid->horizontalScrollBar()->maximum() == 0 &&
               grid->columnViewportPosition(last) + grid->columnWidth(last) <=
                   grid->viewport()->width();
    };
    const auto showsEveryRow = [](GridView* grid) {
        const int last = grid->model()->rowCount() - 1;
        return grid->verticalScrollBar()->maximum() == 0 &&
               grid->rowViewportPosition(last) + grid->rowHeight(last) <=
                   grid->viewport()->height();
    };
    const auto linesShown = [notes] {
        int height = 0;
        int lines = 0;
        while (lines < notes->count() &&
               height + notes->sizeHintForRow(lines) <= notes->viewport()->height()) {
            height += notes->sizeHintForRow(lines++);
        }
        return lines;
    };
    EXPECT_TRUE(showsEveryColumn(results)) << "no column, \"Combination\" last, is cut";
    EXPECT_TRUE(showsEveryColumn(summary));
    EXPECT_TRUE(showsEveryRow(summary)) << "the Total row is whole";
    EXPECT_GE(linesShown(), 3);
    const QRect notesPlace(notes->mapTo(report, QPoint(0, 0)), notes->size());
    const QRect summaryPlace(summary->mapTo(report, QPoint(0, 0)), summary->size());
    EXPECT_FALSE(notesPlace.intersects(summaryPlace));

    const int resultsWidth = results->width();
    const int summaryWidth = summary->width();
    const int notesLines = linesShown();
    report->resize(report->size() + QSize(300, 200));
    EXPECT_TRUE(eventually([&] { return results->width() > resultsWidth; }));
    EXPECT_GT(summary->width(), summaryWidth);
    EXPECT_TRUE(showsEveryRow(summary));
    EXPECT_TRUE(notesLines == notes->count() || linesShown() > notesLines)
        << "the notes take the height the window gained";
}

TEST_F(ReportDatabaseWindowsTest, TheFolderChooserMakesAFolderAndSetsTheLocation) {
    click(report, "Command6"); // the folder button
    FrmFile* file = application.fileWindow();
    ASSERT_TRUE(file->isVisible());
    file->selectFolder(QString::fromStdString(runFiles.path().string()));
    click(file, "Command2"); // "New Folder": "KAVDataBase"
    EXPECT_TRUE(std::filesystem::is_directory(runFiles / "KAVDataBase"));
    click(file, "Command1"); // "OK"
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(document().reportDatabase.location, (runFiles / "KAVDataBase").string());
    EXPECT_EQ(child<QLineEdit>(report, "Text2")->text().toStdString(),
              (runFiles / "KAVDataBase").string());
}

TEST_F(ReportDatabaseWindowsTest, ADoubleClickOnAMemberOpensItsCalculationSheet) {
    auto* results = child<GridView>(report, "MSFlexGrid1");
    const QModelIndex first = results->gridModel()->indexOfCell(1, 1);
    const QPoint centre = results->visualRect(first).center();
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, centre);
    FrmCalculationSheet* sheet = application.calculationSheetWindow();
    ASSERT_TRUE(sheet->isVisible());
    const QString text = child<QPlainTextEdit>(sheet, "Text1")->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Member ") +
                                QString::fromStdString(cell(designResults(), 1, 0))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Verdict")));
}

TEST_F(ReportDatabaseWindowsTest, PdfSavesTheReportWhereTheUserChooses) {
    const std::filesystem::path pdf = runFiles.path() / "lattice.pdf";
    prompts.fileNames.push_back(QString::fromStdString(pdf.string()));
    click(report, "cmdPdf");
    ASSERT_EQ(prompts.proposedSaveFiles.size(), 1u);
    EXPECT_TRUE(prompts.proposedSaveFiles[0].endsWith(QStringLiteral("lattice-truss.pdf")))
        << "beside the project, of its name";
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(kav::testing::readBytes(pdf).substr(0, 5), "%PDF-");
    EXPECT_TRUE(child<QLabel>(report, "Label3")->text().contains(QStringLiteral("lattice.pdf")));

    // A folder that does not exist: the user is told, nothing is written.
    prompts.fileNames.push_back(QString::fromStdString((runFiles.path() / "no/r.pdf").string()));
    click(report, "cmdPdf");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("no/r.pdf")));

    // Cancelled: nothing happens.
    click(report, "cmdPdf");
    EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST_F(ReportDatabaseWindowsTest, PrintPrintsThePagesOfThePdf) {
    // The scripted print dialog picks a print-to-file printer; its pages are the PDF's.
    const std::filesystem::path saved = runFiles.path() / "saved.pdf";
    const std::filesystem::path printed = runFiles.path() / "printed.pdf";
    const auto pagesOf = [](const std::filesystem::path& pdf) {
        const std::string bytes = kav::testing::readBytes(pdf);
        std::size_t pages = 0;
        for (std::size_t at = bytes.find("/Type /Page\n"); at != std::string::npos;
             at = bytes.find("/Type /Page\n", at + 1)) {
            ++pages;
        }
        return pages;
    };
    for (const bool every : {false, true}) {
        SCOPED_TRACE(every ? "every candidate" : "compact sheets");
        child<QCheckBox>(report, "CheckAllCandidates")->setChecked(every);
        prompts.fileNames.push_back(QString::fromStdString(saved.string()));
        click(report, "cmdPdf");
        prompts.fileNames.push_back(QString::fromStdString(printed.string()));
        click(report, "cmdPrint");
        EXPECT_TRUE(prompts.messages.empty());
        ASSERT_TRUE(std::filesystem::exists(printed));
        EXPECT_EQ(pagesOf(printed), pagesOf(saved));
        EXPECT_EQ(pagesOf(saved), every ? 23u : 11u);
    }
    click(report, "cmdPrint"); // cancelled: nothing printed, nothing said
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ReportDatabaseWindowsTest, CtrlPPrintsFromTheReportAndFromTheMainWindow) {
    // The scripted print dialog prints to the file named next.
    const std::filesystem::path pdf = runFiles.path() / "keys.pdf";
    ASSERT_TRUE(QTest::qWaitForWindowActive(report));
    prompts.fileNames.push_back(QString::fromStdString(pdf.string()));
    QTest::keyClick(report, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(kav::testing::readBytes(pdf).substr(0, 5), "%PDF-");
    EXPECT_EQ(child<QLabel>(report, "Label3")->text(),
              QStringLiteral("Report written to %1").arg(QString::fromStdString(pdf.string())))
        << "a file, not a printer";
    std::filesystem::remove(pdf);

    click(report, "Command3"); // "Back"
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    prompts.fileNames.push_back(QString::fromStdString(pdf.string()));
    QTest::keyClick(main, Qt::Key_P, Qt::ControlModifier); // "5. Report", then its "Print"
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(kav::testing::readBytes(pdf).substr(0, 5), "%PDF-");
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ReportDatabaseWindowsTest, TheAddedLineGoesWithTheReportItToldOf) {
    auto* added = child<QLabel>(report, "Label3");
    addFirstSet();
    EXPECT_TRUE(added->text().startsWith(QStringLiteral("Added as T1 to "))) << "shown at once";
    click(report, "Command5"); // "Data Base" and back: the same report
    click(application.dataBaseWindow(), "Command4");
    ASSERT_TRUE(report->isVisible());
    EXPECT_FALSE(added->text().isEmpty());

    click(report, "Command3"); // "Back", then "5. Report": a report made again
    click(main, "Command12");
    EXPECT_TRUE(added->text().isEmpty());

    click(report, "Command4"); // "Add" again (the set is held: asked, and added again)
    EXPECT_FALSE(added->text().isEmpty());
    click(report, "Command3");
    click(main, "Command1"); // a new project
    EXPECT_TRUE(added->text().isEmpty());
}

} // namespace
} // namespace kav::app::testing
