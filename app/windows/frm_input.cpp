/*
 * The main window of the program: the model picture, the eight-button toolbar with recent projects
 * and DXF export, the five numbered workflow steps, the view boxes with result choices, and the
 * member section grid with its pop-up section chooser. Most buttons first move focus to a sink, so
 * pending edits elsewhere are finished, then show another window through the application or call a
 * workflow function on the document. The document's change signal redraws the title, the view
 * controls, the result-case list, the section grid colouring and the status line. Closing it asks
 * about unsaved changes and then quits the application.
 */
#include "windows/frm_input.h"

#include "artwork/artwork.h"
#include "cad/dxf_file.h"
#include "grid/grid_view.h"
#include "input/geometry.h"
#include "input/kind_effects.h"
#include "model/project_file.h"
#include "model/table_layouts.h"
#include "painting/model_picture.h"
#include "shell/kav_application.h"
#include "shell/qt_text.h"
#include "windows/floor/frm_floor_load.h"
#include "windows/frm_about.h"
#include "windows/frm_dud.h"
#include "windows/frm_force.h"
#include "windows/frm_node.h"
#include "windows/frm_project.h"
#include "windows/frm_sect.h"
#include "windows/generators/frm_advisor.h"
#include "windows/recent_projects_menu.h"
#include "windows/report/frm_file.h"
#include "windows/report/frm_report.h"
#include "windows/window_growth.h"
#include "windows/window_support.h"
#include "workflow/design_road.h"
#include "workflow/main_workflow.h"
#include "workflow/result_pictures.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>

namespace kav::app {

namespace {
// Handed to ApplyLayout with the member section table before its grid is made.
constexpr int memberSectionRows = 500;
// The toolbar's buttons, twips: each so wide, one after another so far apart.
constexpr int toolSide = 555;
// The design-load caption sits past ten such steps: 3840 + 10 × 600 + 60 = 9900 twips.
constexpr int toolStep = 600;
} // namespace

FrmInput::FrmInput(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmInput"));
    setWindowTitle(QStringLiteral("Kav Building design software "));
    setFixedSizeInTwips(this, 11916, 8916);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Image9"));
    placeInTwips(logo, 240, 120, 600, 600);
    logo->setPixmap(glyphPixmap(Glyph::Logo, logo->size()));
    auto* title = new QLabel(QStringLiteral("Kav Design Kit"), this);
    title->setObjectName(QStringLiteral("Label9"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 5);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: #224E8C;"));
    placeInTwips(title, 960, 180, 2760, 480);

    // The picture draws from the document and the design state and listens to the document signals
    // itself.
    m_picture = new ModelPicture(m_application.document(), m_application.designState(),
                                 m_application.documentSignals(), this);
    placeInTwips(m_picture, 3840, 840, 7815, 7095);
    // The focus sink goes under the picture so it is never drawn over it.
    createFocusSink(this)->stackUnder(m_picture);

    // The toolbar must be built before the shortcuts, because buildShortcuts finds its buttons by
    // object name. The view boxes must exist before showDocument runs below.
    buildToolbar();
    buildWorkflow();
    buildViewBoxes();
    buildShortcuts();

    Document& document = m_application.document();
    ApplyLayout(document.memberSectionTable, layouts::memberSection, memberSectionRows, 2, 1, 1);
    m_sectionGrid = new GridView(m_application.model(document.memberSectionTable),
                                 QStringLiteral("MSFlexGrid1"), this);
    placeInTwips(m_sectionGrid, 120, 4560, 3375, 3855);
    // Moving the current cell highlights the member of that table row in the picture.
    connect(m_sectionGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                sectionCellEntered(m_sectionGrid->gridModel()->tableRow(current));
            });
    // A single combo box is reused for every cell. It is placed over the double-clicked cell and
    // hidden when it loses focus or the grid scrolls, because its position would no longer match
    // the cell.
    m_sectionChooser = new QComboBox(this);
    m_sectionChooser->setObjectName(QStringLiteral("Combo1"));
    m_sectionChooser->hide();
    connect(m_sectionGrid, &QAbstractItemView::doubleClicked, this, &FrmInput::openSectionChooser);
    connect(m_sectionChooser, &QComboBox::activated, this, &FrmInput::sectionChosen);
    onFocusLost(m_sectionChooser, [this] { m_sectionChooser->hide(); });
    connect(m_sectionGrid->verticalScrollBar(), &QScrollBar::valueChanged, m_sectionChooser,
            &QWidget::hide);

    // Hidden until showDocument finds the document flag that makes it visible.
    m_designLoadCaption = new QLabel(this);
    m_designLoadCaption->setObjectName(QStringLiteral("Label2"));
    m_designLoadCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // At the top right beside the toolbar's ten buttons, level with them, on two lines.
    placeInTwips(m_designLoadCaption, 3840 + 10 * toolStep + 60, 90, 1890, 615);
    m_designLoadCaption->hide();

    auto* credit = new QLabel(QStringLiteral("WITH BEST COMPLEMENTS FROM TORVIK STEEL"), this);
    credit->setObjectName(QStringLiteral("Label1"));
    placeInTwips(credit, 3840, 8040, 6600, 330);
    credit->installEventFilter(this);
    m_credit = credit;
    m_statusLine = new QLabel(this);
    m_statusLine->setObjectName(QStringLiteral("Label3"));
    m_statusLine->setStyleSheet(QStringLiteral("color: #8C3A00;"));
    placeInTwips(m_statusLine, 120, 8520, 11676, 300);
    auto* secondLogo = new QLabel(this);
    secondLogo->setObjectName(QStringLiteral("Image01"));
    placeInTwips(secondLogo, 11160, 7980, 450, 450);
    secondLogo->setPixmap(glyphPixmap(Glyph::Logo, secondLogo->size()));
    // Which results the pictures show, once a design is checked for load combinations.
    m_resultCase = new QComboBox(this);
    m_resultCase->setObjectName(QStringLiteral("cboResultCase"));
    m_resultCase->setToolTip(
        QStringLiteral("The load case or combination whose results the picture shows"));
    placeInTwips(m_resultCase, 8280, 8010, 2760, 360);
    m_resultCase->view()->setMinimumWidth(m_resultCase->width() * 3 / 2);
    m_resultCase->hide();
    // Index 0 is the current case, the last index is the envelope, and the rest are combinations
    // offset by one. With 3 combinations the count is 5: index 4 > 3 gives the envelope, and index
    // 2 gives combination 1.
    connect(m_resultCase, &QComboBox::activated, this, [this](int index) {
        Document& document = m_application.document();
        const int combinations = m_resultCase->count() - 2;
        document.picture.resultCombination = index == 0 ? PictureRequest::currentCaseResults
                                             : index > combinations
                                                 ? PictureRequest::envelopeResults
                                                 : index - 1;
        // The picture is redrawn only when it already shows results; otherwise the choice is just
        // stored.
        if (document.picture.view == PictureRequest::View::Result) {
            document.shown(DocumentPart::Picture);
        }
    });
    keepInView({m_statusLine});
    letGrow(this, {{m_picture, GrowRight | GrowDown},
                   {m_resultCase, FollowRight | FollowBottom},
                   {m_sectionGrid, GrowDown},
                   {m_designLoadCaption, GrowRight},
                   {credit, FollowBottom},
                   {m_statusLine, GrowRight | FollowBottom},
                   {secondLogo, FollowRight | FollowBottom}});

    // The title is rebuilt on every change. View controls are re-read only for view, geometry or
    // whole-document changes. The result choices and the section standing are refreshed every
    // time, since results can change with any part.
    connect(&m_application.documentSignals(), &DocumentSignals::changed, this,
            [this](DocumentPart part) {
                setWindowTitle(QString::fromStdString(mainWindowTitle(m_application.document())));
                if (part == DocumentPart::View || part == DocumentPart::Geometry ||
                    part == DocumentPart::Whole) {
                    showDocument();
                }
                showResultChoice();
                showSectionStanding();
            });
    // Called last, because showDocument reads the view boxes, the section grid and the status line
    // made above.
    showDocument();
    showResultChoice();
    showSectionStanding();
}

// An empty caption or tooltip leaves that property unset. A caption is laid out under the icon.
QToolButton* FrmInput::addButton(const QString& name, Glyph glyph, const QString& caption,
                                 const QString& tooltip) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(glyphIcon(glyph));
    if (!caption.isEmpty()) {
        setCaptionUnderPicture(button, caption);
    }
    if (!tooltip.isEmpty()) {
        button->setToolTip(tooltip);
    }
    button->setAutoRaise(false);
    return button;
}

void FrmInput::buildToolbar() {
    struct Tool {
        const char* name;
        Glyph glyph;
        const char* tooltip;
        void (FrmInput::*action)();
    };
    // Entries without an action are connected separately below with their own handlers, found
    // again by object name.
    const Tool tools[] = {
        {"Command1", Glyph::NewProject, "Project", &FrmInput::newProject},
        {"Command2", Glyph::Open, "Open", &FrmInput::openProject},
        {"Command3", Glyph::Save, "Save", &FrmInput::saveProject},
        {"Command13", Glyph::Description, "Project Description", nullptr},
        {"Command4", Glyph::Advisor, "Advisor", nullptr},
        {"Command6", Glyph::About, "About", nullptr},
        {"Command14", Glyph::Help, "help", &FrmInput::showHelp},
        {"Command7", Glyph::Exit, "Exit", nullptr},
    };
    // The eight buttons sit at 3840, 4440 … 8040 twips; left ends at 8640 for the recent button
    // and then 9240 for DXF export.
    int left = 3840;
    for (const Tool& tool : tools) {
        QToolButton* button = addButton(QString::fromUtf8(tool.name), tool.glyph, {},
                                        QString::fromUtf8(tool.tooltip));
        button->setIconSize(QSize(30, 30));
        placeInTwips(button, left, 90, toolSide, 615);
        left += toolStep;
        if (tool.action != nullptr) {
            connect(button, &QToolButton::clicked, this, [this, action = tool.action] {
                moveFocusToSink(this);
                (this->*action)();
            });
        }
    }
    // findChild finds these buttons by object name because the loop above keeps no pointers to
    // them.
    auto* description = findChild<QToolButton*>(QStringLiteral("Command13"));
    connect(description, &QToolButton::clicked, this, [this] {
        moveFocusToSink(this);
        m_application.showInstead(this, m_application.projectWindow());
    });
    auto* about = findChild<QToolButton*>(QStringLiteral("Command6"));
    connect(about, &QToolButton::clicked, this, [this] {
        moveFocusToSink(this);
        m_application.showInstead(this, m_application.aboutWindow());
    });
    auto* exit = findChild<QToolButton*>(QStringLiteral("Command7"));
    connect(exit, &QToolButton::clicked, this, [this] {
        moveFocusToSink(this);
        close();
    });
    // Its menu sends the chosen path to openRecentProject, which asks about unsaved changes first.
    QToolButton* recent = addButton(QStringLiteral("recentProjects"), Glyph::Recent, {},
                                    QStringLiteral("Recent Projects"));
    recent->setIconSize(QSize(30, 30));
    placeInTwips(recent, left, 90, toolSide, 615);
    RecentProjectsMenu* recentMenu = attachRecentProjectsMenu(recent, m_application.settings());
    left += toolStep;
    QToolButton* exportDxf = addButton(QStringLiteral("cmdExportDxf"), Glyph::ExportDxf, {},
                                       QStringLiteral("Export DXF"));
    exportDxf->setIconSize(QSize(30, 30));
    placeInTwips(exportDxf, left, 90, toolSide, 615);
    connect(exportDxf, &QToolButton::clicked, this, [this] {
        moveFocusToSink(this);
        this->exportDxf();
    });
    connect(recentMenu, &RecentProjectsMenu::projectChosen, this, &FrmInput::openRecentProject);
    auto* advisor = findChild<QToolButton*>(QStringLiteral("Command4"));
    connect(advisor, &QToolButton::clicked, this, [this] {
        moveFocusToSink(this);
        m_application.showInstead(this, m_application.advisorWindow());
    });
}

void FrmInput::buildShortcuts() {
    // Each shortcut is a child of this window, so it works while this window is active.
    const auto onKeys = [this](QKeyCombination keys, auto action) {
        connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, this, action);
    };
    // The keys of the toolbar's buttons press them.
    const std::pair<QKeyCombination, const char*> buttons[] = {
        {Qt::CTRL | Qt::Key_N, "Command1"},
        {Qt::CTRL | Qt::Key_O, "Command2"},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_S, "Command3"},
        {QKeyCombination(Qt::Key_F1), "Command14"},
    };
    // Clicking the button runs exactly its own handler, including the focus move. Ctrl+Shift+S
    // therefore presses Save, which calls saveProject.
    for (const auto& [keys, name] : buttons) {
        onKeys(keys,
               [button = findChild<QToolButton*>(QString::fromLatin1(name))] { button->click(); });
    }
    // Plain Ctrl+S saves straight to the project's own file through a different application call
    // than the Save button.
    onKeys(Qt::CTRL | Qt::Key_S, [this] {
        moveFocusToSink(this);
        m_application.saveProjectToItsFile(this);
    });
    onKeys(Qt::CTRL | Qt::Key_P, [this] {
        moveFocusToSink(this);
        printReport();
    });
}

void FrmInput::buildWorkflow() {
    struct Step {
        const char* name;
        Glyph glyph;
        const char* caption;
        void (FrmInput::*action)();
    };
    const Step steps[] = {
        {"Command5", Glyph::Geometry, "1. Geometry", &FrmInput::openGeometry},
        {"Command9", Glyph::Loading, "2. Loading", &FrmInput::openLoading},
        {"Command8", Glyph::Sections, "3. KAV Section", &FrmInput::openSections},
        {"Command10", Glyph::Run, "4. Run", &FrmInput::run},
        {"Command12", Glyph::Report, "5. Report", &FrmInput::report},
    };
    // Steps stack downward 735 twips apart: 840, 1575, 2310, 3045, 3780.
    int top = 840;
    for (const Step& step : steps) {
        QToolButton* button = addButton(QString::fromUtf8(step.name), step.glyph,
                                        QString::fromUtf8(step.caption), {});
        button->setIconSize(QSize(20, 20));
        placeInTwips(button, 360, top, 1215, 735);
        top += 735;
        if (step.action != nullptr) {
            connect(button, &QToolButton::clicked, this, [this, action = step.action] {
                moveFocusToSink(this);
                (this->*action)();
            });
        }
    }

    // Placed beside the steps, under the view frame, rather than in the step column.
    QToolButton* group = addButton(QStringLiteral("Command16"), Glyph::GroupDesign,
                                   QStringLiteral("Group / Design"), {});
    group->setIconSize(QSize(20, 20));
    placeInTwips(group, 1920, 3720, 1335, 735);
    connect(group, &QToolButton::clicked, this, [this] {
        moveFocusToSink(this);
        groupDesign();
    });
}

void FrmInput::buildViewBoxes() {
    auto* frame = new QGroupBox(QStringLiteral("View"), this);
    placeInTwips(frame, 1920, 720, 1815, 2535);
    const char* captions[4] = {"Node", "Member", "Load", "Support"};
    for (int index = 0; index < 4; ++index) {
        auto* box = new QCheckBox(QString::fromUtf8(captions[index]), frame);
        box->setObjectName(QStringLiteral("Check%1").arg(index + 1));
        placeInTwips(box, 120, 300 + index * 330, 1215, 285);
        connect(box, &QCheckBox::clicked, this, &FrmInput::viewBoxClicked);
        m_viewBoxes[index] = box;
    }
    m_results = new QComboBox(frame);
    m_results->setObjectName(QStringLiteral("cboResults"));
    m_results->addItems({QStringLiteral("Model"), QStringLiteral("Deformed"),
                         QStringLiteral("Axial force"), QStringLiteral("Moment"),
                         QStringLiteral("Utilisation"), QStringLiteral("Buckling mode")});
    m_results->setToolTip(QStringLiteral("The results of the design drawn on the model"));
    placeInTwips(m_results, 120, 1590, 1575, 360);
    // Index 0 draws the plain model. Any other index maps to ResultPicture(index − 1), so
    // "Deformed" at 1 becomes result 0.
    connect(m_results, &QComboBox::activated, this, [this](int index) {
        showResultPicture(m_application.document(),
                          index == 0 ? std::nullopt
                                     : std::optional<ResultPicture>(ResultPicture(index - 1)));
    });
    m_view3D = addButton(QStringLiteral("Command11"), Glyph::View3D, {}, QStringLiteral("3D"));
    m_view3D->setParent(frame);
    placeInTwips(m_view3D, 120, 1995, 480, 480);
    m_view2D = addButton(QStringLiteral("Command15"), Glyph::View2D, {}, QStringLiteral("2D"));
    m_view2D->setParent(frame);
    placeInTwips(m_view2D, 780, 1995, 480, 480);
    // 2D re-enables the view boxes and redraws the plain model.
    connect(m_view2D, &QToolButton::clicked, this, [this] {
        moveFocusToSink(this);
        for (QCheckBox* box : m_viewBoxes) {
            box->setEnabled(true);
        }
        drawModel(m_application.document());
    });
    connect(m_view3D, &QToolButton::clicked, this, [this] {
        moveFocusToSink(this);
        // The view boxes draw the plain view; they wait until "2D" brings it back.
        for (QCheckBox* box : m_viewBoxes) {
            box->setEnabled(false);
        }
        showFloor3D(m_application.document());
    });

    m_grouping = new QCheckBox(QStringLiteral("Grouping"), this);
    m_grouping->setObjectName(QStringLiteral("Check5"));
    placeInTwips(m_grouping, 1920, 3300, 1335, 285);
    connect(m_grouping, &QCheckBox::clicked, this,
            [this](bool ticked) { setGrouping(m_application.document(), ticked); });
}

// Copies the document's view flags into the controls. The 3D and 2D buttons are shown only when
// the kind has floor views.
void FrmInput::showDocument() {
    Document& document = m_application.document();
    bool* boxes[4] = {&document.view.nodes, &document.view.members, &document.view.loads,
                      &document.view.supports};
    for (int index = 0; index < 4; ++index) {
        m_viewBoxes[index]->setChecked(*boxes[index]);
    }
    m_grouping->setChecked(document.view.grouping);
    bool floorViews = kindEffects(document).floorViews;
    m_view3D->setVisible(floorViews);
    m_view2D->setVisible(floorViews);
    // Each ", " becomes a line break so the caption fills the label's two lines.
    m_designLoadCaption->setText(QString::fromStdString(document.designLoadCaption)
                                     .replace(QStringLiteral(", "), QStringLiteral(",\n")));
    m_designLoadCaption->setVisible(document.designLoadCaptionVisible);
    showSectionStanding();
}

// When the sections belong to an earlier model, the grid's text takes the disabled text colour for
// active and inactive states and the grid gets a tooltip; otherwise the tooltip is cleared.
void FrmInput::showSectionStanding() {
    const Document& document = m_application.document();
    const bool earlier = document.sectionsOfEarlierModel();
    QPalette palette = m_sectionGrid->palette();
    const QColor text = QApplication::palette(m_sectionGrid)
                            .color(earlier ? QPalette::Disabled : QPalette::Active, QPalette::Text);
    palette.setColor(QPalette::Active, QPalette::Text, text);
    palette.setColor(QPalette::Inactive, QPalette::Text, text);
    m_sectionGrid->setPalette(palette);
    m_sectionGrid->setToolTip(earlier ? qtText(earlierSectionsHint) : QString());
    m_statusLine->setText(QString::fromStdString(statusLine(document)));
}

void FrmInput::showResultChoice() {
    const Document& document = m_application.document();
    const PictureRequest& picture = document.picture;
    // The blocker keeps this programmatic index change from emitting the box's signals.
    QSignalBlocker quiet(m_results);
    m_results->setCurrentIndex(
        picture.view == PictureRequest::View::Result ? static_cast<int>(picture.result) + 1 : 0);
    // Results can be chosen only once a design has produced them.
    m_results->setEnabled(hasDesignResults(document, m_application.designState()));
    showResultCases();
}

// Builds "Current load case", then one entry per design combination, then "Envelope". The box is
// shown only when there are results and at least one combination.
void FrmInput::showResultCases() {
    const Document& document = m_application.document();
    const DesignState& state = m_application.designState();
    QStringList items{QStringLiteral("Current load case")};
    for (const LoadCombination& combination : state.combinations) {
        items << QString::fromStdString(combination.name);
    }
    items << QStringLiteral("Envelope");
    const bool shown = hasDesignResults(document, state) && !state.combinations.empty();
    QSignalBlocker quiet(m_resultCase);
    if (!shown) {
        m_resultCase->hide();
        return;
    }
    QStringList listed;
    for (int index = 0; index < m_resultCase->count(); ++index) {
        listed << m_resultCase->itemText(index);
    }
    // Items are replaced only when the list differs, so a repeated refresh leaves the existing
    // list untouched.
    if (listed != items) {
        m_resultCase->clear();
        m_resultCase->addItems(items);
    }
    const int chosen = document.picture.resultCombination;
    const auto last = static_cast<int>(items.size()) - 1;
    int index = 0;
    // With 2 combinations the last index is 3. The envelope selects 3, combination 1 selects 2
    // because 1 + 1 < 3, and an out-of-range or current-case choice falls back to index 0.
    if (chosen == PictureRequest::envelopeResults) {
        index = last;
    } else if (chosen >= 0 && chosen + 1 < last) {
        index = chosen + 1;
    }
    m_resultCase->setCurrentIndex(index);
    m_resultCase->show();
}

void FrmInput::openSectionChooser() {
    GridTable& sections = m_application.document().memberSectionTable;
    // The chooser is laid over the table's current cell, mapped from the grid viewport into the
    // chooser's parent. It takes the cell's width and its own natural height.
    QModelIndex cell = m_sectionGrid->gridModel()->indexOfCell(sections.row(), sections.col());
    QRect area = m_sectionGrid->visualRect(cell);
    QPoint topLeft =
        m_sectionGrid->viewport()->mapTo(m_sectionChooser->parentWidget(), area.topLeft());
    m_sectionChooser->setGeometry(topLeft.x(), topLeft.y(), area.width(),
                                  m_sectionChooser->sizeHint().height());
    m_sectionChooser->clear();
    for (const std::string& name : sectionsOfferedForRow(
             m_application.document(), m_application.designState(), sections.rowSel())) {
        m_sectionChooser->addItem(QString::fromStdString(name));
    }
    // If the cell's text is not among the offered sections, findText gives −1 and nothing is
    // selected.
    m_sectionChooser->setCurrentIndex(
        m_sectionChooser->findText(QString::fromStdString(sections.text())));
    m_sectionChooser->show();
    m_sectionChooser->raise();
    m_sectionChooser->setFocus();
}

void FrmInput::sectionChosen(int index) {
    GridTable& sections = m_application.document().memberSectionTable;
    QModelIndex cell = m_sectionGrid->gridModel()->indexOfCell(sections.row(), sections.col());
    // Writing through the grid model makes the choice go the same way as a typed cell edit.
    m_sectionGrid->gridModel()->setData(cell, m_sectionChooser->itemText(index), Qt::EditRole);
}

void FrmInput::sectionCellEntered(int row) {
    highlightMemberOfRow(m_application.document(), row);
}

bool FrmInput::eventFilter(QObject* watched, QEvent* event) {
    // A double click on the credit line chooses the folder of the report database.
    if (watched == m_credit && event->type() == QEvent::MouseButtonDblClick) {
        m_application.fileWindow()->openFrom(this);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmInput::showEvent(QShowEvent* event) {
    showDocument();
    QWidget::showEvent(event);
}

void FrmInput::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open when the user declines to discard changes.
    // Accepting it ends the whole application.
    if (!m_application.confirmDiscardChanges(this)) {
        event->ignore();
        return;
    }
    event->accept();
    QApplication::quit();
}

void FrmInput::newProject() {
    if (!m_application.confirmDiscardChanges(this)) {
        return;
    }
    kav::newProject(m_application.document());
}

// A ProjectFileError becomes a warning and false. Only a successful open is remembered in the
// recent-project settings.
bool FrmInput::openProjectFile(const QString& path) {
    try {
        kav::openProjectFile(m_application.document(), path.toStdString());
    } catch (const ProjectFileError& error) {
        m_application.prompts().message(this, QStringLiteral("KAV"),
                                        QString::fromStdString(error.what()), QMessageBox::Warning);
        return false;
    }
    m_application.settings().rememberProject(path);
    return true;
}

void FrmInput::openProject() {
    if (!m_application.confirmDiscardChanges(this)) {
        return;
    }
    QString path =
        m_application.prompts().openProjectFileName(this, m_application.settings().lastFolder());
    // An empty path means the file dialog was cancelled.
    if (!path.isEmpty()) {
        openProjectFile(path);
    }
}

void FrmInput::saveProject() {
    m_application.saveProject(this);
}

void FrmInput::exportDxf() {
    Document& document = m_application.document();
    // Refused before a file is asked for: there is nothing to write yet.
    if (std::optional<std::string_view> refusal = cadDrawingRefusal(document)) {
        m_application.prompts().message(this, QStringLiteral("KAV"), qtText(*refusal),
                                        QMessageBox::Warning);
        return;
    }
    const QString path = m_application.prompts().saveDxfFileName(
        this, QString::fromStdString(proposedDxfFile(document).string()));
    if (path.isEmpty()) {
        return;
    }
    // An empty string from writeModelDxf means success; any other text is shown as the failure
    // message.
    const std::string failure = writeModelDxf(document, path.toStdString());
    if (!failure.empty()) {
        m_application.prompts().message(this, QStringLiteral("KAV"),
                                        QString::fromStdString(failure), QMessageBox::Warning);
        return;
    }
    showHint(document, "Drawing saved as " + path.toStdString());
}

void FrmInput::openRecentProject(const QString& path) {
    if (m_application.confirmDiscardChanges(this)) {
        openProjectFile(path);
    }
}

void FrmInput::showHelp() {
    // showManual returning false is the only case that shows the error message.
    if (!m_application.showManual()) {
        m_application.prompts().message(this, QStringLiteral("Help Error"),
                                        QStringLiteral("Adobe Acrobat File Open Error !"));
    }
}

void FrmInput::openGeometry() {
    // The geometry counts are cleared when they are not numbers, before the geometry window shows
    // them.
    clearGeometryCountsIfNotNumbers(m_application.document());
    m_application.showInstead(this, m_application.geometryWindow());
}

void FrmInput::openSections() {
    m_application.showInstead(this, m_application.sectionWindow());
}

void FrmInput::openLoading() {
    // The document decides which window the loading step opens.
    switch (loadingTarget(m_application.document())) {
    case LoadingTarget::ForceWindow:
        m_application.showInstead(this, m_application.forceWindow());
        break;
    case LoadingTarget::FloorLoadingWindow:
        m_application.showInstead(this, m_application.floorLoadWindow());
        break;
    case LoadingTarget::MainWindow:
        // A floor whose node table is incomplete has nothing to load yet.
        hide();
        show();
        break;
    }
}

void FrmInput::run() {
    m_application.analysisWindow()->startRun();
}

void FrmInput::report() {
    m_application.reportWindow()->openFromMainWindow();
}

void FrmInput::printReport() {
    // report may leave the report window hidden, and printing happens only when it did open.
    report();
    FrmReport* reportWindow = m_application.reportWindow();
    if (reportWindow->isVisible()) {
        reportWindow->print();
    }
}

void FrmInput::groupDesign() {
    Document& document = m_application.document();
    // Grouping changes the design state through groupSections; its hint text goes to the document
    // for display.
    showHint(document, groupSections(document, m_application.designState()).hint);
}

void FrmInput::viewBoxClicked() {
    // All four boxes are sent together, so one click writes the whole view selection to the
    // document.
    setViewBoxes(m_application.document(), m_viewBoxes[0]->isChecked(), m_viewBoxes[1]->isChecked(),
                 m_viewBoxes[2]->isChecked(), m_viewBoxes[3]->isChecked());
}

} // namespace kav::app
