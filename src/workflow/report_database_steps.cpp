#include "workflow/report_database_steps.h"

#include "workflow/run_files.h"

namespace kav {

std::filesystem::path reportDatabaseFile(const ReportDatabaseSettings& settings) {
    return resolveUserPath(reportDatabasePath(settings));
}

std::string addReportToDatabase(const Document& document, const DesignReport& report) {
    return addToReportDatabase(reportDatabaseFile(document.reportDatabase), report.summaryTable,
                               document.reportDatabase);
}

std::string openReportDatabase(const Document& document, ReportDatabase& database) {
    std::string problem = readReportDatabase(reportDatabaseFile(document.reportDatabase), database);
    document.shown(DocumentPart::Report);
    return problem;
}

std::string reportDatabaseStateLine(const ReportDatabase& database) {
    if (!database.fileFound) {
        return "The database does not exist yet: \"Add\" in the report window creates it.";
    }
    if (!database.unreadableLines.empty()) {
        return std::to_string(database.unreadableLines.size()) +
               " lines cannot be read: they are shown, left out of the summary and kept as they "
               "stand by \"Update\".";
    }
    return {};
}

void refreshReportDatabase(const Document& document, ReportDatabase& database) {
    SummarizeProject(database);
    document.shown(DocumentPart::Report);
}

void deleteCurrentReportDatabaseRow(const Document& document, ReportDatabase& database) {
    if (deleteReportDatabaseRow(database, database.reportDatabaseTable.row())) {
        document.shown(DocumentPart::Report);
    }
}

std::string updateReportDatabaseFile(const Document& document, const ReportDatabase& database) {
    return updateReportDatabase(reportDatabaseFile(document.reportDatabase), database);
}

void chooseReportDatabaseFolder(Document& document, const std::filesystem::path& folder) {
    document.reportDatabase.location = folder.string();
    document.shown(DocumentPart::Report);
}

} // namespace kav
