// kav design: the whole road of a design, from "4. Run" to "5. Report", and the report's two
// tables printed tab-separated or as CSV.

#include "calculation_sheets.h"
#include "command.h"
#include "project_design.h"

#include "design/complete_member_checks.h"
#include "report/chosen_section_summary.h"
#include "report/design_workings.h"
#include "report_printer.h"

#include "painting/report_pdf.h"
#include "workflow/printed_report.h"
#include "workflow/thrust_note.h"

#include <optional>
#include <ostream>

namespace kav::cli {

namespace {

struct DesignArguments {
    std::string project;
    DesignOptions options;
    std::optional<std::filesystem::path> listing;
    bool csv = false;
    std::optional<std::vector<int>> calculationSheets; ///< --calc [MEMBER...]
    std::optional<std::filesystem::path> pdf;          ///< --pdf FILE: the report as a PDF
    bool allCandidates = false; ///< --all-candidates: the PDF's sheets list every candidate
    bool workings = false;      ///< --workings: the governing working of every design member
};

/// Whole member numbers after "--calc", as many as follow.
std::vector<int> takeMembers(const std::vector<std::string>& arguments, std::size_t& index) {
    std::vector<int> members;
    while (index + 1 < arguments.size() && !arguments[index + 1].empty() &&
           arguments[index + 1].find_first_not_of("0123456789") == std::string::npos &&
           arguments[index + 1].size() <= 5) {
        members.push_back(std::stoi(arguments[++index]));
    }
    return members;
}

std::optional<DesignArguments> parseArguments(const std::vector<std::string>& arguments) {
    DesignArguments parsed;
    bool projectGiven = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (takeDesignOption(arguments, index, parsed.options)) {
            continue;
        }
        if (argument == "--csv") {
            parsed.csv = true;
        } else if (argument == "--workings") {
            parsed.workings = true;
        } else if (argument == "--all-candidates") {
            parsed.allCandidates = true;
        } else if (argument == "--calc") {
            parsed.calculationSheets = takeMembers(arguments, index);
        } else if (argument == "--listing" && index + 1 < arguments.size()) {
            parsed.listing = arguments[++index];
        } else if (argument == "--pdf" && index + 1 < arguments.size()) {
            parsed.pdf = arguments[++index];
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

int runDesign(const Command& command, const std::vector<std::string>& arguments, std::ostream& out,
              std::ostream& err) {
    const std::optional<DesignArguments> parsed = parseArguments(arguments);
    if (!parsed) {
        return usageError(command, err);
    }
    DesignedProject designed;
    const int exitCode =
        designProject(parsed->project, parsed->options, parsed->listing, designed, err);
    // What the specified checks leave out, said beside the report they made.
    for (const std::string& shortfall :
         completeCheckShortfalls(designed.document, designed.state)) {
        err << "kav: note: the complete checks would fail " << shortfall << '\n';
    }
    if (const std::optional<std::string> thrust = thrustNote(designed.document, designed.state)) {
        err << "kav: note: " << *thrust << '\n';
    }
    for (const std::string& line : chosenSectionSummary(designed.state)) {
        err << "kav: " << line << '\n';
    }
    const TableFormat format = parsed->csv ? TableFormat::Csv : TableFormat::Tabs;
    if (parsed->workings && (exitCode == ExitSuccess || exitCode == ExitDesignFailed)) {
        const std::vector<std::string> header(workingColumns.begin(), workingColumns.end());
        printRow(out, header, TableFormat::Csv);
        for (const WorkingRow& row : designWorkings(designed.document, designed.state)) {
            printRow(out, std::span<const std::string>(row), TableFormat::Csv);
        }
        return exitCode;
    }
    // A sheet explains a design that went through, and one whose members do not all pass.
    if (parsed->calculationSheets && (exitCode == ExitSuccess || exitCode == ExitDesignFailed)) {
        printCalculationSheets(out, designed.document, designed.state, *parsed->calculationSheets,
                               format);
        return exitCode;
    }
    if (exitCode != ExitSuccess) {
        return exitCode;
    }
    printDesignReport(out, designed.report, format);
    if (parsed->pdf) {
        const PrintedReport printed = printedReport(
            designed.document, designed.state, designed.report,
            parsed->allCandidates ? SheetDetail::AllCandidates : SheetDetail::Compact);
        if (std::string failure = writeReportPdf(printed, *parsed->pdf); !failure.empty()) {
            err << "kav: " << failure << '\n';
            return ExitFileError;
        }
    }
    return ExitSuccess;
}

const CommandRegistration
    registerDesign({"design",
                    "PROJECT.SDS [--grade CAPTION] [--grouping] [--listing FILE] [--csv] "
                    "[--floor-db FILE] [--no-floor-db] [--complete-checks] [--cm VALUE] "
                    "[--deflection-limit N] [--drift-limit N] "
                    "[--calc [MEMBER...]] [--workings] [--pdf FILE [--all-candidates]]",
                    "Designs a project as \"4. Run\", \"Design\", \"Back\" (\"Group / Design\" "
                    "with --grouping) and \"5. Report\" would, with the project's saved grade "
                    "unless --grade names another, and prints the report (the calculation "
                    "sheets of the members with --calc); --pdf also writes the report, its "
                    "pictures and calculation sheets as a PDF document (each sheet with the chosen "
                    "section and the next lighter candidate; every candidate with "
                    "--all-candidates). --complete-checks adds "
                    "axial force with bending and single angles on rv (Cm by --cm), analyses "
                    "the structure again with the chosen sections and their weight until no "
                    "section changes, and checks the deflection against span / N (240 for a "
                    "roof, 360 for a floor unless --deflection-limit N) and the column tops' drift "
                    "against height / N (200 unless --drift-limit N); without them, a note "
                    "names the sections they would fail.",
                    runDesign});

} // namespace

} // namespace kav::cli
