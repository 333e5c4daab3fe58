/*
 * Builds the bracing window from the document's bracing fields and writes each edit straight back
 * into that document. Typing in the member box lets the document recompute its values before
 * showValues repaints the blue labels. "Update Main Truss", and a double click on the title,
 * refill the fields the same way. "Apply" hands the document to applyBracing and leaves for the
 * geometry window only when the check passes; otherwise it shows the check's message. Closing
 * never destroys the window: it is swapped back for the geometry window, so one instance serves
 * every visit.
 */
#include "windows/generators/frm_bracing.h"

#include "artwork/artwork.h"
#include "generators/bracing.h"
#include "shell/kav_application.h"
#include "shell/qt_text.h"
#include "windows/frm_node.h"
#include "windows/window_support.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kav::app {

namespace {

constexpr int windowWidth = 7560;
constexpr int windowHeight = 4920;

} // namespace

FrmBracing::FrmBracing(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmBracing"));
    setWindowTitle(QStringLiteral("Bracing"));
    setFixedSizeInTwips(this, windowWidth, windowHeight);
    createFocusSink(this);

    m_title = new QLabel(QStringLiteral("Bracing"), this);
    m_title->setObjectName(QStringLiteral("Label13"));
    m_title->setStyleSheet(QStringLiteral("color: #0000C0; font-weight: bold; font-size: 16px;"));
    placeInTwips(m_title, 240, 120, 3720, 420);
    // The filter is what lets a double click on the title load the sample bracing in eventFilter.
    m_title->installEventFilter(this);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setFrameShape(QFrame::Box);
    placeInTwips(picture, 240, 600, 3720, 2760);
    // The picture is scaled to the label's contents rectangle, so it has to come after
    // placeInTwips has sized the label.
    picture->setPixmap(glyphPixmap(Glyph::Bracing, picture->contentsRect().size()));

    // Caption, value and unit, one row each; the values are the blue labels.
    struct Row {
        const char* caption;
        const char* valueName;
        const char* unit;
        QLabel** value;
    };
    // A row whose value pointer is null gets the editable member box instead of a blue label. Rows
    // sit 420 twips apart, so their tops run 600, 1020, 1440, 1860 and 2280.
    const Row rows[] = {
        {"Main Trusss :", "Label12", "", &m_mainTruss},
        {"Bracing to Member", "Text1", "", nullptr},
        {"Lateral Force", "Label9", "Kg.", &m_lateralForce},
        {"Length", "Label1", "m.", &m_length},
        {"Bracing Depth", "Label2", "m.", &m_bracingDepth},
    };
    int top = 600;
    for (const Row& row : rows) {
        auto* caption = new QLabel(QString::fromLatin1(row.caption), this);
        placeInTwips(caption, 4200, top, 1560, 300);
        if (row.value != nullptr) {
            auto* value = new QLabel(this);
            value->setObjectName(QString::fromLatin1(row.valueName));
            value->setStyleSheet(QStringLiteral("color: #0000C0;"));
            placeInTwips(value, 5820, top, 1080, 300);
            *row.value = value;
        } else {
            m_member = new QLineEdit(this);
            m_member->setObjectName(QString::fromLatin1(row.valueName));
            placeInTwips(m_member, 5820, top - 15, 900, 315);
        }
        auto* unit = new QLabel(QString::fromLatin1(row.unit), this);
        placeInTwips(unit, 6960, top, 480, 300);
        top += 420;
    }
    // The typed-length box copies the "Length" label's geometry, so it must be made after the loop
    // has placed that label. Only one of the two shows at a time, chosen by lengthTyped in
    // showValues.
    m_typedLength = new QLineEdit(this);
    m_typedLength->setObjectName(QStringLiteral("Text2"));
    m_typedLength->setGeometry(m_length->geometry().adjusted(0, -1, -1, 0));
    m_typedLength->hide();
    connect(m_typedLength, &QLineEdit::textEdited, this, [this](const QString& typed) {
        Document& document = m_application.document();
        typeText(document, document.bracing.length, typed.toStdString(), DocumentPart::TypedText);
    });
    connect(m_member, &QLineEdit::textEdited, this, [this](const QString& typed) {
        Document& document = m_application.document();
        typeText(document, document.bracing.bracingToMember, typed.toStdString(),
                 DocumentPart::TypedText);
        // The member determines the derived values, so the document recomputes them before they
        // are shown again.
        bracingToMemberChanged(document);
        showValues();
    });

    m_refusal = new QLabel(this);
    m_refusal->setObjectName(QStringLiteral("Label15"));
    m_refusal->setStyleSheet(QStringLiteral("color: #C00000;"));
    m_refusal->setWordWrap(true);
    placeInTwips(m_refusal, 240, 3480, 7080, 540);

    struct Button {
        const char* name;
        const char* caption;
        int left;
    };
    const Button buttons[] = {{"Command3", "Update Main Truss", 240},
                              {"Command1", "Apply", windowWidth - 2760},
                              {"Command2", "Cancel", windowWidth - 1455}};
    for (const Button& entry : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(entry.caption), this);
        button->setObjectName(QString::fromLatin1(entry.name));
        // "Update Main Truss" is the only button at 240 and gets the wider 1800 twips. Apply sits
        // at 7560 − 2760 = 4800 and Cancel at 7560 − 1455 = 6105, both 1215 wide.
        placeInTwips(button, entry.left, windowHeight - 600, entry.left == 240 ? 1800 : 1215, 420);
    }
    // The buttons are looked up again by object name, so these names must stay unique among the
    // window's children.
    connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            &FrmBracing::apply);
    connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            [this] {
                moveFocusToSink(this);
                returnToGeometryWindow();
            });
    connect(findChild<QPushButton*>(QStringLiteral("Command3")), &QPushButton::clicked, this,
            [this] {
                moveFocusToSink(this);
                updateMainTruss(m_application.document());
                showValues();
            });
}

void FrmBracing::showValues() {
    const BracingWindowFields& bracing = m_application.document().bracing;
    m_mainTruss->setText(qtText(bracing.mainTruss));
    // Rewriting an edit box while it is being typed in would move the cursor. The write happens
    // only when the document's text differs from the box, as after the sample fill or an update,
    // not when it already matches what was typed.
    if (m_member->text() != qtText(bracing.bracingToMember)) {
        m_member->setText(qtText(bracing.bracingToMember));
    }
    m_lateralForce->setText(qtText(bracing.lateralForce));
    m_length->setText(qtText(bracing.length));
    // With lengthTyped set, the length comes from the user, so the editable box replaces the
    // label.
    m_length->setVisible(!bracing.lengthTyped);
    m_typedLength->setVisible(bracing.lengthTyped);
    if (m_typedLength->text() != qtText(bracing.length)) {
        m_typedLength->setText(qtText(bracing.length));
    }
    m_bracingDepth->setText(qtText(bracing.bracingDepth));
}

void FrmBracing::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    // A refusal left from an earlier visit is cleared, so only this visit's "Apply" can show one.
    m_refusal->clear();
    showValues();
    QWidget::showEvent(event);
}

void FrmBracing::apply() {
    moveFocusToSink(this);
    const GeneratorCheck check = applyBracing(m_application.document());
    if (!check) {
        // The window stays open with the model unchanged; the line says what to mend.
        m_refusal->setText(qtText(check.message()));
        return;
    }
    returnToGeometryWindow();
}

void FrmBracing::returnToGeometryWindow() {
    m_application.showInstead(this, m_application.geometryWindow());
}

// Ignoring the close keeps the widget alive; the application shows the geometry window in its
// place instead.
void FrmBracing::closeEvent(QCloseEvent* event) {
    event->ignore();
    moveFocusToSink(this);
    returnToGeometryWindow();
}

bool FrmBracing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_title && event->type() == QEvent::MouseButtonDblClick) {
        fillBracingSample(m_application.document());
        showValues();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kav::app
