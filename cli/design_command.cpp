// kav design: the whole road of a design, from "4. Run" to "5. Report", and the report's two
// tables printed tab-separated or as CSV.

#include "command.h"
#include "run_outcomes.h"
#include "table_printer.h"

#include "design/steel_grade.h"
#include "fea/engine/input_file_failure.h"
#include "workflow/design_road.h"

#include <optional>
#include <ostream>

namespace kav::cli {

namespace {

struct DesignArguments {
    std::string project;
    std::optional<std::string> grade;
    std::optional<std::string> listing;
    bool grouping = false;
    bool csv = false;
};

std::optional<DesignArguments> parseArguments(const std::vector<std::string>& arguments) {
    DesignArguments parsed;
    bool projectGiven = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        const bool hasValue = index + 1 < arguments.size();
        if (argument == "--grouping") {
            parsed.grouping = true;
        } else if (argument == "--csv") {
            parsed.csv = true;
        } else if ((argument == "--grade" || argument == "--listing") && hasValue) {
            (argument == "--grade" ? parsed.grade : parsed.listing) = arguments[++index];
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

void printReport(std::ostream& out, const DesignReport& report, bool csv) {
    out << "Design Results\n";
    const TableFormat format = csv ? TableFormat::Csv : TableFormat::Tabs;
    printTableRows(out, report.designResultsTable, format);
    out << "\nSummary\n";
    printTableRows(out, report.summaryTable, format);
}

void printGrades(std::ostream& err) {
    err << "kav: the grades are";
    const char* separator = " ";
    for (const SteelGrade& grade : steelGrades()) {
        err << separator << '"' << grade.caption << '"';
        separator = ", ";
    }
    err << '\n';
}

/// The exit code and messages of a road that stopped before its report.
int reportStop(const DesignRoadOutcome& outcome, std::ostream& err) {
    using Status = DesignRoadOutcome::Status;
    switch (outcome.status) {
    case Status::Reported:
        return ExitSuccess;
    case Status::RunRefused:
        return reportRunStep(outcome.run, err);
    case Status::AnalysisFailed:
        return reportAnalysis(outcome.analysis, err);
    case Status::DesignFailed:
        return reportDesignStep(outcome.design, err);
    case Status::GroupingRefused:
    case Status::NoDesign:
        err << "kav: " << outcome.message << '\n';
        return ExitModelError;
    case Status::MembersNotPassing:
        break;
    }
    err << membersNotPassingMessage << '\n' << "Members without a passing section:";
    for (const std::string& member : outcome.overStressedMembers) {
        err << ' ' << member;
    }
    err << '\n';
    return ExitDesignFailed;
}

int runDesign(const Command& command, const std::vector<std::string>& arguments, std::ostream& out,
              std::ostream& err) {
    const std::optional<DesignArguments> parsed = parseArguments(arguments);
    if (!parsed) {
        return usageError(command, err);
    }
    Document document;
    if (parsed->grade) {
        if (findSteelGrade(*parsed->grade) == nullptr) {
            err << "kav: no steel grade is named \"" << *parsed->grade << "\"\n";
            printGrades(err);
            return ExitUsage;
        }
    }
    if (!openProjectOrReport(document, parsed->project, err)) {
        return ExitFileError;
    }
    if (parsed->grade) {
        document.steelGrade = *parsed->grade;
    }
    document.view.grouping = parsed->grouping;

    std::optional<RunFilePaths> standardPaths = runFilePathsOrReport(err);
    if (!standardPaths) {
        return ExitFileError;
    }
    RunFilePaths paths = *standardPaths;
    if (parsed->listing) {
        paths.listing = *parsed->listing;
    }

    DesignState state;
    DesignReport report;
    fea::SilentProgress progress;
    const DesignRoadOutcome outcome = runDesignRoad(document, state, paths, progress, report);
    if (!outcome.reported()) {
        return reportStop(outcome, err);
    }
    printReport(out, report, parsed->csv);
    return ExitSuccess;
}

Command designCommand() {
    Command command{"design",
                    "PROJECT.SDS [--grade CAPTION] [--grouping] [--listing FILE] [--csv]",
                    "Designs a project as \"4. Run\", \"Design\", \"Back\" (\"Group / Design\" "
                    "with --grouping) and \"5. Report\" would, and prints the report.",
                    {}};
    command.run = [command](const std::vector<std::string>& arguments, std::ostream& out,
                            std::ostream& err) { return runDesign(command, arguments, out, err); };
    return command;
}

const CommandRegistration registerDesign(designCommand());

} // namespace

} // namespace kav::cli
