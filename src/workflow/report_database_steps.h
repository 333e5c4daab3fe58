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

/// "Add": the report's summary appended as the set of the settings. "" or why not.
std::string addReportToDatabase(const Document& document, const DesignReport& report);

/// "Data Base": the file of the settings read into the window's two tables. "" or why not.
std::string openReportDatabase(const Document& document, ReportDatabase& database);

/// The line under the window's tables: the file not written yet, or the lines left out of the
/// summary; "" when there is nothing to say.
std::string reportDatabaseStateLine(const ReportDatabase& database);

/// "Refresh".
void refreshReportDatabase(const Document& document, ReportDatabase& database);

/// "Delete": the current row of the upper table leaves it (in memory).
void deleteCurrentReportDatabaseRow(const Document& document, ReportDatabase& database);

/// "Update": the file rewritten from the table. "" or what went wrong.
std::string updateReportDatabaseFile(const Document& document, const ReportDatabase& database);

/// "OK" of the window "File": the chosen folder becomes "Data Base Location".
void chooseReportDatabaseFolder(Document& document, const std::filesystem::path& folder);

} // namespace kav
