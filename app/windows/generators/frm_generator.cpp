/*
 * Serves four generator windows from one class. lookOf picks the object name, captions, picture,
 * apply function and whether the middle-panel count is forced even, and generatorFieldCaptions
 * supplies the rows of boxes. Each edit and tick is written into the document's fields for this
 * window as it happens. showFields reads them back on each show and whenever the whole document is
 * replaced. "Apply" passes the document and the ticked load cases to the window's generator: a
 * failed check leaves the window open with its message, and a passing one returns to the geometry
 * window.
 */
#include "windows/generators/frm_generator.h"

#include "artwork/artwork.h"
#include "generators/arch_truss.h"
#include "generators/howe_roof.h"
#include "generators/lattice_truss.h"
#include "generators/portal.h"
#include "shell/kav_application.h"
#include "shell/qt_text.h"
#include "windows/frm_node.h"
#include "windows/generators/bearings_box.h"
#include "windows/window_support.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kav::app {

namespace {

/// What tells the four windows apart.
struct WindowLook {
    const char* objectName;
    const char* caption;
    const char* title;
    Glyph picture;
    // The generator run by "Apply"; it returns the check whose message the refusal line shows.
    GeneratorCheck (*apply)(Document&, GeneratedLoads);
    bool evenMiddlePanels; ///< leaving "No.Web2" makes it even
};

WindowLook lookOf(GeneratorWindow window) {
    switch (window) {
    case GeneratorWindow::HoweRoof:
        return {"frmHoweRoof", "Howe Roof", "Howe Roof", Glyph::HoweRoof, applyHoweRoof, true};
    case GeneratorWindow::ArchTruss:
        return {"frmArch", "Arch Truss", "Arch Truss", Glyph::ArchTruss, applyArchTruss, true};
    case GeneratorWindow::Portal:
        return {"frmBeamRoof", "Beam Roof", "Portal", Glyph::Portal, applyPortal, false};
    // Any other window value, the lattice truss among them, falls through to the lattice look
    // below.
    default:
        break;
    }
    return {"frmLattice",        "Lattice Truss",   "Lattice Truss",
            Glyph::LatticeTruss, applyLatticeTruss, false};
}

/// The unit shown after a field: lengths in metres, loads in kg/m^2, counts without one.
QString unitOf(int controlNumber) {
    if (controlNumber == 11 || controlNumber == 12) {
        return QStringLiteral("kg/m^2");
    }
    return controlNumber >= 4 && controlNumber <= 6 ? QString() : QStringLiteral("m.");
}

constexpr int middlePanels = 5; // Text5, "No.Web2"
constexpr int windowWidth = 7560;
constexpr int windowHeight = 5520;
constexpr int fieldTop = 600;
// Field rows start at 600 twips and sit 345 apart, so the third row's top is 600 + 2 × 345 = 1290.
constexpr int fieldStep = 345;

} // namespace

FrmGenerator::FrmGenerator(KavApplication& application, GeneratorWindow window)
    : m_application(application), m_window(window) {
    const WindowLook look = lookOf(window);
    setObjectName(QString::fromLatin1(look.objectName));
    setWindowTitle(QString::fromLatin1(look.caption));
    setFixedSizeInTwips(this, windowWidth, windowHeight);
    // Mouse tracking makes move events arrive with no button pressed, which is what lets
    // mouseMoveEvent hide the note as the pointer moves on.
    setMouseTracking(true);
    createFocusSink(this);

    auto* title = new QLabel(QString::fromLatin1(look.title), this);
    title->setObjectName(QStringLiteral("Label13"));
    title->setStyleSheet(QStringLiteral("color: #0000C0; font-weight: bold; font-size: 16px;"));
    placeInTwips(title, 240, 120, 3720, 420);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setFrameShape(QFrame::Box);
    placeInTwips(picture, 240, fieldTop, 3720, 2760);
    picture->setPixmap(glyphPixmap(look.picture, picture->contentsRect().size()));

    m_includingColumn = new QCheckBox(QStringLiteral("Including Column"), this);
    m_includingColumn->setObjectName(QStringLiteral("Check1"));
    placeInTwips(m_includingColumn, 240, 3480, 2400, 300);
    // clicked comes only from user interaction, so the setCheckState calls in showFields do not
    // echo back into the document. A user click can only store Ticked or Clear.
    connect(m_includingColumn, &QCheckBox::clicked, this, [this](bool ticked) {
        fields().includingColumn = ticked ? CheckState::Ticked : CheckState::Clear;
        m_application.document().typed(DocumentPart::TypedText);
    });
    // m_loadCases is filled here and never reset, so apply can dereference it.
    m_loadCases.emplace(this, LoadCaseTicks::Place{240, 3780, 3720},
                        LoadCaseTicks::Place{480, 4080, 3480});
    // Held for the run like the ticks; the support table saves what it gave.
    m_bearings = addBearingsBox(this, window, 240, 4410,
                                [this](Bearings bearings) { fields().bearings = bearings; });

    m_notePicture = new QLabel(this);
    m_notePicture->setObjectName(QStringLiteral("Image2"));
    m_notePicture->setPixmap(glyphPixmap(Glyph::Help, QSize(20, 20)));
    m_notePicture->setToolTip(QStringLiteral("Dead Load"));
    m_notePicture->setCursor(Qt::PointingHandCursor);
    m_notePicture->installEventFilter(this);
    // The note is placed over the load-case ticks and stays hidden until the help picture is
    // pressed.
    m_note = new QLabel(
        QStringLiteral("Include : Roof, Purlin, Truss, Bracing, Ceiling, and all Utility"), this);
    m_note->setObjectName(QStringLiteral("Label14"));
    m_note->setWordWrap(true);
    m_note->setStyleSheet(QStringLiteral("background: #FFFFE1; border: 1px solid #808080;"));
    placeInTwips(m_note, 240, 3840, 3720, 600);
    m_note->hide();

    m_refusal = new QLabel(this);
    m_refusal->setObjectName(QStringLiteral("Label15"));
    m_refusal->setStyleSheet(QStringLiteral("color: #C00000;"));
    m_refusal->setWordWrap(true);
    placeInTwips(m_refusal, 240, 4770, 4560, 600);

    buildFields();

    auto* apply = new QPushButton(QStringLiteral("Apply"), this);
    apply->setObjectName(QStringLiteral("Command1"));
    placeInTwips(apply, windowWidth - 2760, windowHeight - 600, 1215, 420);
    connect(apply, &QPushButton::clicked, this, &FrmGenerator::apply);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    placeInTwips(cancel, windowWidth - 1455, windowHeight - 600, 1215, 420);
    connect(cancel, &QPushButton::clicked, this, [this] {
        moveFocusToSink(this);
        returnToGeometryWindow();
    });

    // Only a whole-document change reloads the boxes. Typing in this window reports TypedText, so
    // the box being edited is not rewritten under the cursor.
    connect(&m_application.documentSignals(), &DocumentSignals::changed, this,
            [this](DocumentPart part) {
                if (part == DocumentPart::Whole) {
                    showFields();
                }
            });
}

GeneratorFields& FrmGenerator::fields() {
    return generatorFields(m_application.document(), m_window);
}

void FrmGenerator::buildFields() {
    int top = fieldTop;
    for (const FieldCaption& field : generatorFieldCaptions(m_window)) {
        const int number = field.controlNumber;
        auto* caption = new QLabel(qtText(field.caption), this);
        placeInTwips(caption, 4200, top, 1320, 300);
        auto* text = new QLineEdit(this);
        text->setObjectName(qtText(field.controlName));
        placeInTwips(text, 5520, top - 15, 960, 315);
        auto* unit = new QLabel(unitOf(number), this);
        placeInTwips(unit, 6540, top, 900, 300);
        connect(text, &QLineEdit::textEdited, this, [this, number](const QString& typed) {
            // A generator's boxes shape no model until "Apply": no result depends on them.
            typeText(m_application.document(), fields().text(number), typed.toStdString(),
                     DocumentPart::TypedText);
        });
        // m_notePicture exists before buildFields runs, so it can be moved here. Without a control
        // 11 it keeps its default place.
        if (number == 11) {
            // The dead load note sits beside "Dead Load".
            placeInTwips(m_notePicture, 7200, top - 15, 300, 300);
        }
        // Boxes are keyed by control number, the same index fields().text takes, so showFields can
        // pair each box with its stored text.
        m_texts[number] = text;
        top += fieldStep;
    }
    // at() throws std::out_of_range when control 5 is not among this window's captions, so any
    // look with evenMiddlePanels needs a field numbered 5.
    if (lookOf(m_window).evenMiddlePanels) {
        QLineEdit* middle = m_texts.at(middlePanels);
        onFocusLost(middle, [this, middle] {
            // The count is rounded in the document first and the box is then rewritten from it, so
            // both agree once focus leaves.
            roundFieldUpToEven(fields().text(middlePanels));
            middle->setText(qtText(fields().text(middlePanels)));
        });
    }
}

void FrmGenerator::showFields() {
    // Every box is overwritten unconditionally, which suits the moments this runs: showing the
    // window or a whole-document reload.
    for (const auto& [number, text] : m_texts) {
        text->setText(qtText(fields().text(number)));
    }
    const CheckState tick = fields().includingColumn;
    // Tristate is allowed only while the stored state is Greyed, so a user click can never put the
    // box back into the partial state.
    m_includingColumn->setTristate(tick == CheckState::Greyed);
    m_includingColumn->setCheckState(tick == CheckState::Ticked   ? Qt::Checked
                                     : tick == CheckState::Greyed ? Qt::PartiallyChecked
                                                                  : Qt::Unchecked);
    showBearings(m_bearings, m_window, fields().bearings);
}

void FrmGenerator::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    showFields();
    // A refusal and an open note from an earlier visit are cleared.
    m_refusal->clear();
    m_note->hide();
    QWidget::showEvent(event);
}

void FrmGenerator::apply() {
    moveFocusToSink(this);
    const GeneratedLoads loads = m_loadCases->loads();
    const GeneratorCheck check = lookOf(m_window).apply(m_application.document(), loads);
    if (!check) {
        // The window stays open with the model unchanged; the line says which field to mend.
        m_refusal->setText(qtText(check.message()));
        return;
    }
    returnToGeometryWindow();
}

void FrmGenerator::returnToGeometryWindow() {
    m_application.showInstead(this, m_application.geometryWindow());
}

void FrmGenerator::closeEvent(QCloseEvent* event) {
    event->ignore();
    moveFocusToSink(this);
    returnToGeometryWindow();
}

void FrmGenerator::mouseMoveEvent(QMouseEvent* event) {
    m_note->hide();
    QWidget::mouseMoveEvent(event);
}

bool FrmGenerator::eventFilter(QObject* watched, QEvent* event) {
    // A press on the help picture shows the note and raises it above the ticks it covers;
    // returning true keeps the press from going further.
    if (watched == m_notePicture && event->type() == QEvent::MouseButtonPress) {
        m_note->show();
        m_note->raise();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kav::app
