#include "windows/frm_dud.h"

#include "fea/engine/input_file_failure.h"
#include "floor/floor_database.h"
#include "grid/grid_view.h"
#include "shell/kav_application.h"
#include "shell/qt_text.h"
#include "windows/floor/floor_database_consent.h"
#include "windows/frm_input.h"
#include "windows/progress_list_model.h"
#include "windows/window_growth.h"
#include "windows/window_support.h"
#include "workflow/main_workflow.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>

namespace kav::app {

namespace {

QString caption(FrmDUD::State state) {
    switch (state) {
    case FrmDUD::State::CreateInputFile:
        return QStringLiteral("Create Input File");
    case FrmDUD::State::DudAnalysis:
        return QStringLiteral("DUD ANALYSIS");
    case FrmDUD::State::Running:
        return QStringLiteral("Run");
    case FrmDUD::State::Finished:
        return QStringLiteral("Finish");
    case FrmDUD::State::Failed:
        return QStringLiteral("Analysis failed");
    }
    return {};
}

} // namespace

FrmDUD::FrmDUD(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("FrmDUD"));
    setWindowTitle(QStringLiteral("FINITE ELEMENT ANALYSIS"));
    setFixedSizeInTwips(this, 8775, 6360);
    createFocusSink(this);

    m_progress = new ProgressListModel(this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setModel(m_progress);
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(8.4);
    m_list->setFont(fixed);
    placeInTwips(m_list, 120, 120, 8535, 5148);

    m_forces = new GridView(m_application.model(m_application.document().memberForceTable),
                            QStringLiteral("MSFlexGrid1"), this);
    placeInTwips(m_forces, 120, 120, 8535, 5295);
    m_forces->hide();

    auto* caption = new QLabel(QStringLiteral("ANALYSIS STATUS :"), this);
    caption->setObjectName(QStringLiteral("Label2"));
    placeInTwips(caption, 120, 5580, 1800, 285);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("Label1"));
    QFont bold = m_state->font();
    bold.setBold(true);
    m_state->setFont(bold);
    placeInTwips(m_state, 1920, 5580, 2400, 285);

    m_design = new QPushButton(QStringLiteral("Design"), this);
    m_design->setObjectName(QStringLiteral("Command1"));
    placeInTwips(m_design, 5880, 5520, 1320, 420);
    m_back = new QPushButton(QStringLiteral("Back"), this);
    m_back->setObjectName(QStringLiteral("Command2"));
    placeInTwips(m_back, 7320, 5520, 1320, 420);
    m_design->setEnabled(false);
    connect(m_design, &QPushButton::clicked, this, &FrmDUD::design);
    connect(m_back, &QPushButton::clicked, this, &FrmDUD::back);

    keepInView({m_design, m_back});
    letGrow(this, {{m_list, GrowRight | GrowDown},
                   {m_forces, GrowRight | GrowDown},
                   {caption, FollowBottom},
                   {m_state, FollowBottom},
                   {m_design, FollowRight | FollowBottom},
                   {m_back, FollowRight | FollowBottom}});

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1);
    connect(m_timer, &QTimer::timeout, this, &FrmDUD::tick);
}

void FrmDUD::setState(State state) {
    m_runState = state;
    m_state->setText(caption(state));
}

RunStepOutcome FrmDUD::prepare(UnloadedModel unloaded) {
    try {
        m_paths = standardRunFilePaths();
        return prepareRun(m_application.document(), m_application.designState(), m_paths.deck,
                          unloaded);
    } catch (const std::filesystem::filesystem_error& error) {
        RunStepOutcome outcome;
        outcome.status = RunStepOutcome::Status::DeckFileError;
        outcome.message = error.what();
        return outcome;
    }
}

void FrmDUD::startRun() {
    FrmInput* main = m_application.mainWindow();
    setState(State::CreateInputFile);
    RunStepOutcome outcome = prepare(UnloadedModel::Ask);
    if (outcome.status == RunStepOutcome::Status::Unloaded &&
        m_application.prompts().confirm(main, QStringLiteral("KAV"),
                                        QString::fromStdString(outcome.message) +
                                            QStringLiteral("\n\nDesign it anyway?"))) {
        outcome = prepare(UnloadedModel::Accepted);
    } else if (outcome.status == RunStepOutcome::Status::Unloaded) {
        return; // the user chose not to design it: nothing has changed
    }
    showHint(m_application.document(), outcome.hint);
    if (!outcome.ready()) {
        // No candidate section stops the Run without a word; every other refusal says why.
        if (outcome.status != RunStepOutcome::Status::NoCandidateSection) {
            m_application.prompts().message(main, QStringLiteral("KAV"),
                                            QString::fromStdString(outcome.message));
        }
        return;
    }
    for (const std::string& warning : outcome.warnings) {
        m_application.prompts().message(main, QStringLiteral("KAV"),
                                        QString::fromStdString(warning));
    }
    setState(State::DudAnalysis);
    m_back->setEnabled(false);
    m_design->setEnabled(false);
    m_application.showInstead(main, this);
}

void FrmDUD::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    m_forces->hide();
    m_timer->start();
    QWidget::showEvent(event);
}

void FrmDUD::tick() {
    if (m_runState == State::DudAnalysis) {
        runAnalysis();
    } else if (m_runState == State::Running) {
        finish();
    }
}

void FrmDUD::runAnalysis() {
    setState(State::Running);
    m_progress->clear();
    DesignState& design = m_application.designState();
    fea::AnalysisOutcome outcome = analyseModel(design, m_paths, *m_progress);
    m_progress->flush();
    m_list->scrollToBottom();
    if (outcome.status == fea::AnalysisOutcome::Status::FileError) {
        // The listing could not be written, or would have passed its limit: the reason says.
        m_application.prompts().message(this, QStringLiteral("KAV"), qtText(outcome.reason));
        finish();
    } else if (!outcome.succeeded()) {
        // The system's own words first, then what stopped in words every user can read.
        m_application.prompts().message(this, qtText(fea::inputFileFailureTitle),
                                        qtText(fea::inputFileFailureMessage) +
                                            QStringLiteral("\n\n") +
                                            qtText(analysisFailureDetail(outcome)),
                                        QMessageBox::Question);
        finish();
    }
}

void FrmDUD::finish() {
    if (m_runState != State::Running) {
        return;
    }
    m_timer->stop();
    // Only an analysis that ended normally can be designed from; a failed one leaves nothing.
    const bool analysed = m_application.designState().analysed;
    setState(analysed ? State::Finished : State::Failed);
    m_design->setEnabled(analysed);
    m_back->setEnabled(!analysed); // back to the model to mend it
}

void FrmDUD::design() {
    moveFocusToSink(this);
    m_forces->show();
    m_forces->raise();
    DesignStepOutcome outcome =
        designMembers(m_application.document(), m_application.designState(), m_paths.listing);
    if (!outcome.checked()) {
        m_application.prompts().message(this, QStringLiteral("KAV"),
                                        QString::fromStdString(outcome.message));
    }
    m_back->setEnabled(true);
    m_design->setEnabled(false);
}

void FrmDUD::back() {
    moveFocusToSink(this);
    Document& document = m_application.document();
    // The question about a floor database outside the run folder comes before anything moves.
    const std::optional<std::filesystem::path> database =
        appendsFloorLevels(document) ? floorDatabaseToUse(m_application, this) : std::nullopt;
    const SelectionOutcome outcome =
        selectSections(document, m_application.designState(), database);
    showHint(document, outcome.hint);
    drawModel(document);
    m_application.showInstead(this, m_application.mainWindow());
    const FloorLevelsAppend::Status appended = outcome.floorLevels.status;
    if (appended == FloorLevelsAppend::Status::FileError ||
        appended == FloorLevelsAppend::Status::Refused) {
        m_application.prompts().message(m_application.mainWindow(), QStringLiteral("KAV"),
                                        qtText(outcome.floorLevels.message));
    }
}

void FrmDUD::closeEvent(QCloseEvent* event) {
    event->ignore();
    m_timer->stop();
    m_application.showInstead(this, m_application.mainWindow());
}

} // namespace kav::app
