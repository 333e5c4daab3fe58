#include "workflow/report_database_steps.h"

#include "workflow/run_files.h"

namespace kav {

namespace {

std::string deletedLines(int count) {
    return count == 1 ? "1 deleted line is" : std::to_string(count) + " deleted lines are";
}

} // namespace

std::filesystem::path reportDatabaseFile(const ReportDatabaseSettings& settings) {
    return resolveUserPath(reportDatabasePath(settings));
}

AddOutcome addReportToDatabase(const Document& document, const DesignReport& report,
                               HeldSet heldSet) {
    return addToReportDatabase(reportDatabaseFile(document.reportDatabase), report.summaryTable,
                               document.reportDatabase, heldSet);
}

std::string openReportDatabase(const Document& document, ReportDatabase& database) {
    std::string problem = readReportDatabase(reportDatabaseFile(document.reportDatabase), database);
    document.shown(DocumentPart::Report);
    return problem;
}

std::string reportDatabaseStateLine(const ReportDatabase& database) {
    if (database.unwrittenDeletions() > 0) {
        return deletedLines(database.unwrittenDeletions()) +
               " not yet written: \"Update\" writes the file.";
    }
    if (!database.fileFound) {
        return "The database does not exist yet: \"Add\" in the report window creates it.";
    }
    if (!database.unreadableLines.empty()) {
        return std::to_string(database.unreadableLines.size()) +
               " lines cannot be read: they are shown, left out of the summary and kept as they "
               "stand by \"Update\". The first: " +
               database.unreadableLines.begin()->second.reason + ".";
    }
    return {};
}

void refreshReportDatabase(const Document& document, ReportDatabase& database) {
    SummarizeProject(database);
    document.shown(DocumentPart::Report);
}

void deleteCurrentReportDatabaseRow(const Document& document, ReportDatabase& database) {
    if (deleteReportDatabaseRow(database, database.reportDatabaseTable.row())) {
        SummarizeProject(database);
        document.shown(DocumentPart::Report);
    }
}

std::string updateReportDatabaseFile(const Document& document, ReportDatabase& database) {
    std::string problem =
        updateReportDatabase(reportDatabaseFile(document.reportDatabase), database);
    // The file as written may hold lines another run added: the window shows them.
    document.shown(DocumentPart::Report);
    return problem;
}

std::string unwrittenDeletionsQuestion(const Document& document, const ReportDatabase& database) {
    if (database.unwrittenDeletions() == 0) {
        return {};
    }
    return deletedLines(database.unwrittenDeletions()) +
           " not yet written to the report database \"" +
           reportDatabaseFile(document.reportDatabase).string() + "\". Save the changes?";
}

void chooseReportDatabaseFolder(Document& document, const std::filesystem::path& folder) {
    document.reportDatabase.location = folder.string();
    document.shown(DocumentPart::Report);
}

} // namespace kav
