#include "windows/frm_dud.h"

#include "fea/engine/input_file_failure.h"
#include "grid/grid_view.h"
#include "shell/kav_application.h"
#include "windows/frm_input.h"
#include "windows/progress_list_model.h"
#include "windows/window_support.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>

namespace kav::app {

namespace {

const QString createInputFile = QStringLiteral("Create Input File");
const QString dudAnalysis = QStringLiteral("DUD ANALYSIS");
const QString running = QStringLiteral("Run");
const QString finished = QStringLiteral("Finish");

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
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

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1);
    connect(m_timer, &QTimer::timeout, this, &FrmDUD::tick);
}

QString FrmDUD::state() const {
    return m_state->text();
}

void FrmDUD::setState(const QString& state) {
    m_state->setText(state);
}

void FrmDUD::startRun() {
    FrmInput* main = m_application.mainWindow();
    setState(createInputFile);
    RunStepOutcome outcome;
    try {
        m_paths = standardRunFilePaths();
        outcome = prepareRun(m_application.document(), m_application.designState(),
                             m_paths.deck);
    } catch (const std::filesystem::filesystem_error& error) {
        outcome.status = RunStepOutcome::Status::DeckFileError;
        outcome.message = error.what();
    }
    if (!outcome.ready()) {
        // No candidate section stops the Run without a word; every other refusal says why.
        if (outcome.status != RunStepOutcome::Status::NoCandidateSection) {
            m_application.prompts().message(main, QStringLiteral("KAV"),
                                            QString::fromStdString(outcome.message));
        }
        return;
    }
    setState(dudAnalysis);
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
    if (state() == dudAnalysis) {
        runAnalysis();
    } else if (state() == running) {
        finish();
    }
}

void FrmDUD::runAnalysis() {
    setState(running);
    m_progress->clear();
    fea::AnalysisOutcome outcome = analyseModel(m_paths, *m_progress);
    m_progress->flush();
    m_list->scrollToBottom();
    if (!outcome.succeeded()) {
        m_application.prompts().message(this, fromView(fea::inputFileFailureTitle),
                                        fromView(fea::inputFileFailureMessage),
                                        QMessageBox::Question);
        finish();
    }
}

void FrmDUD::finish() {
    if (state() != running) {
        return;
    }
    setState(finished);
    m_timer->stop();
    m_design->setEnabled(true);
}

void FrmDUD::design() {
    moveFocusToSink(this);
    m_forces->show();
    m_forces->raise();
    DesignStepOutcome outcome = designMembers(m_application.document(),
                                              m_application.designState(), m_paths.listing);
    m_forces->refresh();
    if (!outcome.checked()) {
        m_application.prompts().message(this, QStringLiteral("KAV"),
                                        QString::fromStdString(outcome.message));
    }
    m_back->setEnabled(true);
    m_design->setEnabled(false);
}

void FrmDUD::back() {
    moveFocusToSink(this);
    selectSections(m_application.document(), m_application.designState());
    FrmInput* main = m_application.mainWindow();
    m_application.showInstead(this, main);
    main->refreshFromDocument();
    main->redrawModel();
}

void FrmDUD::closeEvent(QCloseEvent* event) {
    event->ignore();
    m_timer->stop();
    m_application.showInstead(this, m_application.mainWindow());
}

} // namespace kav::app
