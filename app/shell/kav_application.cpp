#include "shell/kav_application.h"

#include "model/project_file.h"
#include "shell/manual_location.h"
#include "windows/floor/frm_column_design.h"
#include "windows/floor/frm_floor_load.h"
#include "windows/floor/frm_wizard_floor.h"
#include "windows/frm_about.h"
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

namespace kav::app {

namespace {

/// A window is created at its first use and lives, hidden between uses, until the end.
template <typename Window>
Window* createdOnceIn(std::unique_ptr<Window>& slot, KavApplication& application) {
    if (!slot) {
        slot = std::make_unique<Window>(application);
    }
    return slot.get();
}

} // namespace

KavApplication::KavApplication(Prompts& prompts) : m_prompts(prompts) {}

KavApplication::~KavApplication() = default;

GridTableModel* KavApplication::model(GridTable& table) {
    auto found = m_models.find(&table);
    if (found != m_models.end()) {
        return found->second;
    }
    auto* created = new GridTableModel(m_document, table, m_signals, this);
    m_models.emplace(&table, created);
    return created;
}

FrmLogo* KavApplication::startupWindow() {
    if (m_startup == nullptr) {
        m_startup = new FrmLogo(*this);
        m_startup->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_startup, &QObject::destroyed, this, [this] { m_startup = nullptr; });
    }
    return m_startup;
}

FrmInput* KavApplication::mainWindow() {
    return createdOnceIn(m_main, *this);
}

FrmNode* KavApplication::geometryWindow() {
    return createdOnceIn(m_geometry, *this);
}

FrmForce* KavApplication::forceWindow() {
    return createdOnceIn(m_force, *this);
}

FrmProject* KavApplication::projectWindow() {
    return createdOnceIn(m_project, *this);
}

FrmAbout* KavApplication::aboutWindow() {
    return createdOnceIn(m_about, *this);
}

FrmSect* KavApplication::sectionWindow() {
    return createdOnceIn(m_section, *this);
}

FrmReport* KavApplication::reportWindow() {
    return createdOnceIn(m_report, *this);
}

FrmDUD* KavApplication::analysisWindow() {
    return createdOnceIn(m_analysis, *this);
}

FrmGenerator* KavApplication::generatorWindow(GeneratorWindow window) {
    std::unique_ptr<FrmGenerator>& slot = m_generators[window];
    if (!slot) {
        slot = std::make_unique<FrmGenerator>(*this, window);
    }
    return slot.get();
}

FrmBracing* KavApplication::bracingWindow() {
    return createdOnceIn(m_bracing, *this);
}

FrmAdvisor* KavApplication::advisorWindow() {
    return createdOnceIn(m_advisor, *this);
}

FrmDataBase* KavApplication::dataBaseWindow() {
    return createdOnceIn(m_dataBase, *this);
}

FrmCalculationSheet* KavApplication::calculationSheetWindow() {
    return createdOnceIn(m_calculationSheet, *this);
}

FrmFile* KavApplication::fileWindow() {
    return createdOnceIn(m_file, *this);
}

FrmFloorLoad* KavApplication::floorLoadWindow() {
    return createdOnceIn(m_floorLoad, *this);
}

FrmWizardFloor* KavApplication::floorWizardWindow() {
    return createdOnceIn(m_floorWizard, *this);
}

FrmColumnDesign* KavApplication::columnDesignWindow() {
    return createdOnceIn(m_columnDesignWindow, *this);
}

FrmManual* KavApplication::manualWindow() {
    if (!m_manual) {
        m_manual = std::make_unique<FrmManual>();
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
        m_places.place(startupWindow());
        startupWindow()->show();
        return;
    }
    FrmInput* main = mainWindow();
    showInstead(nullptr, main);
    main->openProjectFile(projectPath);
}

void KavApplication::showInstead(QWidget* current, QWidget* next) {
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
        m_settings.rememberProject(path);
        return true;
    } catch (const ProjectFileError& error) {
        m_prompts.message(parent, QStringLiteral("KAV"), QString::fromStdString(error.what()),
                          QMessageBox::Warning);
        return false;
    }
}

} // namespace kav::app
