#include "windows/floor/frm_floor_load.h"

#include "floor/floor_loading.h"
#include "graphics/floor_load_marks.h"
#include "grid/cell_editor.h"
#include "grid/grid_view.h"
#include "painting/drawing_view.h"
#include "shell/kav_application.h"
#include "shell/qt_text.h"
#include "windows/frm_force.h"
#include "windows/frm_input.h"
#include "windows/window_growth.h"
#include "windows/window_support.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kav::app {

FrmFloorLoad::FrmFloorLoad(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmFloorLoad"));
    setWindowTitle(QStringLiteral("Floor Loading"));
    setFixedSizeInTwips(this, 12600, 8400);
    createFocusSink(this);
    buildTables();

    m_picture = new DrawingView(this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    placeInTwips(m_picture, 7500, 600, 4860, 4860);

    const char* notes[3] = {"Unit", "DL,LL = Kg/m^2", "Weight = Kg/m."};
    QLabel* noteLabels[3] = {};
    for (int index = 0; index < 3; ++index) {
        noteLabels[index] = new QLabel(QString::fromLatin1(notes[index]), this);
        placeInTwips(noteLabels[index], 7500, 5640 + index * 300, 3000, 285);
    }
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("Label9"));
    m_state->setWordWrap(true);
    placeInTwips(m_state, 7500, 6600, 4860, 600);

    struct Button {
        const char* name;
        const char* caption;
        int left;
    };
    const Button buttons[] = {
        {"Command1", "Create Load", 240}, {"Command2", "OK", 9720}, {"Command3", "Cancel", 11040}};
    for (const Button& entry : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(entry.caption), this);
        button->setObjectName(QString::fromLatin1(entry.name));
        placeInTwips(button, entry.left, 7800, entry.left == 240 ? 1500 : 1215, 420);
    }
    connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            [this] {
                moveFocusToSink(this);
                const FloorLoadCreation created = createFloorLoads(m_application.document());
                m_state->setText(QStringLiteral("%1 panels and %2 walls give %3 beams a load.")
                                     .arg(created.panelsDistributed)
                                     .arg(created.wallsPlaced)
                                     .arg(created.loadedBeams));
            });
    connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            &FrmFloorLoad::accept);
    connect(findChild<QPushButton*>(QStringLiteral("Command3")), &QPushButton::clicked, this,
            [this] {
                moveFocusToSink(this);
                returnToMainWindow();
            });
    connect(&m_application.documentSignals(), &DocumentSignals::changed, this,
            [this](DocumentPart part) {
                if ((part == DocumentPart::Loads || part == DocumentPart::Whole) && isVisible()) {
                    showDocument();
                }
            });
    // The plan and the tables below the counts take what the window grows by.
    const auto control = [this](const char* name) {
        return findChild<QWidget*>(QString::fromLatin1(name));
    };
    keepInView({findChild<QPushButton*>(QStringLiteral("Command2"))});
    letGrow(this, {{m_picture, GrowRight | GrowDown},
                   {control("MSFlexGrid2"), GrowDown},
                   {control("MSFlexGrid3"), GrowDown},
                   {noteLabels[0], FollowBottom},
                   {noteLabels[1], FollowBottom},
                   {noteLabels[2], FollowBottom},
                   {m_state, GrowRight | FollowBottom},
                   {control("Command1"), FollowBottom},
                   {control("Command2"), FollowRight | FollowBottom},
                   {control("Command3"), FollowRight | FollowBottom}});
}

void FrmFloorLoad::buildTables() {
    Document& document = m_application.document();
    struct Table {
        const char* countCaption;
        const char* countName;
        std::string* count;
        GridTable* table;
        const char* gridName;
        const char* editorName;
        int top;
        int height;
    };
    const Table tables[2] = {
        {"No. Floor Load", "Text1", &document.floorLoadCount, &document.floorLoadTable,
         "MSFlexGrid1", "Text3", 240, 3240},
        {"No.Wall Load", "Text2", &document.wallLoadCount, &document.wallLoadTable, "MSFlexGrid2",
         "Text4", 4080, 3240},
    };
    for (int index = 0; index < 2; ++index) {
        const Table& entry = tables[index];
        auto* caption = new QLabel(QString::fromLatin1(entry.countCaption), this);
        placeInTwips(caption, 240, entry.top, 1500, 285);
        auto* count = new QLineEdit(this);
        count->setObjectName(QString::fromLatin1(entry.countName));
        placeInTwips(count, 1800, entry.top - 30, 855, 315);
        std::string* countText = entry.count;
        connect(count, &QLineEdit::textEdited, this, [this, countText](const QString& text) {
            typeText(m_application.document(), *countText, text.toStdString(), DocumentPart::Loads);
        });
        auto* grid = new GridView(m_application.model(*entry.table),
                                  QString::fromLatin1(entry.gridName), this);
        placeInTwips(grid, 240, entry.top + 360, index == 0 ? 5280 : 3000, entry.height);
        auto* editor = new CellEditor(grid, QString::fromLatin1(entry.editorName), this);
        if (index == 0) {
            m_floorCount = count;
            m_floorCountLabel = caption;
            onFocusLost(count, [this] { applyFloorLoadCount(m_application.document()); });
            connect(editor, &CellEditor::cellLeft, this, [this] {
                settleFloorLoadDirections(m_application.document());
                drawPlan();
            });
        } else {
            m_wallCount = count;
            onFocusLost(count, [this] { applyWallLoadCount(m_application.document()); });
            connect(editor, &CellEditor::cellLeft, this, [this] {
                limitWallHeight(m_application.document());
                drawPlan();
            });
        }
    }
    m_floorCountLabel->installEventFilter(this);
    auto* beams = new GridView(m_application.model(document.beamLoadTable),
                               QStringLiteral("MSFlexGrid3"), this);
    placeInTwips(beams, 5640, 600, 1740, 6840);
}

void FrmFloorLoad::showDocument() {
    const Document& document = m_application.document();
    m_floorCount->setText(QString::fromStdString(document.floorLoadCount));
    m_wallCount->setText(QString::fromStdString(document.wallLoadCount));
    drawPlan();
}

void FrmFloorLoad::drawPlan() {
    m_picture->setDrawing(DrawFloorLoading(m_application.document()));
}

void FrmFloorLoad::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    m_state->clear();
    prepareFloorLoadingWindow(m_application.document());
    showDocument();
    QWidget::showEvent(event);
}

void FrmFloorLoad::accept() {
    moveFocusToSink(this);
    const FloorLoadAcceptance accepted = acceptFloorLoads(m_application.document());
    if (!accepted.handedOver) {
        m_state->setText(qtText(noBeamLoadMessage));
        return;
    }
    m_application.showInstead(this, m_application.forceWindow());
}

void FrmFloorLoad::returnToMainWindow() {
    m_application.showInstead(this, m_application.mainWindow());
}

void FrmFloorLoad::closeEvent(QCloseEvent* event) {
    event->ignore();
    returnToMainWindow();
}

bool FrmFloorLoad::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_floorCountLabel && event->type() == QEvent::MouseButtonDblClick) {
        loadSampleFloorPanels(m_application.document());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kav::app
