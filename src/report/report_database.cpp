#include "report/report_database.h"

#include "model/character_names.h"
#include "model/code_page.h"
#include "model/field_readers.h"
#include "model/file_lock.h"
#include "model/file_messages.h"
#include "model/file_replacement.h"
#include "model/folder_instead_of_file.h"
#include "model/numbers.h"
#include "model/quoted_line.h"
#include "model/table_layouts.h"
#include "model/text_lines.h"
#include "model/typed_numbers.h"
#include "model/typed_readers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <utility>
#include <vector>

namespace kav {

namespace {

const TableLayout databaseLayout{.captions = {" No.", " Truss", " Section", " Weight", " L/Set",
                                              " W/Set", " No.Set", " Length", " Weight"},
                                 .widths = {500, 600, 2500, 800, 800, 800, 750, 900, 900},
                                 .numbered = false};
const TableLayout projectSummaryLayout{.captions = {"No.", "Section", "Length", " Weight"},
                                       .widths = {600, 2500, 900, 900},
                                       .numbered = false};

constexpr int fieldCount = 8;
constexpr int setColumn = 1;
constexpr int sectionColumn = 2;
constexpr int totalLengthColumn = 7;
constexpr int totalWeightColumn = 8;
constexpr std::string_view amountMask = "0.00";
constexpr std::string_view totalCaption = "Total";

// Columns of the report's summary that a line takes.
constexpr int summarySection = 1;
constexpr int summaryWeight = 2;
constexpr int summaryLength = 3;
constexpr int summarySum = 4;

/// The fields of a line as messages name them, by field number (1 to 8).
constexpr std::array<std::string_view, fieldCount + 1> fieldNames = {
    "",          "set name", "section",   "Weight, kg/m", "L/Set, m",
    "W/Set, kg", "No.Set",   "Length, m", "Weight, kg"};
constexpr int setsField = 6;

/// Why a field of a line cannot be read ("" when it can): its numbers (fields 3 to 8) must be
/// numbers the program could have written, finite in single precision and not negative, the
/// sets whole, or be empty ("-").
std::string numberFieldProblem(const std::string& field, int number) {
    if (field.empty()) {
        return {};
    }
    if (std::optional<std::string> typo = notOneNumber(field)) {
        return *typo;
    }
    const double value = textValue(field);
    if (!std::isfinite(static_cast<float>(value))) {
        return quotedLine(field) + " is beyond the range of a single-precision number";
    }
    if (number == setsField &&
        (!isWholeNumberText(field) || value < 0.0 || value > mostReportSets)) {
        return quotedLine(field) + " is not a whole number from 0 to " +
               std::to_string(mostReportSets);
    }
    if (value < 0.0) {
        return quotedLine(field) + " is negative: it must be 0 or more";
    }
    return {};
}

/// Why a line of the file cannot be read, naming the line and the field; "" when it can.
std::string lineProblem(const std::vector<std::string>& fields, int line) {
    const std::string place = "line " + std::to_string(line);
    if (fields.size() != fieldCount) {
        return place + " holds " + std::to_string(fields.size()) +
               " fields; a line of the database holds eight: set name, section, Weight, L/Set, "
               "W/Set, No.Set, Length and Weight";
    }
    for (int number = 3; number <= fieldCount; ++number) {
        const std::string problem =
            numberFieldProblem(fields[static_cast<std::size_t>(number - 1)], number);
        if (!problem.empty()) {
            return place + ", field " + std::to_string(number) + " (" +
                   std::string(fieldNames[static_cast<std::size_t>(number)]) + "): " + problem;
        }
    }
    return {};
}

/// A row's running number. A database may hold more lines than a whole number of the model
/// (16 bits) counts, so it is read as a plain number.
int runningNumber(const GridTable& table, int row) {
    const std::string& text = table.textMatrix(row, 0);
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// What identifies a row when the file is read again: its eight cells, or an unreadable
/// line's text.
std::string rowKey(const ReportDatabase& database, int row) {
    const GridTable& table = database.reportDatabaseTable;
    auto unreadable = database.unreadableLines.find(runningNumber(table, row));
    if (unreadable != database.unreadableLines.end()) {
        return unreadable->second.text;
    }
    std::string key;
    for (int col = 1; col <= fieldCount; ++col) {
        key += table.textMatrix(row, col);
        key += '\n';
    }
    return key;
}

/// Whether a line holds a record: a line of blanks holds none.
bool holdsRecord(std::string_view line) {
    return line.find_first_not_of(' ') != std::string_view::npos;
}

/// The total of a line: per set x sets, in single precision, in its shortest decimal form.
std::string setTotal(std::string_view perSet, int sets) {
    return shortestSingle(singleValue(perSet) * static_cast<float>(sets));
}

std::string encodedLine(std::string_view line) {
    return encodeCodePage(line) + "\r\n";
}

/// The file's bytes read into the database (its tables laid out afresh beforehand).
void readDatabaseBytes(std::string_view bytes, ReportDatabase& database);

} // namespace

std::string reportDatabasePath(const ReportDatabaseSettings& settings) {
    std::string path = settings.location;
    const bool folderOfThisMachine =
        path.find('/') != std::string::npos && path.find('\\') == std::string::npos;
    const char separator = folderOfThisMachine ? '/' : '\\';
    if (path.empty() || path.back() != separator) {
        path += separator;
    }
    return path + settings.name + ".Rep";
}

std::string setNameProblem(std::string_view setName) {
    if (setName.find_first_not_of(' ') == std::string_view::npos) {
        return "\"Save Report As\" needs a set name";
    }
    if (setName.find(' ') != std::string_view::npos) {
        return "\"Save Report As\" must be one word: a blank would split the set name into "
               "other fields of the database";
    }
    if (setName == "-") {
        return "\"Save Report As\" cannot be \"-\", which the database reads as an empty cell";
    }
    if (std::optional<std::string_view> control = firstControlCharacter(setName)) {
        return "\"Save Report As\" cannot hold " + characterName(*control) +
               ": it would break the set's lines in the database";
    }
    if (std::optional<std::string_view> outside = firstCharacterOutsideCodePage(setName)) {
        return "\"Save Report As\" cannot hold " + characterName(*outside) +
               ": the database's code page (Windows-874, Thai) has no such character, and the "
               "name would be stored with \"?\" in its place";
    }
    return {};
}

std::string setCountProblem(std::string_view sets) {
    if (isBlankText(sets)) {
        return "\"No. Sets\" needs the number of times the set is built";
    }
    if (std::optional<std::string> typo = notOneNumber(sets)) {
        return "\"No. Sets\": " + *typo;
    }
    const int whole = integerPart(textValue(sets));
    if (whole < 0 || whole > mostReportSets) {
        return "\"No. Sets\": " + quotedLine(sets) + " gives " + std::to_string(whole) +
               " sets; the database takes 0 to " + std::to_string(mostReportSets);
    }
    return {};
}

std::string setAlreadyHeld(const std::filesystem::path& path, std::string_view setName) {
    ReportDatabase database;
    if (!readReportDatabase(path, database).empty()) {
        return {};
    }
    const GridTable& table = database.reportDatabaseTable;
    for (int row = 1; row < table.rows(); ++row) {
        if (table.textMatrix(row, setColumn) == setName) {
            return "\"" + std::string(setName) + "\" is already stored in the report database \"" +
                   path.string() + "\": adding it again counts its steel twice";
        }
    }
    return {};
}

AddOutcome addToReportDatabase(const std::filesystem::path& path, const GridTable& summaryTable,
                               const ReportDatabaseSettings& settings, HeldSet heldSet) {
    for (std::string problem : {setNameProblem(settings.setName), setCountProblem(settings.sets)}) {
        if (!problem.empty()) {
            return {.problem = std::move(problem)};
        }
    }
    // One lock from the look for the set to the last line added: a run adding the same set
    // at once finds it held, and a rewrite cannot drop the lines.
    const FileLock lock(path, "the report database");
    if (!lock.failure().empty()) {
        return {.problem = lock.failure()};
    }
    if (heldSet == HeldSet::Refuse) {
        if (std::string held = setAlreadyHeld(path, settings.setName); !held.empty()) {
            return {.problem = std::move(held), .alreadyHeld = true};
        }
    }
    const int sets = integerPart(textValue(settings.sets));
    std::string lines;
    for (int row = 1; row < summaryTable.rows(); ++row) {
        const std::string& section = summaryTable.textMatrix(row, summarySection);
        if (section.empty() || summaryTable.textMatrix(row, summaryLength) == totalCaption) {
            continue; // the empty row and the "Total" row
        }
        const std::string& length = summaryTable.textMatrix(row, summaryLength);
        const std::string& sum = summaryTable.textMatrix(row, summarySum);
        lines += encodedLine(settings.setName + ' ' + section + ' ' +
                             summaryTable.textMatrix(row, summaryWeight) + ' ' + length + ' ' +
                             sum + ' ' + std::to_string(sets) + ' ' + setTotal(length, sets) + ' ' +
                             setTotal(sum, sets));
    }
    return {.problem = appendWholeLines(lock, path, lines, "the report database")};
}

ReportDatabase::ReportDatabase() {
    ApplyLayout(reportDatabaseTable, databaseLayout, 1, databaseLayout.columnCount(), 1, 1);
    ApplyLayout(projectSummaryTable, projectSummaryLayout, 1, projectSummaryLayout.columnCount(), 1,
                1);
}

std::string readReportDatabase(const std::filesystem::path& path, ReportDatabase& database) {
    database = ReportDatabase();
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    database.fileFound = std::filesystem::exists(status);
    if (!database.fileFound) {
        SummarizeProject(database);
        return {};
    }
    if (std::filesystem::is_directory(status)) {
        return folderInsteadOfFileMessage("the report database", path);
    }
    std::optional<std::string> bytes = readFileBytes(path);
    if (!bytes) {
        return "cannot read " + quotedFileName("the report database", path);
    }
    readDatabaseBytes(*bytes, database);
    return {};
}

namespace {

void readDatabaseBytes(std::string_view bytes, ReportDatabase& database) {
    const std::string text = decodeCodePage(bytes);
    // The table is laid out once for all its rows: growing it line by line would copy every
    // cell again for each line.
    int records = 0;
    forEachLine(text, [&records](std::string_view line) { records += holdsRecord(line) ? 1 : 0; });
    GridTable& table = database.reportDatabaseTable;
    table.setRows(records + 1);
    int number = 0;
    int lineNumber = 0;
    forEachLine(text, [&](std::string_view line) {
        ++lineNumber;
        if (!holdsRecord(line)) {
            return;
        }
        std::vector<std::string> fields = splitFields(line);
        for (std::string& field : fields) {
            if (field == "-") {
                field.clear();
            }
        }
        std::string problem = lineProblem(fields, lineNumber);
        ++number;
        table.setTextMatrix(number, 0, std::to_string(number));
        for (int col = 1; col <= fieldCount && col <= static_cast<int>(fields.size()); ++col) {
            table.setTextMatrix(number, col, std::move(fields[static_cast<std::size_t>(col - 1)]));
        }
        if (!problem.empty()) {
            database.unreadableLines.emplace(
                number, ReportDatabase::UnreadableLine{std::string(line), std::move(problem)});
        }
    });
    SummarizeProject(database);
}

} // namespace

/*
 * Summary of the job, per run of equal section (generic order):
 *   Length = sum of the run's total lengths (m), Weight = sum of its total weights (kg),
 *   both computed in double and written "0.00"; Total = sum of the "0.00" weights.
 * Unreadable lines take no part.
 */
void SummarizeProject(ReportDatabase& database) {
    GridTable& table = database.reportDatabaseTable;
    // The runs are taken in the order the sort by section gives; the table itself need not
    // move, as it is sorted back by running number at the end.
    table.setCol(sectionColumn);
    const std::vector<int> bySection = table.rowsInSortOrder();
    struct Run {
        std::string section;
        double length = 0.0;
        double weight = 0.0;
    };
    std::vector<Run> runs;
    for (const int row : bySection) {
        if (database.unreadableLines.contains(runningNumber(table, row))) {
            continue;
        }
        const std::string& section = table.textMatrix(row, sectionColumn);
        if (runs.empty() || runs.back().section != section) {
            runs.push_back({section});
        }
        runs.back().length += textValue(table.textMatrix(row, totalLengthColumn));
        runs.back().weight += textValue(table.textMatrix(row, totalWeightColumn));
    }

    GridTable& summary = database.projectSummaryTable;
    const int runRows = static_cast<int>(runs.size());
    ApplyLayout(summary, projectSummaryLayout, runRows + 1, projectSummaryLayout.columnCount(), 1,
                1);
    for (int index = 0; index < runRows; ++index) {
        const Run& run = runs[static_cast<std::size_t>(index)];
        summary.setTextMatrix(index + 1, 1, run.section);
        summary.setTextMatrix(index + 1, 2, formatMask(run.length, amountMask));
        summary.setTextMatrix(index + 1, 3, formatMask(run.weight, amountMask));
    }
    summary.setCol(1);
    summary.sort();
    double total = 0.0;
    for (int row = 1; row <= runRows; ++row) {
        summary.setTextMatrix(row, 0, std::to_string(row));
        total += textValue(summary.textMatrix(row, 3));
    }
    summary.setRows(runRows + 3);
    summary.setTextMatrix(runRows + 2, 2, std::string(totalCaption));
    summary.setTextMatrix(runRows + 2, 3, formatMask(total, amountMask));

    table.setCol(0);
    table.sort();
}

bool deleteReportDatabaseRow(ReportDatabase& database, int row) {
    GridTable& table = database.reportDatabaseTable;
    if (row < 1 || row >= table.rows()) {
        return false;
    }
    const int number = runningNumber(table, row);
    database.deletedRows.push_back({.number = number, .key = rowKey(database, row)});
    database.unreadableLines.erase(number);
    for (int next = row; next + 1 < table.rows(); ++next) {
        for (int col = 0; col < table.cols(); ++col) {
            table.setTextMatrix(next, col, table.textMatrix(next + 1, col));
        }
    }
    table.setRows(table.rows() - 1);
    return true;
}

namespace {

/// The row of the table a deleted row was: the row of its running number when that still
/// holds the same line, else the first that does (the file changed since it was read);
/// nothing when no row holds it any more (another run deleted it).
std::optional<int> rowOf(const ReportDatabase& database, const DeletedReportRow& deleted) {
    const GridTable& table = database.reportDatabaseTable;
    std::optional<int> first;
    for (int row = 1; row < table.rows(); ++row) {
        if (rowKey(database, row) != deleted.key) {
            continue;
        }
        if (runningNumber(table, row) == deleted.number) {
            return row;
        }
        first = first ? first : row;
    }
    return first;
}

/// The bytes without the lines of the records numbered (counted as the reader counts them):
/// every other line, blank ones included, stays byte for byte with its own line end.
std::string withoutRecords(std::string_view bytes, const std::set<int>& numbers) {
    std::string kept;
    kept.reserve(bytes.size());
    int number = 0;
    std::size_t start = 0;
    const auto take = [&](std::size_t end, std::size_t next) {
        const bool deleted =
            holdsRecord(bytes.substr(start, end - start)) && numbers.contains(++number);
        if (!deleted) {
            kept.append(bytes.substr(start, next - start));
        }
        start = next;
    };
    for (std::size_t position = 0; position < bytes.size(); ++position) {
        const char character = bytes[position];
        if (character != '\r' && character != '\n') {
            continue;
        }
        std::size_t next = position + 1;
        if (character == '\r' && next < bytes.size() && bytes[next] == '\n') {
            ++next;
        }
        take(position, next);
        position = next - 1;
    }
    if (start < bytes.size()) {
        take(bytes.size(), bytes.size());
    }
    return kept;
}

} // namespace

std::string updateReportDatabase(const std::filesystem::path& path, ReportDatabase& database,
                                 Change change) {
    // The file is read again under the lock and the deletions made on what it holds now, so
    // the lines another run added since it was read stay.
    const FileLock lock(path, "the report database");
    if (!lock.failure().empty()) {
        return lock.failure();
    }
    const std::optional<std::string> bytes = readFileBytes(path);
    if (!bytes) {
        return "cannot read " + quotedFileName("the report database", path);
    }
    ReportDatabase current;
    current.fileFound = true;
    readDatabaseBytes(*bytes, current);
    std::set<int> deletedNumbers;
    for (const DeletedReportRow& deleted : database.deletedRows) {
        if (std::optional<int> row = rowOf(current, deleted)) {
            deletedNumbers.insert(runningNumber(current.reportDatabaseTable, *row));
            deleteReportDatabaseRow(current, *row);
        }
    }
    std::string problem = replaceFileContents(path, withoutRecords(*bytes, deletedNumbers),
                                              "the report database", SpecialFiles::Refuse, change);
    if (problem.empty()) {
        current.deletedRows.clear();
        SummarizeProject(current);
        database = std::move(current);
    }
    return problem;
}

} // namespace kav
