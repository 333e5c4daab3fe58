/*
 * Shows the design results and the summary tables side by side, with a list of design notes under
 * the summary, and lets the user sort, save as PDF, print or go back. The "Data Base" frame binds
 * four line edits to strings in the document's report database settings: typing writes through at
 * once, and showSettings writes back the other way on each show and on each report change signal.
 * openFromMainWindow runs openReport, sets where Back returns to, fills the notes and swaps this
 * window in for the main window. fitTables sizes both grids to their contents and grows the window
 * through makeRoom; it runs whenever either model resets.
 */
#include "windows/report/frm_report.h"

#include "artwork/artwork.h"
#include "design/complete_member_checks.h"
#include "grid/grid_view.h"
#include "model/typed_readers.h"
#include "painting/report_pdf.h"
#include "report/chosen_section_summary.h"
#include "report/report_layouts.h"
#include "shell/kav_application.h"
#include "shell/qt_text.h"
#include "windows/floor/frm_column_design.h"
#include "windows/frm_input.h"
#include "windows/report/frm_calculation_sheet.h"
#include "windows/report/frm_data_base.h"
#include "windows/report/frm_file.h"
#include "windows/window_growth.h"
#include "windows/window_support.h"
#include "workflow/design_road.h"
#include "workflow/main_workflow.h"
#include "workflow/printed_report.h"
#include "workflow/report_database_steps.h"
#include "workflow/thrust_note.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kav::app {

// The window starts at a fixed twip size. letGrow, called last, turns that size into the least
// size and removes the upper bound, so every control must be placed and created before that call.
FrmReport::FrmReport(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral("Report"));
    setFixedSizeInTwips(this, 12180, 7800);
    // Created first so that moveFocusToSink, called by every button handler, finds it by name.
    createFocusSink(this);
    DesignReport& report = m_application.designReport();

    // The two tables side by side, each as wide as its columns and both sharing what the
    // window has beyond; the notes under the summary take the height the summary leaves.
    m_tables = new QWidget(this);
    m_tables->setObjectName(QStringLiteral("ReportTables"));
    placeInTwips(m_tables, 240, 120, 11700, 5220);
    auto* resultsCaption = new QLabel(QStringLiteral("Design Results"), m_tables);
    m_results = new GridView(m_application.model(report.designResultsTable),
                             QStringLiteral("MSFlexGrid1"), m_tables);
    auto* summaryCaption = new QLabel(QStringLiteral("Summary"), m_tables);
    GridTableModel* summaryModel = m_application.model(report.summaryTable);
    // The note is set on the model before any view is attached to it.
    summaryModel->setColumnNote(layouts::summaryWeightColumn, qtText(summaryWeightNote));
    m_summary = new GridView(summaryModel, QStringLiteral("MSFlexGrid2"), m_tables);
    // Which weight the summary adds up, as the section window shows another.
    auto* weightNote = new QLabel(qtText(summaryWeightNote), m_tables);
    weightNote->setObjectName(QStringLiteral("lblWeightNote"));
    weightNote->setWordWrap(true);
    // What the checks leave out or found beyond the tables, one line each, scrolling when long.
    m_notes = new QListWidget(m_tables);
    m_notes->setObjectName(QStringLiteral("ListDesignNotes"));
    m_notes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_notes->setWordWrap(true); // long notes wrap and the list scrolls down, never sideways
    m_notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_notes->setResizeMode(QListView::Adjust);
    m_notes->setStyleSheet(QStringLiteral("color: #8C3A00;"));
    // Stays hidden until showDesignNotes finds at least one line; fitTables reads this state to
    // decide how the summary is sized.
    m_notes->hide();
    auto* results = new QVBoxLayout;
    results->addWidget(resultsCaption);
    results->addWidget(m_results, 1);
    auto* summary = new QVBoxLayout;
    summary->addWidget(summaryCaption);
    summary->addWidget(m_summary, 1);
    summary->addWidget(weightNote);
    // The summary grid and the notes both take stretch 1, but while the notes are visible
    // fitTables pins the summary's height to its contents, so the notes get all the spare height.
    summary->addWidget(m_notes, 1);
    auto* tables = new QHBoxLayout(m_tables);
    tables->setContentsMargins(0, 0, 0, 0);
    tables->setSpacing(pixelsOfTwips(240));
    tables->addLayout(results, 1);
    tables->addLayout(summary, 1);
    // A model reset brings new or reordered rows, whose widths and heights differ, so the tables
    // are refitted each time.
    for (GridView* grid : {m_results, m_summary}) {
        connect(grid->model(), &QAbstractItemModel::modelReset, this, &FrmReport::fitTables);
    }

    struct Button {
        const char* name;
        const char* caption;
        int left;
    };
    // All five sit at top 5520 twips, 1680 twips wide. The first four are 1800 twips apart, and
    // Back sits at the right.
    const Button buttons[] = {{"Command1", "Sort by Member", 240},
                              {"Command2", "Sort by Section", 2040},
                              {"cmdPdf", "PDF", 3840},
                              {"cmdPrint", "Print", 5640},
                              {"Command3", "Back", 10260}};
    for (const Button& entry : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(entry.caption), this);
        button->setObjectName(QString::fromUtf8(entry.name));
        placeInTwips(button, entry.left, 5520, 1680, 420);
    }
    // Handlers are wired by object name after creation; these names do not recur among the frame's
    // buttons, which are Command4 to Command6.
    connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            [this] { sortResults(0); });
    connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            [this] { sortResults(1); });
    connect(findChild<QPushButton*>(QStringLiteral("Command3")), &QPushButton::clicked, this,
            &FrmReport::goBack);
    connect(findChild<QPushButton*>(QStringLiteral("cmdPdf")), &QPushButton::clicked, this,
            &FrmReport::saveAsPdf);
    connect(findChild<QPushButton*>(QStringLiteral("cmdPrint")), &QPushButton::clicked, this,
            &FrmReport::print);
    m_allCandidates = new QCheckBox(QStringLiteral("All candidates"), this);
    m_allCandidates->setObjectName(QStringLiteral("CheckAllCandidates"));
    m_allCandidates->setToolTip(
        QStringLiteral("The PDF and the print list every candidate section on each calculation "
                       "sheet, not only the chosen one and the next lighter"));
    placeInTwips(m_allCandidates, 7500, 5580, 2640, 300);
    // Ctrl+P reaches the same print path as the button.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this), &QShortcut::activated, this,
            &FrmReport::print);
    // Must precede letGrow, which looks up "Frame1" by name to let it follow the bottom edge.
    buildDataBaseFrame();
    // A double click on a member's row opens the numbers behind its section.
    connect(m_results, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const DesignReport& report = m_application.designReport();
        // Column 0 of the clicked row must hold a number. If it holds none, the click does
        // nothing, and it also does nothing when the report was opened from the column design
        // window.
        const std::optional<int> member =
            numberInCell(report.designResultsTable, m_results->gridModel()->tableRow(index), 0);
        if (member && report.returnTarget == ReportReturnTarget::MainWindow) {
            m_application.calculationSheetWindow()->showMember(*member);
        }
    });
    // Back marks the closing row for letShrink. Its top (5520 twips) is the band's top, so the
    // other buttons at 5520, the checkbox at 5580 and Frame1 at 6060 all stay in the band below
    // any scrolling.
    keepInView({findChild<QPushButton*>(QStringLiteral("Command3"))});
    // Each control's present geometry becomes its base; the window's growth is added to the
    // tables' size, or to the others' position.
    letGrow(this,
            {{m_tables, GrowRight | GrowDown},
             {findChild<QPushButton*>(QStringLiteral("Command1")), FollowBottom},
             {findChild<QPushButton*>(QStringLiteral("Command2")), FollowBottom},
             {findChild<QPushButton*>(QStringLiteral("cmdPdf")), FollowBottom},
             {findChild<QPushButton*>(QStringLiteral("cmdPrint")), FollowBottom},
             {m_allCandidates, FollowBottom},
             {findChild<QPushButton*>(QStringLiteral("Command3")), FollowRight | FollowBottom},
             {findChild<QGroupBox*>(QStringLiteral("Frame1")), FollowBottom}});
}

// Each edit is paired with a pointer to its string in the document's settings. The edit writes
// through on typing, and m_settings keeps the pair for showSettings.
void FrmReport::buildDataBaseFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Data Base"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    placeInTwips(frame, 240, 6060, 11700, 1560);
    ReportDatabaseSettings& settings = m_application.document().reportDatabase;
    struct Setting {
        const char* caption;
        const char* name;
        std::string* text;
        int left;
        int top;
    };
    const Setting entries[] = {
        {"DataBase Name", "Text1", &settings.name, 120, 300},
        {"Data Base Location", "Text2", &settings.location, 120, 720},
        {"Save Report As", "Text3", &settings.setName, 5520, 300},
        {"No. Sets", "Text4", &settings.sets, 5520, 720},
    };
    for (const Setting& entry : entries) {
        auto* caption = new QLabel(QString::fromLatin1(entry.caption), frame);
        placeInTwips(caption, entry.left, entry.top, 1740, 285);
        auto* text = new QLineEdit(frame);
        text->setObjectName(QString::fromLatin1(entry.name));
        // The edit lies 1800 twips right of its caption and 30 twips higher. For "DataBase Name"
        // at (120, 300), that puts it at (1920, 270).
        placeInTwips(text, entry.left + 1800, entry.top - 30, 3000, 315);
        // textEdited fires only on user input, not on setText, so showSettings refreshing the
        // field does not write back into the document.
        connect(text, &QLineEdit::textEdited, this,
                [text = entry.text](const QString& typed) { *text = typed.toStdString(); });
        m_settings.push_back({text, entry.text});
    }
    auto* folder = new QToolButton(frame);
    folder->setObjectName(QStringLiteral("Command6"));
    folder->setIcon(glyphIcon(Glyph::Open));
    folder->setToolTip(QStringLiteral("Data Base Location"));
    placeInTwips(folder, 4980, 660, 420, 420);
    connect(folder, &QToolButton::clicked, this, [this] {
        // Moving focus first lets a field being edited hear its focus loss before another window
        // opens.
        moveFocusToSink(this);
        m_application.fileWindow()->openFrom(this);
    });
    auto* add = new QPushButton(QStringLiteral("Add"), frame);
    add->setObjectName(QStringLiteral("Command4"));
    placeInTwips(add, 10440, 240, 1140, 420);
    connect(add, &QPushButton::clicked, this, &FrmReport::addToDatabase);
    auto* dataBase = new QPushButton(QStringLiteral("Data Base"), frame);
    dataBase->setObjectName(QStringLiteral("Command5"));
    placeInTwips(dataBase, 10440, 720, 1140, 420);
    connect(dataBase, &QPushButton::clicked, this, [this] {
        moveFocusToSink(this);
        m_application.dataBaseWindow()->openFromReport();
    });
    m_added = new QLabel(frame);
    m_added->setObjectName(QStringLiteral("Label3"));
    placeInTwips(m_added, 120, 1140, 10200, 285);
    // A report change refreshes the fields; a change of the whole document clears the status line,
    // and the fields refresh on the next show.
    connect(&m_application.documentSignals(), &DocumentSignals::changed, this,
            [this](DocumentPart part) {
                if (part == DocumentPart::Report) {
                    showSettings();
                }
                if (part == DocumentPart::Whole) {
                    m_added->clear();
                }
            });
}

void FrmReport::showSettings() {
    for (const auto& [text, value] : m_settings) {
        text->setText(qtText(*value));
    }
}

// The first attempt refuses a set already held. The user may confirm a second attempt with
// AddAgain; any problem left after that is shown, and the status line is cleared.
void FrmReport::addToDatabase() {
    moveFocusToSink(this);
    const Document& document = m_application.document();
    const DesignReport& report = m_application.designReport();
    // On refusal, outcome.problem carries the text of the confirm question, with ".\n\nAdd it
    // again?" appended.
    AddOutcome outcome = addReportToDatabase(document, report, HeldSet::Refuse);
    if (outcome.alreadyHeld) {
        m_added->clear();
        if (!m_application.prompts().confirm(this, QStringLiteral("KAV"),
                                             qtText(outcome.problem) +
                                                 QStringLiteral(".\n\nAdd it again?"))) {
            return;
        }
        outcome = addReportToDatabase(document, report, HeldSet::AddAgain);
    }
    if (!outcome.problem.empty()) {
        m_application.prompts().message(this, QStringLiteral("KAV"), qtText(outcome.problem));
        m_added->clear();
        return;
    }
    // Reached only when no problem was reported; names the set and the database file it went into.
    m_added->setText(
        QStringLiteral("Added as %1 to %2")
            .arg(qtText(document.reportDatabase.setName),
                 QString::fromStdString(reportDatabaseFile(document.reportDatabase).string())));
}

void FrmReport::saveAsPdf() {
    moveFocusToSink(this);
    const Document& document = m_application.document();
    const QString path = m_application.prompts().savePdfFileName(
        this, QString::fromStdString(proposedReportPdf(document).string()));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty()) {
        return;
    }
    // writeReportPdf returns an empty string on success, or otherwise the text to show.
    const std::string failure = writeReportPdf(printed(), path.toStdString());
    if (!failure.empty()) {
        m_application.prompts().message(this, QStringLiteral("KAV"), qtText(failure));
        return;
    }
    m_added->setText(QStringLiteral("Report saved as %1").arg(path));
}

// Built fresh on each call from the current document, design state and report, so the PDF and the
// print match what the tables show now.
PrintedReport FrmReport::printed() const {
    return printedReport(
        m_application.document(), m_application.designState(), m_application.designReport(),
        m_allCandidates->isChecked() ? SheetDetail::AllCandidates : SheetDetail::Compact);
}

void FrmReport::print() {
    moveFocusToSink(this);
    QPrinter printer(QPrinter::HighResolution);
    // Set before the page setup and again after the dialog, which works on the same printer
    // object.
    printer.setResolution(reportPointsPerInch);
    setReportPage(printer);
    printer.setDocName(QStringLiteral("KAV Design Kit report"));
    // A false result means the dialog was cancelled; nothing is printed and no message is shown.
    if (!m_application.prompts().choosePrinter(this, printer)) {
        return;
    }
    printer.setResolution(reportPointsPerInch); // the layout counts in points
    if (!paintReport(printer, printed())) {
        m_application.prompts().message(this, QStringLiteral("KAV"),
                                        QStringLiteral("The report could not be printed."));
        return;
    }
    // "Print to File" of the print dialog writes a file rather than reach a printer.
    const QString file = printer.outputFileName();
    m_added->setText(file.isEmpty() ? QStringLiteral("Report sent to the printer")
                                    : QStringLiteral("Report written to %1").arg(file));
}

// Refreshes the fields from the document each time the window appears, since the document may have
// changed while it was hidden.
void FrmReport::showEvent(QShowEvent* event) {
    showSettings();
    QWidget::showEvent(event);
}

// openReport decides the outcome and fills the report's tables. The hint is shown whatever the
// outcome.
void FrmReport::openFromMainWindow() {
    DesignReport& report = m_application.designReport();
    const ReportStepOutcome outcome =
        openReport(m_application.document(), m_application.designState(), report);
    showHint(m_application.document(), outcome.hint);
    switch (outcome.opening) {
    case ReportOpening::Refused:
        // A frame that buckles says so; otherwise some member passes no section.
        m_application.prompts().message(m_application.mainWindow(), QStringLiteral("KAV"),
                                        outcome.hint.empty() ? qtText(membersNotPassingMessage)
                                                             : qtText(outcome.hint));
        return;
    case ReportOpening::NoDesign:
        return;
    case ReportOpening::Opened:
        break;
    }
    // Set before showing, because goBack and the double-click handler read it to choose where to
    // return.
    report.returnTarget = ReportReturnTarget::MainWindow;
    // The notes are filled and the tables fitted before the swap, so the window already has its
    // grown size when it appears.
    showDesignNotes();
    showOpenedReport(m_application.mainWindow());
}

// Public so that another opener can show a report it filled itself; the old status line would
// describe an earlier report.
void FrmReport::showOpenedReport(QWidget* opener) {
    m_added->clear();
    m_application.showInstead(opener, this);
}

// Order of lines: the chosen-section summary, then a heading followed by the complete-check
// shortfalls if there are any, then a thrust note if one exists.
void FrmReport::showDesignNotes() {
    const DesignState& state = m_application.designState();
    const std::vector<std::string> shortfalls =
        completeCheckShortfalls(m_application.document(), state);
    std::vector<std::string> lines = chosenSectionSummary(state);
    if (!shortfalls.empty()) {
        lines.emplace_back("The complete checks (3. KAV Section) would fail:");
        lines.insert(lines.end(), shortfalls.begin(), shortfalls.end());
    }
    if (const std::optional<std::string> thrust = thrustNote(m_application.document(), state)) {
        lines.push_back("Thrust: " + *thrust);
    }
    // Visibility is set before fitTables, which sizes the summary by it.
    m_notes->setVisible(!lines.empty());
    m_notes->clear();
    for (const std::string& line : lines) {
        m_notes->addItem(QString::fromStdString(line));
    }
    fitTables();
}

// Every column of both tables and every row of the summary are shown; the notes get the rest of
// the height and scroll when longer.
void FrmReport::fitTables() {
    // Every column of both tables and every row of the summary (its Total last) are shown;
    // the notes get the rest, and scroll when longer.
    const QSize results = m_results->sizeShowingAll();
    const QSize summary = m_summary->sizeShowingAll();
    m_results->setMinimumWidth(results.width());
    m_summary->setMinimumWidth(summary.width());
    const bool notes = !m_notes->isHidden();
    // With the notes hidden, the summary is left free to take the whole column.
    m_summary->setMinimumHeight(notes ? summary.height() : 0);
    m_summary->setMaximumHeight(notes ? summary.height() : QWIDGETSIZE_MAX);
    // Room for the first four notes at two lines each: a note is a sentence or two.
    const int noteLines = 2 * std::min(m_notes->count(), 4);
    m_notes->setMinimumHeight(noteLines * (m_notes->fontMetrics().lineSpacing() + 2) +
                              2 * m_notes->frameWidth());
    // Activating first makes minimumSizeHint reflect the new minimums. makeRoom ignores negative
    // parts: a hint of 900×400 against a size of 780×420 grows the window by 120×0.
    m_tables->layout()->activate();
    makeRoom(this, m_tables->minimumSizeHint() - m_tables->size());
}

void FrmReport::sortResults(int column) {
    // The sort acts on the report's data; the grids refit only if their models reset.
    moveFocusToSink(this);
    sortReport(m_application.document(), m_application.designReport(), column);
}

void FrmReport::goBack() {
    moveFocusToSink(this);
    // Back returns to the column design window only when that is the recorded target; otherwise it
    // returns to the main window.
    QWidget* opener = m_application.designReport().returnTarget == ReportReturnTarget::ColumnDesign
                          ? static_cast<QWidget*>(m_application.columnDesignWindow())
                          : m_application.mainWindow();
    m_application.showInstead(this, opener);
}

void FrmReport::closeEvent(QCloseEvent* event) {
    // The close button never closes the window. It swaps in the main window, whatever the return
    // target.
    event->ignore();
    m_application.showInstead(this, m_application.mainWindow());
}

} // namespace kav::app
