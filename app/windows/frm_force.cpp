/*
 * A dialog for the model's point and uniform loads: two count fields and two grids, with buttons
 * for the wind tool, the load combinations and OK. Counts are copied into the document at each
 * keystroke but applied to their tables only when the field loses focus or the window is shown.
 * The document's change signal keeps the counts and enabled parts in step with the load kind. OK
 * and the window frame both hand the place back to the main window through the application. Only
 * OK also calls acceptForces.
 */
#include "windows/frm_force.h"

#include "grid/cell_editor.h"
#include "grid/grid_view.h"
#include "input/kind_effects.h"
#include "input/loads.h"
#include "shell/kav_application.h"
#include "windows/frm_combinations.h"
#include "windows/frm_input.h"
#include "windows/frm_wind.h"
#include "windows/load_case_chooser.h"
#include "windows/window_growth.h"
#include "windows/window_support.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kav::app {

FrmForce::FrmForce(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmForce"));
    setWindowTitle(QStringLiteral("Force"));
    setFixedSizeInTwips(this, 7596, 5196);
    createFocusSink(this);
    Document& document = m_application.document();

    // Builds one labelled count field at the given left edge, both on the row 780 twips down. The
    // string pointer names the document field that each edit of this box writes into.
    auto addCount = [this](const QString& caption, const QString& name, int left,
                           std::string* countText) {
        auto* label = new QLabel(caption, this);
        placeInTwips(label, left, 780, 1560, 285);
        auto* count = new QLineEdit(this);
        count->setObjectName(name);
        placeInTwips(count, left + 1620, 750, 855, 315);
        // Each keystroke goes into the document string through typeText, tagged as a Loads change.
        // The table itself is resized only later by the apply functions.
        connect(count, &QLineEdit::textEdited, this, [this, countText](const QString& text) {
            typeText(m_application.document(), *countText, text.toStdString(), DocumentPart::Loads);
        });
        return count;
    };
    m_pointCount = addCount(QStringLiteral("No. Point Load"), QStringLiteral("Text3"), 240,
                            &document.pointLoadCount);
    m_uniformCount = addCount(QStringLiteral("No. Uniform Load"), QStringLiteral("Text4"), 4320,
                              &document.uniformLoadCount);

    // Each grid shows a table model the application holds for a document table, so editing a cell
    // edits the document's table.
    m_pointGrid = new GridView(m_application.model(document.pointLoadTable),
                               QStringLiteral("MSFlexGrid1"), this);
    placeInTwips(m_pointGrid, 240, 1200, 3735, 3255);
    m_uniformGrid = new GridView(m_application.model(document.uniformLoadTable),
                                 QStringLiteral("MSFlexGrid2"), this);
    placeInTwips(m_uniformGrid, 4320, 1200, 3015, 3255);
    auto* chooser = new LoadCaseChooser(m_application, this);
    placeInTwips(chooser, 240, 180, 4980, 420);
    auto* wind = new QPushButton(QStringLiteral("Wind..."), this);
    wind->setObjectName(QStringLiteral("CommandWind"));
    placeInTwips(wind, 240, 4620, 1215, 420);
    connect(wind, &QPushButton::clicked, this, &FrmForce::openWind);
    m_combinations = new QPushButton(QStringLiteral("Combinations..."), this);
    m_combinations->setObjectName(QStringLiteral("CommandCombinations"));
    placeInTwips(m_combinations, 1575, 4620, 1695, 420);
    connect(m_combinations, &QPushButton::clicked, this, &FrmForce::openCombinations);
    // On resizing, the grids stretch downward and the two buttons under them keep their distance
    // from the bottom edge.
    letGrow(this, {{m_pointGrid, GrowDown},
                   {m_uniformGrid, GrowDown},
                   {wind, FollowBottom},
                   {m_combinations, FollowBottom}});
    new CellEditor(m_pointGrid, QStringLiteral("Text1"), this);
    new CellEditor(m_uniformGrid, QStringLiteral("Text2"), this);

    // Leaving a count field applies the typed count to its table. moveFocusToSink in the button
    // handlers triggers this before they act.
    onFocusLost(m_pointCount, [this] { applyPointLoadCount(m_application.document()); });
    onFocusLost(m_uniformCount, [this] { applyUniformLoadCount(m_application.document()); });

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    placeInTwips(ok, 6120, 180, 1215, 420);
    connect(ok, &QPushButton::clicked, this, &FrmForce::accept);
    // Refreshes only for loads, geometry or whole-document changes, since those can change the
    // counts or what the kind enables.
    connect(&m_application.documentSignals(), &DocumentSignals::changed, this,
            [this](DocumentPart part) {
                if (part == DocumentPart::Loads || part == DocumentPart::Geometry ||
                    part == DocumentPart::Whole) {
                    showDocument();
                }
            });
}

void FrmForce::showDocument() {
    Document& document = m_application.document();
    m_pointCount->setText(QString::fromStdString(document.pointLoadCount));
    m_uniformCount->setText(QString::fromStdString(document.uniformLoadCount));
    KindEffects effects = kindEffects(document);
    m_pointGrid->setTableEnabled(effects.pointLoads);
    m_uniformGrid->setTableEnabled(effects.uniformLoads);
    m_pointCount->setEnabled(effects.pointLoads);
    m_uniformCount->setEnabled(effects.uniformLoads);
    // Combinations need at least one load case to combine, so the button stays disabled while the
    // case list is empty.
    m_combinations->setEnabled(!document.loadCases.cases.empty());
}

void FrmForce::showEvent(QShowEvent* event) {
    centreOnScreen(this);
    // Counts are applied before showDocument so the fields and tables agree with each other when
    // the window appears.
    applyPointLoadCount(m_application.document());
    applyUniformLoadCount(m_application.document());
    showDocument();
    QWidget::showEvent(event);
}

void FrmForce::accept() {
    // Taking the focus first runs any pending focus-lost apply of a count. The main window is then
    // shown before the forces are accepted into the document.
    moveFocusToSink(this);
    m_application.showInstead(this, m_application.mainWindow());
    acceptForces(m_application.document());
}

void FrmForce::openWind() {
    moveFocusToSink(this);
    // The wind window is made once with this window as its parent and reused, so its fields keep
    // their values between openings.
    if (m_wind == nullptr) {
        m_wind = new FrmWind(m_application, this);
    }
    m_wind->openOnDocument();
}

void FrmForce::openCombinations() {
    moveFocusToSink(this);
    if (m_combinationsWindow == nullptr) {
        m_combinationsWindow = new FrmCombinations(m_application, this);
    }
    m_combinationsWindow->openOnDocument();
}

void FrmForce::closeEvent(QCloseEvent* event) {
    // Closing by the frame keeps the loads; the main window comes back without a redraw.
    event->ignore();
    // acceptForces is not called here, unlike OK.
    moveFocusToSink(this);
    m_application.showInstead(this, m_application.mainWindow());
}

} // namespace kav::app
