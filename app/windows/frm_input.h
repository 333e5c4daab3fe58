#pragma once
// The main window "Kav Building design software ": the toolbar, the five workflow steps, the
// view boxes, the member/section table and the drawing area.

#include "artwork/artwork.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

namespace kav::app {

class GridView;
class KavApplication;
class ModelPicture;

class FrmInput : public QWidget {
    Q_OBJECT
public:
    explicit FrmInput(KavApplication& application);

    /// Opens a project file into the model, reporting a file that cannot be read.
    bool openProjectFile(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void buildWorkflow();
    void buildViewBoxes();
    /// Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Shift+S, Ctrl+P and F1.
    void buildShortcuts();
    /// Shows the document in the controls: the view boxes, "Grouping", the kind's buttons and
    /// the design-load caption.
    void showDocument();

    void newProject();
    void openProject();
    void saveProject();
    void exportDxf();
    void openRecentProject(const QString& path);
    void showHelp();
    void openGeometry();
    void openLoading();
    void openSections();
    void run();
    void report();
    /// Ctrl+P: the report's "Print", once "5. Report" has opened the report.
    void printReport();
    void groupDesign();
    void viewBoxClicked();
    /// The result chooser follows the picture request and is there once a design is.
    void showResultChoice();
    /// The member/section table greyed, and the status line saying why, while its sections
    /// belong to an earlier model.
    void showSectionStanding();
    /// The load case or combination chooser of the result pictures: shown only for a design
    /// checked for load combinations.
    void showResultCases();
    void sectionCellEntered(int row);
    void openSectionChooser();
    void sectionChosen(int index);

    QToolButton* addButton(const QString& name, Glyph glyph, const QString& caption,
                           const QString& tooltip);

    KavApplication& m_application;
    GridView* m_sectionGrid = nullptr;
    QComboBox* m_sectionChooser = nullptr;
    ModelPicture* m_picture = nullptr;
    QLabel* m_designLoadCaption = nullptr;
    QCheckBox* m_viewBoxes[4] = {};
    QCheckBox* m_grouping = nullptr;
    QToolButton* m_view3D = nullptr;
    QToolButton* m_view2D = nullptr;
    QComboBox* m_results = nullptr;    ///< the model, or one of the pictures of the results
    QComboBox* m_resultCase = nullptr; ///< whose results: the current case, a combination, all
    QLabel* m_credit = nullptr;
    QLabel* m_statusLine = nullptr; ///< what a command that did nothing needs first
};

} // namespace kav::app
