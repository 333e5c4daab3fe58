#include "shell/kav_application.h"

#include "model/project_file.h"
#include "windows/frm_about.h"
#include "windows/frm_dud.h"
#include "windows/frm_force.h"
#include "windows/frm_input.h"
#include "windows/frm_logo.h"
#include "windows/frm_node.h"
#include "windows/frm_project.h"
#include "windows/frm_report.h"
#include "windows/frm_sect.h"
#include "windows/window_support.h"

namespace kav::app {

KavApplication::KavApplication(Prompts& prompts) : m_prompts(prompts) {}

KavApplication::~KavApplication() = default;

GridTableModel* KavApplication::model(GridTable& table) {
    auto found = m_models.find(&table);
    if (found != m_models.end()) {
        return found->second;
    }
    auto* created = new GridTableModel(m_document, table, this);
    m_models.emplace(&table, created);
    return created;
}

void KavApplication::refreshAllTables() {
    emit documentReset();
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
    if (!m_main) {
        m_main = std::make_unique<FrmInput>(*this);
    }
    return m_main.get();
}

FrmNode* KavApplication::geometryWindow() {
    if (!m_geometry) {
        m_geometry = std::make_unique<FrmNode>(*this);
    }
    return m_geometry.get();
}

FrmForce* KavApplication::forceWindow() {
    if (!m_force) {
        m_force = std::make_unique<FrmForce>(*this);
    }
    return m_force.get();
}

FrmProject* KavApplication::projectWindow() {
    if (!m_project) {
        m_project = std::make_unique<FrmProject>(*this);
    }
    return m_project.get();
}

FrmAbout* KavApplication::aboutWindow() {
    if (!m_about) {
        m_about = std::make_unique<FrmAbout>(*this);
    }
    return m_about.get();
}

FrmSect* KavApplication::sectionWindow() {
    if (!m_section) {
        m_section = std::make_unique<FrmSect>(*this);
    }
    return m_section.get();
}

FrmReport* KavApplication::reportWindow() {
    if (!m_report) {
        m_report = std::make_unique<FrmReport>(*this);
    }
    return m_report.get();
}

FrmDUD* KavApplication::analysisWindow() {
    if (!m_analysis) {
        m_analysis = std::make_unique<FrmDUD>(*this);
    }
    return m_analysis.get();
}

void KavApplication::start(const QString& projectPath) {
    if (projectPath.isEmpty()) {
        startupWindow()->show();
        return;
    }
    FrmInput* main = mainWindow();
    showInstead(nullptr, main);
    main->openProjectFile(projectPath);
}

void KavApplication::showInstead(QWidget* current, QWidget* next) {
    if (current != nullptr) {
        current->hide();
    }
    centreOnScreen(next);
    next->show();
    next->raise();
    next->activateWindow();
}

bool KavApplication::confirmDiscardChanges(QWidget* parent) {
    if (!m_document.modified) {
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
    QString path = m_prompts.saveProjectFileName(parent);
    if (path.isEmpty()) {
        return false;
    }
    try {
        SaveProject(m_document, path.toStdString());
        return true;
    } catch (const ProjectFileError& error) {
        m_prompts.message(parent, QStringLiteral("KAV"), QString::fromStdString(error.what()),
                          QMessageBox::Warning);
        return false;
    }
}

} // namespace kav::app
