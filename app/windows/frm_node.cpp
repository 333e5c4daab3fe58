#include "windows/frm_node.h"

#include "artwork/artwork.h"
#include "generators/generator_opening.h"
#include "grid/cell_editor.h"
#include "grid/grid_view.h"
#include "input/geometry.h"
#include "input/kind_effects.h"
#include "shell/kav_application.h"
#include "windows/floor/frm_wizard_floor.h"
#include "windows/frm_input.h"
#include "windows/generators/frm_bracing.h"
#include "windows/generators/frm_generator.h"
#include "windows/window_growth.h"
#include "windows/window_support.h"
#include "workflow/floor_steps.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <optional>

namespace kav::app {

namespace {

const StructureKind optionKinds[3] = {StructureKind::Truss, StructureKind::Frame,
                                      StructureKind::Floor};

QLabel* blueLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #0000C0; font-weight: bold;"));
    return label;
}

} // namespace

FrmNode::FrmNode(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmNode"));
    setWindowTitle(QStringLiteral("Geometry"));
    setFixedSizeInTwips(this, 12135, 8175);
    createFocusSink(this);
    buildKindFrame();
    buildGeneratorButtons();
    buildTables();

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command2"));
    placeInTwips(ok, 10560, 240, 1215, 420);
    connect(ok, &QPushButton::clicked, this, &FrmNode::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command3"));
    placeInTwips(cancel, 10560, 780, 1215, 420);
    connect(cancel, &QPushButton::clicked, this, [this] {
        moveFocusToSink(this);
        returnToMainWindow();
    });
    // The tables grow down with the window; the member table takes the width gained.
    letGrow(this, {{m_grids[0], GrowDown},
                   {m_grids[1], GrowRight | GrowDown},
                   {m_grids[2], FollowRight | GrowDown},
                   {ok, FollowRight},
                   {cancel, FollowRight}});
    connect(&m_application.documentSignals(), &DocumentSignals::changed, this,
            [this](DocumentPart part) {
                // The bracing button waits for analysis results.
                if (part == DocumentPart::Geometry || part == DocumentPart::Design ||
                    part == DocumentPart::Whole) {
                    showDocument();
                }
            });
    // The first showing: closed padlock, count fields disabled, tables enabled.
    setLocked(true);
    for (GridView* grid : m_grids) {
        grid->setTableEnabled(true);
    }
}

void FrmNode::buildKindFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Structure Model"), this);
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: #0000C0; font-weight: bold; }"));
    placeInTwips(frame, 360, 120, 3255, 1575);
    const char* names[3] = {"Option1", "Option3", "Option2"};
    const char* captions[3] = {"Truss Design", "Frame Design", "Floor Design"};
    for (int index = 0; index < 3; ++index) {
        auto* option = new QRadioButton(QString::fromUtf8(captions[index]), frame);
        option->setObjectName(QString::fromUtf8(names[index]));
        placeInTwips(option, 120, 300 + index * 380, 1800, 330);
        connect(option, &QRadioButton::clicked, this, [this, index] { chooseKind(index); });
        m_kindOptions[index] = option;
    }
    m_closedPadlock = new QLabel(frame);
    m_closedPadlock->setObjectName(QStringLiteral("Image1"));
    m_openPadlock = new QLabel(frame);
    m_openPadlock->setObjectName(QStringLiteral("Image2"));
    for (QLabel* padlock : {m_closedPadlock, m_openPadlock}) {
        placeInTwips(padlock, 2160, 300, 480, 480);
        padlock->installEventFilter(this);
        padlock->setCursor(Qt::PointingHandCursor);
    }
    m_closedPadlock->setPixmap(glyphPixmap(Glyph::PadlockClosed, QSize(32, 32)));
    m_openPadlock->setPixmap(glyphPixmap(Glyph::PadlockOpen, QSize(32, 32)));
    auto* model = new QLabel(QStringLiteral("Model"), frame);
    placeInTwips(model, 2160, 840, 960, 255);
    auto* lockCaption = new QLabel(QStringLiteral("Lock/UnLock"), frame);
    placeInTwips(lockCaption, 2040, 1095, 1140, 255);
}

void FrmNode::buildGeneratorButtons() {
    struct Generator {
        const char* name;
        const char* caption;
        Glyph glyph;
        QToolButton** button;
        std::optional<GeneratorWindow> window; ///< none: the floor wizard
    };
    const Generator generators[] = {
        {"Command1", "Lattice Truss", Glyph::LatticeTruss, &m_lattice,
         GeneratorWindow::LatticeTruss},
        {"Command7", "Howe Roof", Glyph::HoweRoof, &m_howeRoof, GeneratorWindow::HoweRoof},
        {"Command11", "Arch Truss", Glyph::ArchTruss, &m_arch, GeneratorWindow::ArchTruss},
        {"Command5", "Portal", Glyph::Portal, &m_portal, GeneratorWindow::Portal},
        {"Command6", "Bracing", Glyph::Bracing, &m_bracing, GeneratorWindow::Bracing},
        {"Command4", "Floor", Glyph::Floor, &m_floor, std::nullopt},
    };
    int left = 3840;
    for (const Generator& generator : generators) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromUtf8(generator.name));
        button->setIcon(glyphIcon(generator.glyph));
        button->setIconSize(QSize(26, 26));
        setCaptionUnderPicture(button, QString::fromUtf8(generator.caption));
        placeInTwips(button, left, 360, 1000, 735);
        left += 1080;
        connect(button, &QToolButton::clicked, this, [this, window = generator.window] {
            moveFocusToSink(this); // the counts are laid out first
            if (window) {
                openGenerator(*window);
            } else {
                openFloorWizard(m_application.document());
                m_application.showInstead(this, m_application.floorWizardWindow());
            }
        });
        *generator.button = button;
    }
}

void FrmNode::buildTables() {
    Document& document = m_application.document();
    struct Table {
        const char* heading;
        const char* headingName;
        const char* countCaption;
        const char* countName;
        const char* gridName;
        const char* editorName;
        GridTable* table;
        int left;
        int width;
    };
    const Table tables[3] = {
        {"Coordinate", "Label1", "No. Node", "Text1", "MSFlexGrid1", "Text4", &document.nodeTable,
         240, 3135},
        {"Member Indicated", "Label4", "No. Member", "Text2", "MSFlexGrid2", "Text5",
         &document.memberTable, 3600, 4695},
        {"Support", "Label5", "No. Support", "Text3", "MSFlexGrid3", "Text6",
         &document.supportTable, 8520, 3375},
    };
    std::string* counts[3] = {&document.nodeCount, &document.memberCount, &document.supportCount};
    for (int index = 0; index < 3; ++index) {
        const Table& entry = tables[index];
        QLabel* heading = blueLabel(QString::fromUtf8(entry.heading), this);
        heading->setObjectName(QString::fromUtf8(entry.headingName));
        placeInTwips(heading, entry.left, 1800, entry.width - 2040, 285);
        auto* countLabel = new QLabel(QString::fromUtf8(entry.countCaption), this);
        countLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placeInTwips(countLabel, entry.left + entry.width - 2160, 1800, 1245, 285);
        auto* count = new QLineEdit(this);
        count->setObjectName(QString::fromUtf8(entry.countName));
        placeInTwips(count, entry.left + entry.width - 855, 1770, 855, 315);
        std::string* countText = counts[index];
        connect(count, &QLineEdit::textEdited, this, [this, countText](const QString& text) {
            typeText(m_application.document(), *countText, text.toStdString(),
                     DocumentPart::Geometry);
        });
        m_counts[index] = count;

        auto* grid = new GridView(m_application.model(*entry.table),
                                  QString::fromUtf8(entry.gridName), this);
        placeInTwips(grid, entry.left, 2160, entry.width, 5775);
        m_grids[index] = grid;
        m_editors[index] = new CellEditor(grid, QString::fromUtf8(entry.editorName), this);

        onFocusLost(count, [this] { applyGeometryCountLayouts(m_application.document()); });
    }
    m_coordinateLabel = findChild<QLabel*>(QStringLiteral("Label1"));
    m_coordinateLabel->installEventFilter(this);
}

void FrmNode::showDocument() {
    Document& document = m_application.document();
    std::string* counts[3] = {&document.nodeCount, &document.memberCount, &document.supportCount};
    for (int index = 0; index < 3; ++index) {
        m_counts[index]->setText(QString::fromStdString(*counts[index]));
    }
    for (int index = 0; index < 3; ++index) {
        m_kindOptions[index]->setChecked(document.structureKind == optionKinds[index]);
    }
    m_closedPadlock->setVisible(document.geometryLocked);
    m_openPadlock->setVisible(!document.geometryLocked);
    applyKindEffects();
}

void FrmNode::applyKindEffects() {
    KindEffects effects = kindEffects(m_application.document());
    m_lattice->setEnabled(effects.trussGenerators);
    m_howeRoof->setEnabled(effects.trussGenerators);
    m_arch->setEnabled(effects.trussGenerators);
    m_portal->setEnabled(effects.portal);
    m_floor->setEnabled(effects.floor);
    m_bracing->setEnabled(effects.bracing);
}

void FrmNode::chooseKind(int index) {
    chooseStructureKind(m_application.document(), optionKinds[index]);
    applyKindEffects();
}

void FrmNode::setLocked(bool locked) {
    for (int index = 0; index < 3; ++index) {
        m_counts[index]->setEnabled(!locked);
        m_grids[index]->setTableEnabled(!locked);
    }
    setGeometryLocked(m_application.document(), locked);
    moveFocusToSink(this);
}

void FrmNode::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    Document& document = m_application.document();
    prepareGeometryWindow(document);
    showDocument();
    QWidget::showEvent(event);
}

bool FrmNode::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_closedPadlock) {
            setLocked(false);
            return true;
        }
        if (watched == m_openPadlock) {
            setLocked(true);
            return true;
        }
    }
    if (watched == m_coordinateLabel && event->type() == QEvent::MouseButtonDblClick) {
        loadSampleFloor(m_application.document());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmNode::openGenerator(GeneratorWindow window) {
    openGeneratorWindow(m_application.document(), window);
    QWidget* generator = window == GeneratorWindow::Bracing
                             ? static_cast<QWidget*>(m_application.bracingWindow())
                             : m_application.generatorWindow(window);
    m_application.showInstead(this, generator);
}

void FrmNode::accept() {
    moveFocusToSink(this);
    acceptGeometry(m_application.document());
    m_application.showInstead(this, m_application.mainWindow());
}

void FrmNode::returnToMainWindow() {
    m_application.showInstead(this, m_application.mainWindow());
}

void FrmNode::closeEvent(QCloseEvent* event) {
    // Closing by the frame keeps what was typed, as "Cancel" does.
    event->ignore();
    moveFocusToSink(this);
    returnToMainWindow();
}

} // namespace kav::app
