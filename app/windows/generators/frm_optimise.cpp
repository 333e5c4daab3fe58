/*
 * Runs a search over truss variants on one worker thread and shows its progress, its ranking of
 * passing variants and the advisor's proposals. start hands the worker a copy of the project and
 * the variant list through shared pointers. Results return to the GUI thread through queued calls,
 * which are dropped unless their search number still equals m_search. Cancel, closing and a new
 * start all set the shared cancel flag, and the worker is joined by stop, by showRanking or by the
 * destructor. "Apply" puts the chosen ranked variant into the document, first asking whether the
 * project's own cases, combinations and sections are kept.
 */
#include "windows/generators/frm_optimise.h"

#include "model/numbers.h"
#include "optimise/kept_load_cases.h"
#include "optimise/ranking_rows.h"
#include "optimise/search_setup.h"
#include "shell/kav_application.h"
#include "shell/qt_text.h"
#include "workflow/main_workflow.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace kav::app {

FrmOptimise::FrmOptimise(KavApplication& application, QWidget* parent)
    : QWidget(parent, Qt::Window), m_application(application) {
    setObjectName(QStringLiteral("frmOptimise"));
    setWindowTitle(QStringLiteral("Optimise"));
    resize(760, 480);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgSearch"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setWordWrap(true);
    m_setup = new QLabel(this);
    m_setup->setObjectName(QStringLiteral("lblSetup"));
    m_setup->setWordWrap(true);
    // The column count and captions come from the same ranking module that builds the rows, so
    // headers and cells stay in step.
    m_ranking = new QTableWidget(0, rankingColumnCount, this);
    m_ranking->setObjectName(QStringLiteral("grdRanking"));
    m_ranking->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ranking->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ranking->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ranking->verticalHeader()->hide();
    QStringList captions;
    for (std::string_view caption : rankingCaptions()) {
        captions << qtText(caption);
    }
    m_ranking->setHorizontalHeaderLabels(captions);
    // Wide enough for the captions before any row comes, so nothing is clipped meanwhile.
    m_ranking->resizeColumnsToContents();
    m_ranking->horizontalHeader()->setStretchLastSection(true);

    auto* proposalsCaption = new QLabel(QStringLiteral("Advisor's proposal"), this);
    // The proposals table has one column fewer than the ranking and takes the ranking captions
    // without the first.
    m_proposals = new QTableWidget(0, rankingColumnCount - 1, this);
    m_proposals->setObjectName(QStringLiteral("grdProposals"));
    m_proposals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_proposals->setSelectionMode(QAbstractItemView::NoSelection);
    m_proposals->verticalHeader()->hide();
    captions.removeFirst();
    m_proposals->setHorizontalHeaderLabels(captions);
    m_proposals->resizeColumnsToContents();
    m_proposals->horizontalHeader()->setStretchLastSection(true);
    // Capped at five header heights so a long list of proposals cannot crowd the ranking out of
    // the window.
    m_proposals->setMaximumHeight(m_proposals->horizontalHeader()->sizeHint().height() * 5);

    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    // This only raises the flag. The search notices it through run.cancel and ends itself, after
    // which showRanking reports how far it got.
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });
    m_apply = new QPushButton(QStringLiteral("Apply"), this);
    m_apply->setObjectName(QStringLiteral("cmdApply"));
    connect(m_apply, &QPushButton::clicked, this, &FrmOptimise::applyChosen);
    // A double click applies a row just like the Apply button, because applyChosen reads the
    // current row the click has just set.
    connect(m_ranking, &QTableWidget::cellDoubleClicked, this, &FrmOptimise::applyChosen);
    auto* closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("cmdClose"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_apply);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);
    layout->addWidget(m_setup);
    layout->addWidget(m_ranking);
    layout->addWidget(proposalsCaption);
    layout->addWidget(m_proposals);
    layout->addLayout(buttons);
}

void FrmOptimise::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmOptimise::closeEvent(QCloseEvent* event) {
    m_cancelled = true; // a search still running ends; its ranking is not shown any more
    // Raising m_search makes any progress or ranking the worker has already queued fail its search
    // check and be dropped. The worker is not joined here; stop joins it before the next start or
    // on destruction.
    ++m_search;
    QWidget::closeEvent(event);
}

// Joining here keeps the worker from running on with a this that no longer exists.
FrmOptimise::~FrmOptimise() {
    stop();
}

// The flag is set before joining, so a running search ends early instead of being waited out.
void FrmOptimise::stop() {
    m_cancelled = true;
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void FrmOptimise::start(const TrussSearchSpace& space) {
    // An earlier search is ended and joined first. m_worker holds one thread, and assigning to a
    // joinable std::thread terminates the program.
    stop();
    const Document& document = m_application.document();
    SearchSetup setup;
    setup.keepProject = true; // what Apply keeps unless told otherwise, as `kav optimise --project`
    auto project = std::make_shared<const Document>(searchProject(document, setup));
    m_setup->setText(qtText(describeSearch(document, setup)));
    auto variants = std::make_shared<const std::vector<TrussVariant>>(trussVariants(space));
    // Kept so that applyChosen accepts a variant with the same value the ranking was designed
    // with.
    m_baySpacing = space.values.s;
    m_outcome = {};
    m_searching = true;
    m_cancelled = false;
    // The number captured by the worker identifies this search; posts from an earlier one compare
    // unequal and are ignored.
    const int search = ++m_search;
    m_ranking->setRowCount(0);
    m_proposals->setRowCount(0);
    m_progress->setRange(0, static_cast<int>(variants->size()));
    m_progress->setValue(0);
    m_status->setText(QStringLiteral("Designing %1 variants").arg(variants->size()));
    m_cancel->setEnabled(true);
    m_apply->setEnabled(false);

    m_worker = std::thread([this, search, project, variants, space, bay = m_baySpacing] {
        SearchRun run;
        // hardware_concurrency may report 0, so at least one job is always used.
        run.jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
        // The worker reads the same flag that Cancel, close and stop set.
        run.cancel = &m_cancelled;
        run.progress = [this, search](const SearchProgress& progress) {
            // Progress is posted to the GUI thread, the only thread allowed to touch the widgets,
            // and reaches the window when the event loop runs it.
            QMetaObject::invokeMethod(
                this,
                [this, search, progress] {
                    if (search == m_search) {
                        showProgress(progress);
                    }
                },
                Qt::QueuedConnection);
        };
        auto outcome =
            std::make_shared<const SearchOutcome>(searchTrusses(*project, *variants, bay, run));
        auto proposals = std::make_shared<const AdvisorProposals>(
            m_cancelled ? AdvisorProposals{} : advisorProposals(*project, space));
        // This post is the worker's last act, so the join in showRanking returns almost at once.
        QMetaObject::invokeMethod(
            this,
            [this, search, outcome, proposals] {
                if (search == m_search) {
                    showRanking(*outcome, *proposals);
                }
            },
            Qt::QueuedConnection);
    });
}

void FrmOptimise::showProgress(const SearchProgress& progress) {
    m_progress->setValue(progress.done);
    QString best = progress.bestKg ? qtText(formatMask(*progress.bestKg, "0.00")) + " kg"
                                   : QStringLiteral("none yet");
    m_status->setText(QStringLiteral("%1 of %2 variants designed; lightest passing: %3")
                          .arg(progress.done)
                          .arg(progress.total)
                          .arg(best));
}

void FrmOptimise::showRanking(const SearchOutcome& outcome, const AdvisorProposals& proposals) {
    // The thread has posted its result and is finishing, so joining here frees m_worker for the
    // next start.
    if (m_worker.joinable()) {
        m_worker.join();
    }
    m_searching = false;
    m_outcome = outcome;
    m_cancel->setEnabled(false);
    const int rows = static_cast<int>(outcome.ranking.size());
    m_ranking->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        // Displayed ranks start at 1: the first row is built with rankingRow(1, …).
        const auto cells = rankingRow(row + 1, outcome.ranking[static_cast<std::size_t>(row)]);
        for (int col = 0; col < rankingColumnCount; ++col) {
            auto* item = new QTableWidgetItem(qtText(cells[static_cast<std::size_t>(col)]));
            m_ranking->setItem(row, col, item);
        }
    }
    m_ranking->resizeColumnsToContents();
    m_proposals->setRowCount(static_cast<int>(proposals.rows.size()));
    for (std::size_t row = 0; row < proposals.rows.size(); ++row) {
        for (std::size_t col = 0; col < proposals.rows[row].size(); ++col) {
            m_proposals->setItem(static_cast<int>(row), static_cast<int>(col),
                                 new QTableWidgetItem(qtText(proposals.rows[row][col])));
        }
    }
    m_proposals->resizeColumnsToContents();
    // The best row is selected and Apply enabled only when something passed; with no rows, Apply
    // stays disabled from start.
    if (rows > 0) {
        m_ranking->selectRow(0);
        m_apply->setEnabled(true);
    }
    // m_progress->maximum() is the variant count set in start. For example, 120 variants cancelled
    // after 45 with 3 passing give "Cancelled after 45 of 120 variants; 3 pass.", and 120 finished
    // with 8 passing give "120 variants designed; 8 pass.".
    QString said =
        outcome.cancelled
            ? QStringLiteral("Cancelled after %1 of %2 variants; %3 pass.")
                  .arg(outcome.designed)
                  .arg(m_progress->maximum())
                  .arg(rows)
            : QStringLiteral("%1 variants designed; %2 pass.").arg(outcome.designed).arg(rows);
    // A finished search with no passing variant shows the explanation from noPassingVariantMessage
    // instead of "0 pass".
    if (rows == 0 && !outcome.cancelled) {
        said = qtText(noPassingVariantMessage(outcome));
    }
    m_status->setText(said);
}

void FrmOptimise::applyChosen() {
    const int row = m_ranking->currentRow();
    // Nothing is applied while a search runs or when the current row lies outside the stored
    // ranking.
    if (m_searching || row < 0 || row >= static_cast<int>(m_outcome.ranking.size())) {
        return;
    }
    Document& document = m_application.document();
    const std::optional<bool> keep = askToKeepProject();
    // A dismissed question leaves the document untouched.
    if (!keep) {
        return;
    }
    // The cases that will lose their loads are read from the document before acceptVariant
    // replaces the truss, and only when the project's cases are kept.
    const std::vector<std::string> emptied =
        *keep ? casesNotRebuilt(document.loadCases) : std::vector<std::string>{};
    const TrussVariant& variant = m_outcome.ranking[static_cast<std::size_t>(row)].variant;
    const GeneratorCheck check = acceptVariant(document, variant, m_baySpacing, *keep);
    // A refused variant leaves the window open, with the check's message in the status line.
    if (!check) {
        m_status->setText(qtText(check.message()));
        return;
    }
    drawModel(document);
    if (!emptied.empty()) {
        QString names;
        for (const std::string& name : emptied) {
            // Names are joined with ", ", so two cases A and B read "A, B".
            names += (names.isEmpty() ? QString() : QStringLiteral(", ")) + qtText(name);
        }
        m_application.prompts().message(
            this, QStringLiteral("KAV"),
            QStringLiteral("The load cases %1 have no loads now: their loads stood on the "
                           "nodes of the truss replaced. Run the wind tool again on the new "
                           "truss before designing.")
                .arg(names));
    }
    // The window hides rather than closes, so no close event raises m_search; applied lets whoever
    // listens react to the new model.
    hide();
    emit applied();
}

std::optional<bool> FrmOptimise::askToKeepProject() {
    if (!projectSetupAtStake(m_application.document())) {
        return true; // nothing of the project's to lose either way
    }
    const int choice = m_application.prompts().choose(
        this, QStringLiteral("KAV"),
        QStringLiteral("The project has load cases, combinations or candidate sections of its "
                       "own, and the ranking was designed with them. Keep them for the new "
                       "truss (the cases D and L are made again from its roof loads), or "
                       "replace them with the advisor's 57 sections and one set of loads?"),
        {QStringLiteral("Keep the project's load cases, combinations and candidate sections"),
         QStringLiteral("Replace them")});
    // A negative choice means the question was dismissed and gives nullopt. The first button keeps
    // the project (true) and the second replaces it (false).
    return choice < 0 ? std::nullopt : std::optional(choice == 0);
}

} // namespace kav::app
