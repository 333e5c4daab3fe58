// kav columns: the floor wizard's "Column Design" on the floor database, its grid printed
// tab-separated or as CSV, or with --report the report window its "Report" opens.

#include "command.h"
#include "report_printer.h"
#include "run_outcomes.h"
#include "steel_grade_option.h"
#include "table_printer.h"

#include "floor/column_design.h"
#include "floor/floor_database.h"
#include "model/folder_instead_of_file.h"
#include "model/numbers.h"
#include "workflow/floor_steps.h"
#include "workflow/run_folder_files.h"

#include <fstream>
#include <optional>
#include <ostream>

namespace kav::cli {

namespace {

struct ColumnsArguments {
    std::string project;
    std::optional<std::string> floorDatabase; ///< the project's "Floor DataBase" otherwise
    std::optional<std::string> levelHeight;   ///< the project's "Level Height" otherwise
    std::optional<std::string> grade;
    bool report = false;
    bool csv = false;
};

std::optional<ColumnsArguments> parseArguments(const std::vector<std::string>& arguments) {
    ColumnsArguments parsed;
    bool projectGiven = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        const bool hasValue = index + 1 < arguments.size();
        if (argument == "--report" || argument == "--csv") {
            (argument == "--report" ? parsed.report : parsed.csv) = true;
        } else if (argument == "--floor-db" && hasValue) {
            parsed.floorDatabase = arguments[++index];
        } else if (argument == "--level-height" && hasValue) {
            parsed.levelHeight = arguments[++index];
        } else if (argument == "--grade" && hasValue) {
            parsed.grade = arguments[++index];
        } else if (!argument.starts_with("--") && !projectGiven) {
            parsed.project = argument;
            projectGiven = true;
        } else {
            return std::nullopt;
        }
    }
    if (!projectGiven) {
        return std::nullopt;
    }
    return parsed;
}

/// Column design reads a storey height in metres: a number above 0.
bool levelHeightReads(const std::optional<std::string>& levelHeight, std::ostream& err) {
    if (!levelHeight || (readsAsNumber(*levelHeight) && textValue(*levelHeight) > 0.0)) {
        return true;
    }
    err << "kav: --level-height takes the storey height (m), a number above 0\n";
    return false;
}

/// The exit code and messages of a design that stopped before its cells were filled.
int reportStop(const ColumnDesignOutcome& outcome, const std::filesystem::path& database,
               std::ostream& err) {
    err << "kav: " << outcome.message << '\n';
    if (!outcome.detail.empty() && outcome.detail != outcome.message) {
        err << "kav: " << outcome.detail << '\n';
    }
    const bool unreadable = outcome.status == ColumnDesignOutcome::Status::FileError &&
                            (namesFolder(database) || !std::ifstream(database, std::ios::binary));
    return unreadable ? ExitFileError : ExitModelError;
}

int reportOverStressed(const ColumnDesignOutcome& outcome, std::ostream& err) {
    err << membersNotPassingMessage << '\n' << "Columns without a passing section: ";
    const char* separator = "";
    for (const std::string& column : outcome.overStressedColumns) {
        err << separator << column;
        separator = ", ";
    }
    err << '\n';
    return ExitDesignFailed;
}

int runColumns(const Command& command, const std::vector<std::string>& arguments, std::ostream& out,
               std::ostream& err) {
    const std::optional<ColumnsArguments> parsed = parseArguments(arguments);
    if (!parsed || !levelHeightReads(parsed->levelHeight, err)) {
        return usageError(command, err);
    }
    if (parsed->grade && !knownGradeOrReport(*parsed->grade, err)) {
        return ExitUsage;
    }
    Document document;
    if (!openProjectOrReport(document, parsed->project, err)) {
        return ExitFileError;
    }
    if (document.structureKind != StructureKind::Floor) {
        err << "kav: " << parsed->project
            << " is no Floor Design: its columns are designed from the floor wizard\n";
        return ExitModelError;
    }
    walkToFloorWizard(document);
    if (parsed->levelHeight) {
        document.floorWizard.levelHeight = *parsed->levelHeight;
    }
    if (parsed->grade) {
        document.steelGrade = *parsed->grade;
    }
    // The file "Back" appends to, by the same ".FLO" rule.
    const PlacedFile placed = parsed->floorDatabase
                                  ? placeNamedFloorDatabase(*parsed->floorDatabase)
                                  : placeFloorDatabaseOfProject(document);
    if (!placed.usable()) {
        return reportUnusableFloorDatabase(placed, err);
    }
    const std::filesystem::path& database = placed.file;
    ColumnDesign design;
    const ColumnDesignOutcome outcome = DesignColumns(document, design, database);
    if (!outcome.succeeded()) {
        return reportStop(outcome, database, err);
    }
    const TableFormat format = parsed->csv ? TableFormat::Csv : TableFormat::Tabs;
    if (!parsed->report) {
        printTableRows(out, design.columnTable, format);
    } else if (DesignReport report;
               OpenColumnReport(document, design, report) == ReportOpening::Opened) {
        printDesignReport(out, report, format);
    }
    return outcome.overStressedColumns.empty() ? ExitSuccess : reportOverStressed(outcome, err);
}

const CommandRegistration
    registerColumns({"columns",
                     "PROJECT.SDS [--floor-db FILE] [--level-height H] [--grade CAPTION] "
                     "[--report] [--csv]",
                     "Designs the columns of a floor from its floor database as the floor "
                     "wizard's \"Column Design\" would, and prints their sections (the report "
                     "with --report).",
                     runColumns});

} // namespace

} // namespace kav::cli
