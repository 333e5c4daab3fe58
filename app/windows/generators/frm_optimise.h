#pragma once
// "Optimise" of the advisor: the search for the lightest roof truss over the advisor's five
// fields, run on a worker thread while this window shows its progress, then the ranking of the
// variants whose every member passes beside the advisor's own proposals; "Apply" generates the
// chosen one as the advisor's "OK" generates its proposal, asking first whether the project's
// candidates and load cases stay. A label names what the variants are designed with. "Close" or
// Esc stops the search and closes the window.

#include "optimise/ranking_rows.h"
#include "optimise/truss_search.h"

#include <QWidget>

#include <atomic>
#include <optional>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace kav::app {

class KavApplication;

class FrmOptimise : public QWidget {
    Q_OBJECT
public:
    FrmOptimise(KavApplication& application, QWidget* parent);
    ~FrmOptimise() override;

    /// Starts the search of the space on a copy of the document set up as `kav optimise
    /// --project` sets it up (the project's candidates, grade, checks, load cases and
    /// "Grouping"), stopping one still running first.
    void start(const TrussSearchSpace& space);
    bool searching() const { return m_searching; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

signals:
    /// A variant has been generated into the document.
    void applied();

private:
    void stop();
    void showProgress(const SearchProgress& progress);
    void showRanking(const SearchOutcome& outcome, const AdvisorProposals& proposals);
    void applyChosen();
    /// Whether "Apply" keeps the project's candidates and cases; none when cancelled.
    std::optional<bool> askToKeepProject();

    KavApplication& m_application;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_setup = nullptr;
    QTableWidget* m_ranking = nullptr;
    QTableWidget* m_proposals = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;

    SearchOutcome m_outcome;
    float m_baySpacing = 0.0f;
    bool m_searching = false;
    int m_search = 0; ///< which search the worker's messages belong to
    std::atomic<bool> m_cancelled{false};
    std::thread m_worker;
};

} // namespace kav::app
