/*
 * Runs the truss advisor window, whose whole state lives in document().advisor. Each edit, type
 * choice or bearings choice is written there at once, and the fields and proposal are read back
 * from it in showEvent. "OK" asks acceptAdvice to generate, with a confirmation first when only
 * candidates would change, and either returns to the main window or shows the refusal. "Optimise"
 * checks the search values before starting the single FrmOptimise child. Closing never destroys
 * the window; it hands over to the main window.
 */
#include "windows/generators/frm_advisor.h"

#include "artwork/artwork.h"
#include "generators/advisor.h"
#include "optimise/ranking_rows.h"
#include "shell/kav_application.h"
#include "shell/qt_text.h"
#include "windows/frm_input.h"
#include "windows/generators/bearings_box.h"
#include "windows/generators/frm_optimise.h"
#include "windows/window_support.h"
#include "workflow/main_workflow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kav::app {

namespace {

constexpr int windowWidth = 8040;
// Room under the fields for the proposal's three lines above the buttons.
constexpr int windowHeight = 5520;

// Option index to type; a type outside this table, such as None, leaves no option checked and no
// picture visible.
constexpr std::array<AdvisorTrussType, 3> typeOfOption{
    AdvisorTrussType::LatticeTruss, AdvisorTrussType::HoweRoof, AdvisorTrussType::ArchTruss};

} // namespace

FrmAdvisor::FrmAdvisor(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmAdvisor"));
    setWindowTitle(QStringLiteral("Adviser"));
    setFixedSizeInTwips(this, windowWidth, windowHeight);
    createFocusSink(this);

    auto* frame = new QGroupBox(QStringLiteral("Type"), this);
    placeInTwips(frame, 240, 120, 2400, 1500);
    // These captions and pictures follow the order of typeOfOption.
    const char* captions[3] = {"Lattice Truss", "Howe Roof", "Arch Truss"};
    const Glyph pictures[3] = {Glyph::LatticeTruss, Glyph::HoweRoof, Glyph::ArchTruss};
    for (int index = 0; index < 3; ++index) {
        auto* option = new QRadioButton(QString::fromLatin1(captions[index]), frame);
        option->setObjectName(QStringLiteral("Option%1").arg(index + 1));
        placeInTwips(option, 180, 300 + index * 360, 2100, 300);
        connect(option, &QRadioButton::clicked, this, [this, index] {
            m_application.document().advisor.type = typeOfOption[index];
            showFields();
        });
        m_types[index] = option;
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("Image%1").arg(index + 1));
        picture->setFrameShape(QFrame::Box);
        // All three pictures share one place; showFields makes only the chosen type's picture
        // visible.
        placeInTwips(picture, 2880, 120, 4920, 1500);
        // The pixmap is sized from contentsRect, which is taken after placement, so the frame is
        // excluded.
        picture->setPixmap(glyphPixmap(pictures[index], picture->contentsRect().size()));
        picture->hide();
        m_pictures[index] = picture;
    }

    int top = 1800;
    // controlNumber counts from 1: the box is stored at number - 1, and the document slot is
    // reached by advisor.text(number).
    for (const FieldCaption& field : generatorFieldCaptions(GeneratorWindow::Advisor)) {
        const int number = field.controlNumber;
        auto* caption = new QLabel(qtText(field.caption), this);
        placeInTwips(caption, 240, top, 2400, 300);
        auto* text = new QLineEdit(this);
        text->setObjectName(qtText(field.controlName));
        placeInTwips(text, 2700, top - 15, 1080, 315);
        auto* unit = new QLabel(QStringLiteral("m."), this);
        placeInTwips(unit, 3840, top, 480, 300);
        // textEdited does not fire for setText, so filling the fields in showFields writes nothing
        // back to the document.
        connect(text, &QLineEdit::textEdited, this, [this, number](const QString& typed) {
            m_application.document().advisor.text(number) = typed.toStdString();
            showProposal();
        });
        m_texts[static_cast<std::size_t>(number - 1)] = text;
        top += 400;
    }

    // Beside each other: under them the window has only the room of its buttons.
    m_loadCases.emplace(this, LoadCaseTicks::Place{240, top, 3600},
                        LoadCaseTicks::Place{4440, top, 3360});

    m_refusal = new QLabel(this);
    m_refusal->setObjectName(QStringLiteral("Label15"));
    m_refusal->setStyleSheet(QStringLiteral("color: #C00000;"));
    m_refusal->setWordWrap(true);
    // The refusal area spans 1800 to 3000 on the right, above the bearings box at 3240.
    placeInTwips(m_refusal, 4440, 1800, 3360, 1200);
    m_proposal = new QLabel(this);
    m_proposal->setObjectName(QStringLiteral("lblProposal"));
    m_proposal->setWordWrap(true);
    // The proposal spans 4140 to 4860, just above the buttons, whose top is 5520 - 600 = 4920.
    placeInTwips(m_proposal, 240, windowHeight - 1380, windowWidth - 480, 720);
    m_bearings =
        addBearingsBox(this, GeneratorWindow::Advisor, 4440, 3240, [this](Bearings bearings) {
            m_application.document().advisor.bearings = bearings;
        });

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    placeInTwips(ok, windowWidth - 2760, windowHeight - 600, 1215, 420);
    connect(ok, &QPushButton::clicked, this, &FrmAdvisor::accept);
    auto* optimise = new QPushButton(QStringLiteral("Optimise"), this);
    optimise->setObjectName(QStringLiteral("cmdOptimise"));
    placeInTwips(optimise, 240, windowHeight - 600, 1215, 420);
    connect(optimise, &QPushButton::clicked, this, &FrmAdvisor::optimise);
    // One optimiser window is created here and reused; its applied signal sends the user back to
    // the main window.
    m_optimise = new FrmOptimise(m_application, this);
    connect(m_optimise, &FrmOptimise::applied, this, &FrmAdvisor::returnToMainWindow);

    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    placeInTwips(cancel, windowWidth - 1455, windowHeight - 600, 1215, 420);
    connect(cancel, &QPushButton::clicked, this, [this] {
        moveFocusToSink(this);
        returnToMainWindow();
    });
}

void FrmAdvisor::showFields() {
    const AdvisorFields& advisor = m_application.document().advisor;
    // Each box is filled from the document's text of the same index.
    for (std::size_t index = 0; index < m_texts.size(); ++index) {
        m_texts[index]->setText(qtText(advisor.texts[index]));
    }
    for (std::size_t index = 0; index < m_types.size(); ++index) {
        const bool chosen = advisor.type == typeOfOption[index];
        m_types[index]->setChecked(chosen);
        m_pictures[index]->setVisible(chosen);
    }
    showBearings(m_bearings, GeneratorWindow::Advisor, advisor.bearings);
    showProposal();
}

void FrmAdvisor::showProposal() {
    const AdvisorFields& advisor = m_application.document().advisor;
    // An empty proposal clears the label instead of showing the prefix alone.
    const std::string proposal = advisorProposalText(advisor, advisor.type);
    m_proposal->setText(proposal.empty() ? QString()
                                         : QStringLiteral("Proposal: ") + qtText(proposal));
}

void FrmAdvisor::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    // showAdvisor runs on the document before the fields are read from it.
    showAdvisor(m_application.document());
    showFields();
    // A refusal from an earlier visit is cleared on each showing.
    m_refusal->clear();
    QWidget::showEvent(event);
}

void FrmAdvisor::accept() {
    moveFocusToSink(this);
    Document& document = m_application.document();
    // The confirmation is asked only when adviceOnlyReplacesCandidates holds; declining leaves the
    // document untouched and the window open.
    if (adviceOnlyReplacesCandidates(document) &&
        !m_application.prompts().confirm(
            this, QStringLiteral("KAV"),
            QStringLiteral("No truss type is chosen: \"OK\" generates no truss and only "
                           "replaces the candidate sections with the advisor's 57. Replace "
                           "them?"))) {
        return;
    }
    // The ticked load cases go with the document to acceptAdvice; a failed check keeps the window
    // open with its message.
    const GeneratorCheck check = acceptAdvice(document, m_loadCases->loads());
    if (!check) {
        m_refusal->setText(qtText(check.message()));
        return;
    }
    // The model is drawn only when a truss type was generated; with None only the candidate
    // sections change.
    if (document.advisor.type != AdvisorTrussType::None) {
        drawModel(document);
    }
    returnToMainWindow();
}

void FrmAdvisor::optimise() {
    moveFocusToSink(this);
    TrussSearchSpace space;
    // searchSpaceRefusal runs only when the values were read without refusal; the label is set
    // either way, so an empty result clears an old message.
    std::string refusal = readSearchValues(m_application.document().advisor, space);
    if (refusal.empty()) {
        refusal = searchSpaceRefusal(space);
    }
    m_refusal->setText(qtText(refusal));
    if (refusal.empty()) {
        centreOnScreen(m_optimise);
        m_optimise->show();
        m_optimise->raise();
        // The optimiser is centred and shown before the search starts on the checked space.
        m_optimise->start(space);
    }
}

void FrmAdvisor::returnToMainWindow() {
    m_application.showInstead(this, m_application.mainWindow());
}

void FrmAdvisor::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window alive for reuse, while the application shows the main
    // window in its place.
    event->ignore();
    returnToMainWindow();
}

} // namespace kav::app
