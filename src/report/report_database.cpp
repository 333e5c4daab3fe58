#include "report/report_database.h"

#include "model/code_page.h"
#include "model/field_readers.h"
#include "model/file_replacement.h"
#include "model/numbers.h"
#include "model/table_layouts.h"
#include "model/text_lines.h"
#include "model/typed_readers.h"

#include <algorithm>
#include <fstream>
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

/// A line's fields: its numbers (fields 3 to 8) must read as numbers or be empty ("-").
bool fieldsReadable(const std::vector<std::string>& fields) {
    if (fields.size() != fieldCount) {
        return false;
    }
    for (std::size_t index = 2; index < fields.size(); ++index) {
        if (!fields[index].empty() && !readsAsNumber(fields[index])) {
            return false;
        }
    }
    return true;
}

/// The total of a line: per set x sets, in single precision, in its shortest decimal form.
std::string setTotal(std::string_view perSet, int sets) {
    return shortestSingle(singleValue(perSet) * static_cast<float>(sets));
}

std::string encodedLine(std::string_view line) {
    return encodeCodePage(line) + "\r\n";
}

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
    if (setName.find_first_of(" \t") != std::string_view::npos) {
        return "\"Save Report As\" must be one word: a blank would split the set name into "
               "other fields of the database";
    }
    if (setName == "-") {
        return "\"Save Report As\" cannot be \"-\", which the database reads as an empty cell";
    }
    const auto control = std::find_if(setName.begin(), setName.end(), [](char c) {
        return static_cast<unsigned char>(c) < 32 || c == 127;
    });
    if (control != setName.end()) {
        return "\"Save Report As\" cannot hold a control character (a line break, code " +
               std::to_string(static_cast<unsigned char>(*control)) +
               "): it would break the set's lines in the database";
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
    if (std::string problem = setNameProblem(settings.setName); !problem.empty()) {
        return {.problem = std::move(problem)};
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
    return {.problem = appendWholeLines(path, lines, "the report database")};
}

ReportDatabase::ReportDatabase() {
    ApplyLayout(reportDatabaseTable, databaseLayout, 1, databaseLayout.columnCount(), 1, 1);
    ApplyLayout(projectSummaryTable, projectSummaryLayout, 1, projectSummaryLayout.columnCount(), 1,
                1);
}

std::string readReportDatabase(const std::filesystem::path& path, ReportDatabase& database) {
    database = ReportDatabase();
    std::error_code error;
    database.fileFound = std::filesystem::exists(path, error);
    if (!database.fileFound) {
        SummarizeProject(database);
        return {};
    }
    std::optional<std::string> bytes = readFileBytes(path);
    if (!bytes) {
        return "cannot read the report database \"" + path.string() + "\"";
    }
    GridTable& table = database.reportDatabaseTable;
    int number = 0;
    for (const std::string& line : decodedLines(*bytes)) {
        std::vector<std::string> fields = splitFields(line);
        if (fields.empty()) {
            continue; // a blank line holds no record
        }
        for (std::string& field : fields) {
            if (field == "-") {
                field.clear();
            }
        }
        ++number;
        const int row = table.rows();
        table.setRows(row + 1);
        table.setTextMatrix(row, 0, std::to_string(number));
        for (int col = 1; col <= fieldCount && col <= static_cast<int>(fields.size()); ++col) {
            table.setTextMatrix(row, col, fields[static_cast<std::size_t>(col - 1)]);
        }
        if (!fieldsReadable(fields)) {
            database.unreadableLines.emplace(number, line);
        }
    }
    SummarizeProject(database);
    return {};
}

/*
 * Summary of the job, per run of equal section (generic order):
 *   Length = sum of the run's total lengths (m), Weight = sum of its total weights (kg),
 *   both computed in double and written "0.00"; Total = sum of the "0.00" weights.
 * Unreadable lines take no part.
 */
void SummarizeProject(ReportDatabase& database) {
    GridTable& table = database.reportDatabaseTable;
    table.setCol(sectionColumn);
    table.sort();
    struct Run {
        std::string section;
        double length = 0.0;
        double weight = 0.0;
    };
    std::vector<Run> runs;
    for (int row = 1; row < table.rows(); ++row) {
        if (database.unreadableLines.contains(
                readWholeNumber(table.textMatrix(row, 0)).value_or(0))) {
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
    database.unreadableLines.erase(readWholeNumber(table.textMatrix(row, 0)).value_or(0));
    for (int next = row; next + 1 < table.rows(); ++next) {
        for (int col = 0; col < table.cols(); ++col) {
            table.setTextMatrix(next, col, table.textMatrix(next + 1, col));
        }
    }
    table.setRows(table.rows() - 1);
    ++database.unwrittenDeletions;
    return true;
}

std::string updateReportDatabase(const std::filesystem::path& path, ReportDatabase& database) {
    const GridTable& table = database.reportDatabaseTable;
    std::string bytes;
    for (int row = 1; row < table.rows(); ++row) {
        auto unreadable =
            database.unreadableLines.find(readWholeNumber(table.textMatrix(row, 0)).value_or(0));
        if (unreadable != database.unreadableLines.end()) {
            bytes += encodedLine(unreadable->second);
            continue;
        }
        std::string line;
        for (int col = 1; col <= fieldCount; ++col) {
            const std::string& cell = table.textMatrix(row, col);
            line += ' ' + (cell.empty() ? std::string("-") : cell);
        }
        bytes += encodedLine(line + ' ');
    }
    std::string problem = replaceFileContents(path, bytes, "the report database");
    if (problem.empty()) {
        database.unwrittenDeletions = 0;
    }
    return problem;
}

} // namespace kav
