#pragma once
// "FINITE ELEMENT ANALYSIS": runs the engine on the deck of the Run step, shows its progress,
// reads the member forces back ("Design") and returns with a section per member ("Back").

#include "workflow/design_road.h"

#include <QString>
#include <QWidget>

class QLabel;
class QListView;
class QPushButton;
class QTimer;

namespace kav::app {

class GridView;
class KavApplication;
class ProgressListModel;

class FrmDUD : public QWidget {
    Q_OBJECT
public:
    explicit FrmDUD(KavApplication& application);

    /// Where a run stands; the status label shows its caption.
    enum class State { CreateInputFile, DudAnalysis, Running, Finished, Failed };

    /// What "4. Run" does after its checks: prepares the design, writes the deck and shows
    /// this window in the main window's place with the state "DUD ANALYSIS".
    void startRun();

    State state() const { return m_runState; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// The Run step up to the analysis, with the run file paths of this run.
    RunStepOutcome prepare(UnloadedModel unloaded);
    void setState(State state);
    void tick();
    void runAnalysis();
    void finish();
    void design();
    void back();

    KavApplication& m_application;
    RunFilePaths m_paths;
    State m_runState = State::CreateInputFile;
    QLabel* m_state = nullptr;
    QListView* m_list = nullptr;
    ProgressListModel* m_progress = nullptr;
    GridView* m_forces = nullptr;
    QPushButton* m_design = nullptr;
    QPushButton* m_back = nullptr;
    QTimer* m_timer = nullptr;
};

} // namespace kav::app
