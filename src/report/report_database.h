#pragma once
// The report database: the steel of a whole job, one line per section of every stored report
// set, multiplied by the number of times the set is built, and totalled by section.
//
// A line holds eight fields separated by one blank: set name, section, weight (kg/m), length
// per set (m), weight per set (kg), number of sets, total length (m), total weight (kg).

#include "model/grid_table.h"
#include "model/interrupt_cleanup.h"
#include "model/report_database_settings.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

/// The location, a "\" unless it already ends with one, the name and ".Rep":
/// "D:\Jobs" and "Tower" give "D:\Jobs\Tower.Rep", "D:\" gives "D:\Tower.Rep". A location
/// chosen in the folder tree is a folder of this machine ("/home/me/jobs"): it is joined with
/// "/", so the name does not end up inside a file name with a backslash.
std::string reportDatabasePath(const ReportDatabaseSettings& settings);

/// Why a set name cannot be stored exactly ("" when it can): a name with a blank, or none,
/// would split into other fields when the file is read back and shift every later field of its
/// line; a control character (a tab, a line break) would break its lines; a character the
/// file's code page cannot hold would be stored as "?", so that two names became one and the
/// guard against a set stored twice would miss it. The character is named.
std::string setNameProblem(std::string_view setName);

/// The sets a line may count: a whole number from 0 to this.
inline constexpr int mostReportSets = 32767;

/// Why "No. Sets" cannot be stored ("" when it can): it is one number whose whole part, the
/// sets stored, is 0 to mostReportSets.
std::string setCountProblem(std::string_view sets);

/// Why "Add" should not store the set without asking ("" when it may): the file already holds
/// lines of that set name, and a second copy counts its steel twice. A file that does not exist
/// or cannot be read holds nothing here (appending to it reports its own failure).
std::string setAlreadyHeld(const std::filesystem::path& path, std::string_view setName);

/// What "Add" does with a set name the file already holds.
enum class HeldSet {
    Refuse,  ///< nothing is written; the outcome says so
    AddAgain ///< the user has been asked, or asked for it: a second copy is stored
};

struct AddOutcome {
    std::string problem;      ///< "" when the lines were appended
    bool alreadyHeld = false; ///< refused only because the file holds the set already
};

/// "Add": one line per section row of the report's summary (not the empty row, not "Total"),
/// appended to the file (created when missing), with the set name and the whole part of the
/// number of sets. A problem says why nothing (or not all) was written: a set name or number
/// of sets that cannot be stored is refused first.
AddOutcome addToReportDatabase(const std::filesystem::path& path, const GridTable& summaryTable,
                               const ReportDatabaseSettings& settings, HeldSet heldSet);

/// A row "Delete" took from the table, as the file held it, so that "Update" finds it again
/// in the file as it is then.
struct DeletedReportRow {
    int number = 0;  ///< its running number
    std::string key; ///< its cells, or its text when it could not be read
};

/// The window "Data Base": the lines of the file and their summary by section.
struct ReportDatabase {
    /// Both tables laid out with no data rows.
    ReportDatabase();

    GridTable reportDatabaseTable; ///< ReportDatabaseTable: running number, then fields 1 to 8
    GridTable projectSummaryTable; ///< ProjectSummaryTable: No., Section, Length, Weight
    /// A line that does not have eight fields or whose numbers do not read: its text, and why
    /// ("line 4, field 6 (No.Set): ...", naming the line of the file).
    struct UnreadableLine {
        std::string text;
        std::string reason;
    };
    /// The unreadable lines by running number: shown, left out of the totals, and written back
    /// by "Update" as they stood.
    std::map<int, UnreadableLine> unreadableLines;
    bool fileFound = false; ///< false: the file does not exist yet, the database is empty
    /// Rows deleted since the file was read or written: the file still holds them.
    std::vector<DeletedReportRow> deletedRows;
    int unwrittenDeletions() const { return static_cast<int>(deletedRows.size()); }
};

/// "Data Base": both tables laid out afresh, the file read line by line into the upper table
/// (runs of blanks separate fields, "-" stands for an empty cell), rows numbered 1, 2, ...,
/// then SummarizeProject. A line is unreadable unless it has eight fields whose numbers
/// (fields 3 to 8) are empty or read as finite single-precision numbers of 0 or more, the
/// number of sets a whole number from 0 to mostReportSets: a negative weight or count would
/// take steel off the job's totals. A missing file gives an empty database. Returns "" or why the file
/// could not be read.
std::string readReportDatabase(const std::filesystem::path& path, ReportDatabase& database);

/// "Refresh": the summary by section, the empty row and the "Total" row.
void SummarizeProject(ReportDatabase& database);

/// "Delete": the row leaves the table (the following rows move up, keeping their running
/// numbers) and counts as unwritten; the file is not changed until "Update". False for a row
/// that is not a data row.
bool deleteReportDatabaseRow(ReportDatabase& database, int row);

/// "Update": the file rewritten without the lines of the deleted rows; every other line, blank
/// and unreadable ones included, stays byte for byte. Under the file's lock the file is read
/// again and the deleted rows taken from what it holds then, so that lines another run added
/// meanwhile are kept; the database then shows the file as written. The file is replaced in
/// one step, so a failure midway leaves it as it was; Change::Last makes that step the last
/// change of the command (`kav report-db delete`). Returns "" or what went wrong.
std::string updateReportDatabase(const std::filesystem::path& path, ReportDatabase& database,
                                 Change change = Change::Ordinary);

} // namespace kav
