#pragma once
// "Report": the design results and the summary of the steel by section.

#include "workflow/printed_report.h"

#include <QWidget>

#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QLineEdit;

namespace kav::app {

class GridView;
class KavApplication;

class FrmReport : public QWidget {
    Q_OBJECT
public:
    explicit FrmReport(KavApplication& application);

    /// What "5. Report" does: refuses while a member reads "O/S", does nothing before a design,
    /// otherwise fills both tables and shows the report in place of the main window.
    void openFromMainWindow();
    /// Shows the report just filled in place of the window that opened it; the line under
    /// "Data Base" that told of the report before goes.
    void showOpenedReport(QWidget* opener);
    /// "PDF": the report, its pictures and calculation sheets saved as a PDF document.
    void saveAsPdf();
    /// "Print" (Ctrl+P): the same pages through the platform's print dialog.
    void print();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    /// The frame "Data Base": the database's name, location, the set's name and count.
    void buildDataBaseFrame();
    void showSettings();
    void addToDatabase();
    /// What the PDF and the print hold, the sheets as the tick asks.
    PrintedReport printed() const;
    void sortResults(int column);
    void goBack();
    /// The design's notes under the summary; hidden when there are none.
    void showDesignNotes();
    /// Sizes the tables to their contents and the notes to theirs; the window grows for them.
    void fitTables();

    KavApplication& m_application;
    QWidget* m_tables = nullptr; ///< the tables and notes, laid out together
    GridView* m_results = nullptr;
    GridView* m_summary = nullptr;
    std::vector<std::pair<QLineEdit*, std::string*>> m_settings;
    QLabel* m_added = nullptr;
    /// The design's notes under the summary: what the specified checks leave out, or what the
    /// complete checks' analyses with the chosen sections found.
    QListWidget* m_notes = nullptr;
    QCheckBox* m_allCandidates = nullptr; ///< every candidate on the printed sheets
};

} // namespace kav::app
