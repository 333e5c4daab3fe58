/*
 * Owns the document and everything built on it, and creates each window on first request, giving
 * it the shared undo and redo actions. Windows other than the start-up one are held through
 * unique_ptr and live as long as this object. The start-up window deletes itself on close, and its
 * destroyed signal clears the pointer. Undo and redo go first to the focused, editable line edit,
 * and the event filter hands Ctrl+Z back to the program when that box has nothing to undo. Saving
 * asks the prompts for a file name, writes the file and records it in the settings.
 */
#include "shell/kav_application.h"

#include "model/project_file.h"
#include "shell/manual_location.h"
#include "windows/floor/frm_column_design.h"
#include "windows/floor/frm_floor_load.h"
#include "windows/floor/frm_wizard_floor.h"
#include "windows/frm_about.h"
#include "windows/frm_design_members.h"
#include "windows/frm_dud.h"
#include "windows/frm_force.h"
#include "windows/frm_input.h"
#include "windows/frm_logo.h"
#include "windows/frm_manual.h"
#include "windows/frm_node.h"
#include "windows/frm_project.h"
#include "windows/frm_sect.h"
#include "windows/generators/frm_advisor.h"
#include "windows/generators/frm_bracing.h"
#include "windows/generators/frm_generator.h"
#include "windows/report/frm_calculation_sheet.h"
#include "windows/report/frm_data_base.h"
#include "windows/report/frm_file.h"
#include "windows/report/frm_report.h"
#include "windows/window_support.h"
#include "workflow/main_workflow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace kav::app {

namespace {

/// The text box the user is typing into: the focused one, when it can be typed into.
QLineEdit* textBeingTyped() {
    // The focus widget may not be a line edit at all, and a hidden or read-only box counts as
    // none.
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return box != nullptr && box->isVisible() && !box->isReadOnly() ? box : nullptr;
}

} // namespace

KavApplication::KavApplication(Prompts& prompts) : m_prompts(prompts) {
    // The desktop program's document is the one whose changes the user undoes.
    m_document.keepUndoHistory();
    m_undoAction = new QAction(QStringLiteral("Undo"), this);
    m_undoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    m_redoAction = new QAction(QStringLiteral("Redo"), this);
    m_redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {m_undoAction, m_redoAction}) {
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    connect(m_undoAction, &QAction::triggered, this, &KavApplication::undo);
    connect(m_redoAction, &QAction::triggered, this, &KavApplication::redo);
    // Without a Qt application object the filter is not installed, and line edits keep Ctrl+Z for
    // themselves.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(this);
    }
}

bool KavApplication::eventFilter(QObject* watched, QEvent* event) {
    // A line edit claims Ctrl+Z even with nothing to undo: then it is the program's.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (box != nullptr && box == textBeingTyped() && key->matches(QKeySequence::Undo) &&
            !box->isUndoAvailable()) {
            // Ignoring the ShortcutOverride and consuming it stops the line edit from claiming the
            // key, so the application shortcut fires and the document's undo runs.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

KavApplication::~KavApplication() = default;

/// A window is created at its first use and lives, hidden between uses, until the end.
template <typename Window>
Window* KavApplication::createdOnce(std::unique_ptr<Window>& slot) {
    if (!slot) {
        // Windows are built with this object and get the edit actions only once, at creation.
        slot = std::make_unique<Window>(*this);
        addEditActions(slot.get());
    }
    return slot.get();
}

void KavApplication::addEditActions(QWidget* window) {
    window->addAction(m_undoAction);
    window->addAction(m_redoAction);
}

void KavApplication::undo() {
    // A line edit takes Ctrl+Z itself while it has typing to take back; this is for a key it
    // leaves (Ctrl+Y), for a box back where its typing began, and for a caller.
    if (QLineEdit* box = textBeingTyped()) {
        if (box->isUndoAvailable()) {
            box->undo();
            return;
        }
        // Left first, so that a cell editor closes rather than show the cell as it was.
        box->clearFocus();
    }
    // Reached when no box is being typed into, or after a box with nothing to undo has lost focus.
    m_document.undo();
}

void KavApplication::redo() {
    if (QLineEdit* box = textBeingTyped()) {
        // Redo always goes to a box being typed into, even when it has nothing to redo; the
        // document is redone only when no editable box has focus.
        box->redo();
        return;
    }
    m_document.redo();
}

GridTableModel* KavApplication::model(GridTable& table) {
    auto found = m_models.find(&table);
    if (found != m_models.end()) {
        return found->second;
    }
    // One model per table address, parented to this object so Qt deletes it along with this
    // object; entries are never removed from the map.
    auto* created = new GridTableModel(m_document, table, m_signals, this);
    m_models.emplace(&table, created);
    return created;
}

FrmLogo* KavApplication::startupWindow() {
    if (m_startup == nullptr) {
        m_startup = new FrmLogo(*this);
        addEditActions(m_startup);
        // Closing deletes the window; the destroyed handler clears the pointer so the next call
        // builds a fresh one.
        m_startup->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_startup, &QObject::destroyed, this, [this] { m_startup = nullptr; });
    }
    return m_startup;
}

FrmInput* KavApplication::mainWindow() {
    return createdOnce(m_main);
}

FrmNode* KavApplication::geometryWindow() {
    return createdOnce(m_geometry);
}

FrmForce* KavApplication::forceWindow() {
    return createdOnce(m_force);
}

FrmProject* KavApplication::projectWindow() {
    return createdOnce(m_project);
}

FrmAbout* KavApplication::aboutWindow() {
    return createdOnce(m_about);
}

FrmSect* KavApplication::sectionWindow() {
    return createdOnce(m_section);
}

FrmDesignMembers* KavApplication::designMembersWindow() {
    return createdOnce(m_designMembers);
}

FrmReport* KavApplication::reportWindow() {
    return createdOnce(m_report);
}

FrmDUD* KavApplication::analysisWindow() {
    return createdOnce(m_analysis);
}

FrmGenerator* KavApplication::generatorWindow(GeneratorWindow window) {
    // operator[] inserts an empty slot for a window kind not yet seen, and the window is created
    // right after.
    std::unique_ptr<FrmGenerator>& slot = m_generators[window];
    if (!slot) {
        slot = std::make_unique<FrmGenerator>(*this, window);
        addEditActions(slot.get());
    }
    return slot.get();
}

FrmBracing* KavApplication::bracingWindow() {
    return createdOnce(m_bracing);
}

FrmAdvisor* KavApplication::advisorWindow() {
    return createdOnce(m_advisor);
}

FrmDataBase* KavApplication::dataBaseWindow() {
    return createdOnce(m_dataBase);
}

FrmCalculationSheet* KavApplication::calculationSheetWindow() {
    return createdOnce(m_calculationSheet);
}

FrmFile* KavApplication::fileWindow() {
    return createdOnce(m_file);
}

FrmFloorLoad* KavApplication::floorLoadWindow() {
    return createdOnce(m_floorLoad);
}

FrmWizardFloor* KavApplication::floorWizardWindow() {
    return createdOnce(m_floorWizard);
}

FrmColumnDesign* KavApplication::columnDesignWindow() {
    return createdOnce(m_columnDesignWindow);
}

FrmManual* KavApplication::manualWindow() {
    if (!m_manual) {
        // The manual window, unlike the others, is built without the application object.
        m_manual = std::make_unique<FrmManual>();
        addEditActions(m_manual.get());
    }
    return m_manual.get();
}

bool KavApplication::showManual() {
    QString page = manualIndexPage();
    if (page.isEmpty()) {
        return false;
    }
    FrmManual* manual = manualWindow();
    manual->openPage(page);
    // An already visible manual is not moved, so it stays where the user put it.
    if (!manual->isVisible()) {
        m_places.place(manual);
    }
    manual->show();
    manual->raise();
    manual->activateWindow();
    return true;
}

void KavApplication::start(const QString& projectPath) {
    if (projectPath.isEmpty()) {
        // startupWindow() returns the same window on its second call, so it is created only once
        // here.
        m_places.place(startupWindow());
        startupWindow()->show();
        return;
    }
    FrmInput* main = mainWindow();
    // A null current means there is nothing to hide. The project is opened after the main window
    // is shown.
    showInstead(nullptr, main);
    main->openProjectFile(projectPath);
}

void KavApplication::showInstead(QWidget* current, QWidget* next) {
    // The window is placed before it is shown, so it appears at its remembered place.
    m_places.place(next);
    if (current != nullptr) {
        current->hide();
    }
    next->show();
    next->raise();
    next->activateWindow();
}

bool KavApplication::confirmDiscardChanges(QWidget* parent) {
    if (!m_document.modified()) {
        return true;
    }
    switch (m_prompts.askToSaveChanges(parent)) {
    case SaveChoice::Save:
        // The answer is whatever saving gives, so a cancelled or failed save keeps the changes as
        // well.
        return saveProject(parent);
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

bool KavApplication::saveProject(QWidget* parent) {
    QString path = m_prompts.saveProjectFileName(
        parent, QString::fromStdString(m_document.projectFile), m_settings.lastFolder());
    // An empty path means the dialog was cancelled, and nothing is written.
    return !path.isEmpty() && writeProject(parent, path);
}

bool KavApplication::saveProjectToItsFile(QWidget* parent) {
    if (m_document.projectFile.empty()) {
        return saveProject(parent);
    }
    return writeProject(parent, QString::fromStdString(m_document.projectFile));
}

bool KavApplication::writeProject(QWidget* parent, const QString& path) {
    try {
        saveProjectFile(m_document, path.toStdString());
        // The project is remembered only after the write succeeds. Exceptions other than
        // ProjectFileError pass on to the caller.
        m_settings.rememberProject(path);
        return true;
    } catch (const ProjectFileError& error) {
        m_prompts.message(parent, QStringLiteral("KAV"), QString::fromStdString(error.what()),
                          QMessageBox::Warning);
        return false;
    }
}

} // namespace kav::app
