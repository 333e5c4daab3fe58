// kav report-db: the report database of a job. "add" designs a project and stores its summary
// as a set, as the report window's "Add" does (a set the file holds already only with
// --again); "show" prints the window "Data Base"; "delete" removes rows by their running
// numbers and writes the file back, as "Delete" and "Update".

#include "command.h"
#include "project_design.h"
#include "steel_grade_option.h"
#include "table_printer.h"

#include "model/typed_readers.h"
#include "report/report_database.h"
#include "workflow/run_files.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>

namespace kav::cli {

namespace {

constexpr int runningNumberColumn = 0;

struct AddArguments {
    std::string database;
    std::string project;
    ReportDatabaseSettings settings;
    DesignOptions options;
    HeldSet heldSet = HeldSet::Refuse;
};

/// DB.Rep PROJECT.SDS --set NAME [--sets N] [--again] [--grade CAPTION] [--grouping], in any
/// order.
std::optional<AddArguments> parseAdd(const std::vector<std::string>& arguments) {
    AddArguments parsed;
    std::optional<std::string> setName;
    std::vector<std::string> files;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (takeDesignOption(arguments, index, parsed.options)) {
            continue;
        }
        const bool hasValue = index + 1 < arguments.size();
        if (argument == "--set" && hasValue) {
            setName = arguments[++index];
        } else if (argument == "--sets" && hasValue) {
            parsed.settings.sets = arguments[++index];
        } else if (argument == "--again") {
            parsed.heldSet = HeldSet::AddAgain;
        } else if (!argument.starts_with("--")) {
            files.push_back(argument);
        } else {
            return std::nullopt;
        }
    }
    if (files.size() != 2 || !setName) {
        return std::nullopt;
    }
    parsed.database = files[0];
    parsed.project = files[1];
    parsed.settings.setName = *setName;
    return parsed;
}

int refuseHeldSet(const std::string& problem, std::ostream& err) {
    err << "kav: " << problem << " (--again stores it all the same)\n";
    return ExitModelError;
}

int runAdd(const Command& command, const std::vector<std::string>& arguments, std::ostream& err) {
    const std::optional<AddArguments> parsed = parseAdd(arguments);
    if (!parsed) {
        return usageError(command, err);
    }
    for (const std::string& problem :
         {setNameProblem(parsed->settings.setName), setCountProblem(parsed->settings.sets)}) {
        if (!problem.empty()) {
            err << "kav: " << problem << '\n';
            return ExitModelError;
        }
    }
    const std::filesystem::path database = resolveUserPath(parsed->database);
    // Asked before the design, which may take a while and append floor levels, and again by
    // the add itself; a wrong grade is still a usage error first.
    if (parsed->options.grade && !knownGradeOrReport(*parsed->options.grade, err)) {
        return ExitUsage;
    }
    if (parsed->heldSet == HeldSet::Refuse) {
        if (const std::string held = setAlreadyHeld(database, parsed->settings.setName);
            !held.empty()) {
            return refuseHeldSet(held, err);
        }
    }
    DesignedProject project;
    const DesignReport& report = project.report;
    if (const int designed = designProject(parsed->project, parsed->options, {}, project, err);
        designed != ExitSuccess) {
        return designed;
    }
    const AddOutcome outcome =
        addToReportDatabase(database, report.summaryTable, parsed->settings, parsed->heldSet);
    if (outcome.alreadyHeld) {
        return refuseHeldSet(outcome.problem, err);
    }
    if (!outcome.problem.empty()) {
        err << "kav: " << outcome.problem << '\n';
        return ExitFileError;
    }
    return ExitSuccess;
}

/// The window "Data Base" of the file, or nothing after telling err why it cannot be read.
std::optional<ReportDatabase> readOrReport(const std::string& database, std::ostream& err) {
    ReportDatabase read;
    if (const std::string failure = readReportDatabase(resolveUserPath(database), read);
        !failure.empty()) {
        err << "kav: " << failure << '\n';
        return std::nullopt;
    }
    return read;
}

int runShow(const Command& command, const std::vector<std::string>& arguments, std::ostream& out,
            std::ostream& err) {
    bool csv = false;
    std::vector<std::string> files;
    for (const std::string& argument : arguments) {
        if (argument == "--csv") {
            csv = true;
        } else if (argument.starts_with("--")) {
            return usageError(command, err);
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() != 1) {
        return usageError(command, err);
    }
    const std::string& name = files.front();
    const std::optional<ReportDatabase> database = readOrReport(name, err);
    if (!database) {
        return ExitFileError;
    }
    if (!database->fileFound) {
        err << "kav: " << name << " does not exist yet\n";
    }
    if (const std::size_t unreadable = database->unreadableLines.size(); unreadable > 0) {
        err << "kav: " << unreadable << (unreadable == 1 ? " line of " : " lines of ") << name
            << (unreadable == 1 ? " is" : " are") << " unreadable and left out of the totals\n";
        for (const auto& [number, line] : database->unreadableLines) {
            err << "kav: " << name << ", " << line.reason << '\n';
        }
    }
    const TableFormat format = csv ? TableFormat::Csv : TableFormat::Tabs;
    out << "Data Base\n";
    printTableRows(out, database->reportDatabaseTable, format);
    out << "\nSummary\n";
    printTableRows(out, database->projectSummaryTable, format);
    return ExitSuccess;
}

/// A running number as typed: digits only.
std::optional<int> runningNumber(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.starts_with('-')) {
        return std::nullopt;
    }
    return number;
}

int runDelete(const Command& command, const std::vector<std::string>& arguments,
              std::ostream& err) {
    if (arguments.size() < 2 || arguments[0].starts_with("--")) {
        return usageError(command, err);
    }
    const std::string& name = arguments[0];
    std::set<int> numbers;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::optional<int> number = runningNumber(arguments[index]);
        if (!number) {
            return usageError(command, err);
        }
        numbers.insert(*number);
    }
    std::optional<ReportDatabase> database = readOrReport(name, err);
    if (!database) {
        return ExitFileError;
    }
    GridTable& table = database->reportDatabaseTable;
    for (const int number : numbers) {
        if (!firstRowOf(table, runningNumberColumn, number)) {
            err << "kav: " << name << " has no row " << number << '\n';
            return ExitUsage;
        }
    }
    for (const int number : numbers) {
        deleteReportDatabaseRow(*database, *firstRowOf(table, runningNumberColumn, number));
    }
    // Once the file is replaced the rows are gone: a later interrupt must not tell a script
    // to delete them again.
    const std::string failure =
        updateReportDatabase(resolveUserPath(name), *database, Change::Last);
    if (!failure.empty()) {
        err << "kav: " << failure << '\n';
        return ExitFileError;
    }
    return ExitSuccess;
}

int runReportDatabase(const Command& command, const std::vector<std::string>& arguments,
                      std::ostream& out, std::ostream& err) {
    if (arguments.empty()) {
        return usageError(command, err);
    }
    const std::string& action = arguments[0];
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (action == "add") {
        return runAdd(command, rest, err);
    }
    if (action == "show") {
        return runShow(command, rest, out, err);
    }
    if (action == "delete") {
        return runDelete(command, rest, err);
    }
    err << "kav: report-db has no action \"" << action << "\"\n";
    return usageError(command, err);
}

const CommandRegistration registerReportDatabase(
    {"report-db",
     "add DB.Rep PROJECT.SDS --set NAME [--sets N] [--again] [--grade CAPTION] [--grouping]"
     " | show DB.Rep [--csv] | delete DB.Rep ROW...",
     "The report database of a job: \"add\" designs a project and stores its "
     "summary as set NAME built N times (2 when not given), refusing a NAME the "
     "database holds already unless --again is given; \"show\" prints the "
     "database and its totals by section, \"delete\" removes rows by number.",
     runReportDatabase});

} // namespace

} // namespace kav::cli
