#include "windows/floor/frm_wizard_floor.h"

#include "artwork/artwork.h"
#include "floor/floor_wizard.h"
#include "grid/cell_editor.h"
#include "grid/grid_view.h"
#include "shell/kav_application.h"
#include "shell/qt_text.h"
#include "windows/floor/floor_database_consent.h"
#include "windows/floor/frm_column_design.h"
#include "windows/frm_node.h"
#include "windows/window_growth.h"
#include "windows/window_support.h"
#include "workflow/floor_steps.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kav::app {

namespace {

/// The wizard's boxes in the order of their controls, Text1 to Text8.
std::array<std::string*, 8> boxTexts(FloorWizardFields& wizard) {
    return {&wizard.length,      &wizard.bayCountAlongLength,
            &wizard.width,       &wizard.bayCountAlongWidth,
            &wizard.firstLevel,  &wizard.lastLevel,
            &wizard.levelHeight, &wizard.floorDatabase};
}

} // namespace

FrmWizardFloor::FrmWizardFloor(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmWizardFloor"));
    setWindowTitle(QStringLiteral("Floor"));
    setFixedSizeInTwips(this, 10200, 7560);
    createFocusSink(this);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setFrameShape(QFrame::Box);
    placeInTwips(picture, 240, 240, 3600, 2700);
    picture->setPixmap(glyphPixmap(Glyph::Floor, picture->contentsRect().size()));
    buildBoxes();
    buildBayTables();
    buildButtons();
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("Label11"));
    m_state->setWordWrap(true);
    placeInTwips(m_state, 240, 6480, 9720, 420);
    connect(&m_application.documentSignals(), &DocumentSignals::changed, this,
            [this](DocumentPart part) {
                if (part == DocumentPart::Whole) {
                    showBoxes();
                }
            });
}

void FrmWizardFloor::buildBoxes() {
    const char* captions[8] = {
        "Length", "No. Bay",      "Width",         "No Bay", "Apply to Floor Level",
        "To",     "Level Height", "Floor DataBase"};
    // Caption, then box: the sizes beside the picture, the levels and the database below it.
    const int captionLefts[8] = {4080, 4080, 4080, 4080, 240, 2940, 240, 240};
    const int captionWidths[8] = {1200, 1200, 1200, 1200, 1920, 360, 1920, 1920};
    const int boxLefts[8] = {5340, 5340, 5340, 5340, 2220, 3360, 2220, 2220};
    const int tops[8] = {240, 600, 960, 1320, 3120, 3120, 3540, 3960};
    const int widths[8] = {900, 900, 900, 900, 600, 600, 900, 3600};
    for (int index = 0; index < 8; ++index) {
        auto* caption = new QLabel(QString::fromLatin1(captions[index]), this);
        placeInTwips(caption, captionLefts[index], tops[index], captionWidths[index], 285);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text%1").arg(index + 1));
        placeInTwips(box, boxLefts[index], tops[index] - 30, widths[index], 315);
        connect(box, &QLineEdit::textEdited, this, [this, index](const QString& typed) {
            Document& document = m_application.document();
            // The wizard's boxes shape no model until "Create": no result depends on them.
            typeText(document, *boxTexts(document.floorWizard)[static_cast<std::size_t>(index)],
                     typed.toStdString(), DocumentPart::TypedText);
        });
        m_boxes[static_cast<std::size_t>(index)] = box;
    }
}

void FrmWizardFloor::buildBayTables() {
    Document& document = m_application.document();
    struct Bays {
        GridTable* table;
        const char* gridName;
        const char* editorName;
        int left;
    };
    const Bays bays[2] = {{&document.floorLengthTable, "MSFlexGrid1", "Text9", 6960},
                          {&document.floorWidthTable, "MSFlexGrid2", "Text10", 8520}};
    for (const Bays& entry : bays) {
        auto* grid = new GridView(m_application.model(*entry.table),
                                  QString::fromLatin1(entry.gridName), this);
        placeInTwips(grid, entry.left, 240, 1440, 6000);
        new CellEditor(grid, QString::fromLatin1(entry.editorName), this);
    }
}

void FrmWizardFloor::buildButtons() {
    struct Button {
        const char* name;
        const char* caption;
        int left;
        int top;
    };
    const Button buttons[] = {{"Command1", "Create", 4080, 1740},
                              {"Command2", "Apply", 240, 5880},
                              {"Command3", "Cancel", 1560, 5880},
                              {"Command4", "Reset", 5940, 3900},
                              {"Command5", "Column Design", 2880, 5880}};
    for (const Button& entry : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(entry.caption), this);
        button->setObjectName(QString::fromLatin1(entry.name));
        placeInTwips(button, entry.left, entry.top, entry.left == 2880 ? 1680 : 1215, 420);
    }
    auto on = [this](const char* name, auto action) {
        connect(findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::clicked, this,
                [this, action] {
                    moveFocusToSink(this);
                    action();
                });
    };
    on("Command1", [this] { create(); });
    on("Command2", [this] { apply(); });
    on("Command3", [this] { returnToGeometryWindow(); });
    on("Command4", [this] { reset(); });
    on("Command5", [this] { designColumns(); });
    keepInView({findChild<QPushButton*>(QStringLiteral("Command2"))});
}

void FrmWizardFloor::showBoxes() {
    auto texts = boxTexts(m_application.document().floorWizard);
    for (std::size_t index = 0; index < m_boxes.size(); ++index) {
        m_boxes[index]->setText(qtText(*texts[index]));
    }
}

void FrmWizardFloor::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    m_state->clear();
    prepareFloorWizard(m_application.document());
    showBoxes();
    QWidget::showEvent(event);
}

void FrmWizardFloor::create() {
    const EqualSpansCreation created = createEqualSpans(m_application.document());
    if (const std::string message = created.message(); !message.empty()) {
        m_application.prompts().message(this, QStringLiteral("KAV"), qtText(message));
    }
}

void FrmWizardFloor::apply() {
    const FloorWizardApplication applied = applyFloorWizard(m_application.document());
    if (!applied.generated && !applied.refusal.empty()) {
        // The bays cannot make a floor: say why before the window goes, as it always does.
        m_application.prompts().message(this, QStringLiteral("KAV"), qtText(applied.refusal));
    }
    returnToGeometryWindow();
}

void FrmWizardFloor::reset() {
    const std::optional<std::filesystem::path> database = floorDatabaseToUse(m_application, this);
    if (!database) {
        return;
    }
    const QString file = QString::fromStdString(database->string());
    if (!m_application.prompts().confirm(
            this, QStringLiteral("KAV"),
            QStringLiteral("Delete the floor database %1?").arg(file))) {
        return;
    }
    const FloorDatabaseReset reset = resetFloorDatabaseOfWizard(*database);
    m_state->setText(reset.removed ? QStringLiteral("%1 is deleted.").arg(file)
                     : reset.message.empty()
                         ? QStringLiteral("There is no floor database %1.").arg(file)
                         : qtText(reset.message));
}

void FrmWizardFloor::designColumns() {
    FrmColumnDesign* columns = m_application.columnDesignWindow();
    if (columns->design(this)) {
        m_application.showInstead(this, columns);
    }
}

void FrmWizardFloor::returnToGeometryWindow() {
    m_application.showInstead(this, m_application.geometryWindow());
}

void FrmWizardFloor::closeEvent(QCloseEvent* event) {
    event->ignore();
    moveFocusToSink(this);
    returnToGeometryWindow();
}

} // namespace kav::app
