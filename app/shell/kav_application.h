#pragma once
// The running program: the one document, the table models over it, the windows (each created
// at its first use and then only hidden), and the prompts that put questions to the user.

#include "design/design_state.h"
#include "floor/column_design.h"
#include "generators/generator_fields.h"
#include "grid/grid_table_model.h"
#include "model/document.h"
#include "report/design_report.h"
#include "report/report_database.h"
#include "shell/desktop_settings.h"
#include "shell/document_signals.h"
#include "shell/prompts.h"
#include "shell/window_places.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QAction;
class QWidget;

namespace kav::app {

class FrmAbout;
class FrmAdvisor;
class FrmBracing;
class FrmCalculationSheet;
class FrmColumnDesign;
class FrmFloorLoad;
class FrmWizardFloor;
class FrmDataBase;
class FrmDesignMembers;
class FrmFile;
class FrmGenerator;
class FrmDUD;
class FrmForce;
class FrmInput;
class FrmLogo;
class FrmManual;
class FrmNode;
class FrmProject;
class FrmReport;
class FrmSect;

class KavApplication : public QObject {
    Q_OBJECT
public:
    /// The prompts are the user's answers: the Qt dialogs, or a test's script.
    explicit KavApplication(Prompts& prompts);
    ~KavApplication() override;

    Document& document() { return m_document; }
    /// The document's change notices, as a signal.
    DocumentSignals& documentSignals() { return m_signals; }
    /// The design of the run: lengths, candidates and the pass/fail cells.
    DesignState& designState() { return m_designState; }
    /// The tables of the report window.
    DesignReport& designReport() { return m_designReport; }
    /// The tables of the window "Data Base".
    ReportDatabase& reportDatabase() { return m_reportDatabase; }
    /// The column design window's grid and the cells of its last design.
    ColumnDesign& columnDesign() { return m_columnDesign; }
    Prompts& prompts() { return m_prompts; }
    /// The recent projects, the last folder and the window positions, kept between sessions.
    DesktopSettings& settings() { return m_settings; }

    /// The one model of a table of the document (or of the report beside it).
    GridTableModel* model(GridTable& table);

    FrmLogo* startupWindow();
    FrmInput* mainWindow();
    FrmNode* geometryWindow();
    FrmForce* forceWindow();
    FrmProject* projectWindow();
    FrmAbout* aboutWindow();
    FrmSect* sectionWindow();
    /// "Design Members", opened from the section window.
    FrmDesignMembers* designMembersWindow();
    FrmReport* reportWindow();
    FrmDUD* analysisWindow();
    /// The lattice, Howe, arch and portal windows (Bracing and Advisor have their own).
    FrmGenerator* generatorWindow(GeneratorWindow window);
    FrmBracing* bracingWindow();
    FrmAdvisor* advisorWindow();
    FrmDataBase* dataBaseWindow();
    FrmCalculationSheet* calculationSheetWindow();
    FrmFloorLoad* floorLoadWindow();
    FrmWizardFloor* floorWizardWindow();
    FrmColumnDesign* columnDesignWindow();
    FrmFile* fileWindow();
    FrmManual* manualWindow();

    /// "help": shows the manual in its own window; false when no manual is found.
    bool showManual();

    /// Shows the start-up window, or with a project path the main window on that project.
    void start(const QString& projectPath = {});

    /// Hides one window and shows another in its place (where it stood last, else centred).
    void showInstead(QWidget* current, QWidget* next);

    /// Asks to save unsaved changes before they would be lost; false when the user cancels
    /// (or the save fails or is cancelled).
    bool confirmDiscardChanges(QWidget* parent);

    /// "Save" (and Ctrl+Shift+S): asks for a file name and writes the project; false when
    /// cancelled or failed.
    bool saveProject(QWidget* parent);
    /// Ctrl+S: writes the project to its own file (the one it was opened from or last saved
    /// to) without a question; a project without one asks for a name as "Save" does.
    bool saveProjectToItsFile(QWidget* parent);

    /// "Undo" (Ctrl+Z) and "Redo" (Ctrl+Shift+Z, Ctrl+Y), one pair for the whole program: a
    /// text box being typed into (a cell editor, a count) takes back its own typing first;
    /// once it has none left to take back, Ctrl+Z leaves the box (a cell editor closes) and
    /// undoes the document's last change of the model, made in whichever window.
    void undo();
    void redo();
    /// The actions of the two, with their keys; every window of the program has them.
    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }

protected:
    /// Lets Ctrl+Z through to the program's undo where a box has no typing to take back.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Writes the project to the file and remembers it; false, with a message, when it fails.
    bool writeProject(QWidget* parent, const QString& path);
    /// Gives a window the undo and redo keys. The actions are application shortcuts, so one
    /// shown window that has them makes the keys work in every window of the program.
    void addEditActions(QWidget* window);
    template <typename Window>
    Window* createdOnce(std::unique_ptr<Window>& slot);

    Document m_document;
    DocumentSignals m_signals{m_document};
    DesignState m_designState;
    DesignReport m_designReport;
    ReportDatabase m_reportDatabase;
    ColumnDesign m_columnDesign;
    Prompts& m_prompts;
    DesktopSettings m_settings;
    WindowPlaces m_places{m_settings};
    std::map<GridTable*, GridTableModel*> m_models;
    FrmLogo* m_startup = nullptr;
    std::unique_ptr<FrmInput> m_main;
    std::unique_ptr<FrmNode> m_geometry;
    std::unique_ptr<FrmForce> m_force;
    std::unique_ptr<FrmProject> m_project;
    std::unique_ptr<FrmAbout> m_about;
    std::unique_ptr<FrmSect> m_section;
    std::unique_ptr<FrmDesignMembers> m_designMembers;
    std::unique_ptr<FrmReport> m_report;
    std::unique_ptr<FrmDUD> m_analysis;
    std::map<GeneratorWindow, std::unique_ptr<FrmGenerator>> m_generators;
    std::unique_ptr<FrmBracing> m_bracing;
    std::unique_ptr<FrmAdvisor> m_advisor;
    std::unique_ptr<FrmDataBase> m_dataBase;
    std::unique_ptr<FrmFile> m_file;
    std::unique_ptr<FrmCalculationSheet> m_calculationSheet;
    std::unique_ptr<FrmFloorLoad> m_floorLoad;
    std::unique_ptr<FrmWizardFloor> m_floorWizard;
    std::unique_ptr<FrmColumnDesign> m_columnDesignWindow;
    std::unique_ptr<FrmManual> m_manual;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
};

} // namespace kav::app
