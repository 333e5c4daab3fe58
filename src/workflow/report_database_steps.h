#pragma once
// The report window's frame "Data Base" and the window "Data Base", as core operations: the
// database file the settings name, "Add", reading, "Refresh", "Delete" and "Update".

#include "model/document.h"
#include "report/design_report.h"
#include "report/report_database.h"

#include <filesystem>
#include <string>

namespace kav {

/// The file the frame's settings name; "C:\..." is a file of the run file folder.
std::filesystem::path reportDatabaseFile(const ReportDatabaseSettings& settings);

/// "Add": the report's summary appended as the set of the settings, or why not (a set the file
/// already holds is refused unless heldSet says to add it again).
AddOutcome addReportToDatabase(const Document& document, const DesignReport& report,
                               HeldSet heldSet);

/// "Data Base": the file of the settings read into the window's two tables. "" or why not.
std::string openReportDatabase(const Document& document, ReportDatabase& database);

/// The line under the window's tables: deletions not written yet, the file not written yet, or
/// the lines left out of the summary; "" when there is nothing to say.
std::string reportDatabaseStateLine(const ReportDatabase& database);

/// "Refresh".
void refreshReportDatabase(const Document& document, ReportDatabase& database);

/// "Delete": the current row of the upper table leaves it (in memory) and the summary follows
/// at once, so the totals shown are never of a row that is gone.
void deleteCurrentReportDatabaseRow(const Document& document, ReportDatabase& database);

/// "Update": the file rewritten from the table. "" or what went wrong.
std::string updateReportDatabaseFile(const Document& document, ReportDatabase& database);

/// What leaving the window with deletions not yet written would lose; "" when nothing.
std::string unwrittenDeletionsQuestion(const Document& document, const ReportDatabase& database);

/// "OK" of the window "File": the chosen folder becomes "Data Base Location".
void chooseReportDatabaseFolder(Document& document, const std::filesystem::path& folder);

} // namespace kav
