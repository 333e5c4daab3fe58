// kav verify: the verification cases run through the whole road of a design, each check's
// reference beside the program's value, and with --pdf the verification manual.

#include "command.h"
#include "run_outcomes.h"
#include "table_printer.h"

#include "painting/verification_pdf.h"
#include "verification/case_folder.h"
#include "verification/case_runner.h"
#include "verification/check_table.h"

#include <cstdlib>
#include <optional>
#include <ostream>

namespace kav::cli {

namespace {

using namespace kav::verification;

struct VerifyArguments {
    std::optional<std::filesystem::path> pdf;
    bool csv = false;
    std::vector<std::string> cases;
};

std::optional<VerifyArguments> parseArguments(const std::vector<std::string>& arguments) {
    VerifyArguments parsed;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "--csv") {
            parsed.csv = true;
        } else if (argument == "--pdf" && index + 1 < arguments.size()) {
            parsed.pdf = arguments[++index];
        } else if (argument.starts_with("--")) {
            return std::nullopt;
        } else {
            parsed.cases.push_back(argument);
        }
    }
    return parsed;
}

/// The installed program finds the cases beside its examples; a program run from its build
/// folder finds them in the source tree.
std::optional<std::filesystem::path> casesFolder() {
    std::optional<std::filesystem::path> overrideFolder;
    if (const char* chosen = std::getenv("KAV_VERIFICATION_DIR"); chosen && *chosen) {
        overrideFolder = chosen;
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path installed =
        error ? std::filesystem::path() : program.parent_path() / KAV_VERIFICATION_INSTALLED;
    return verificationFolder(overrideFolder, installed, KAV_VERIFICATION_SOURCE);
}

/// The case's title and table; as CSV its rows alone, a stopped road told on err.
void printCase(std::ostream& out, std::ostream& err, const CaseResult& result, TableFormat format) {
    const VerificationCase& verificationCase = *result.verificationCase;
    if (format == TableFormat::Csv) {
        if (!result.roadStop.empty()) {
            err << "kav: " << verificationCase.stem << ": the road stopped: " << result.roadStop
                << '\n';
        }
        for (const auto& row : checkTableRows(result)) {
            printRow(out, {verificationCase.stem, row[0], row[1], row[2], row[3], row[4], row[5]},
                     TableFormat::Csv);
        }
        return;
    }
    out << verificationCase.stem << ": " << verificationCase.title << '\n';
    if (!result.roadStop.empty()) {
        out << "  the road stopped: " << result.roadStop << '\n';
    }
    printRow(out, checkTableHeadingRow());
    for (const auto& row : checkTableRows(result)) {
        printRow(out, row);
    }
    out << '\n';
}

int runVerify(const Command& command, const std::vector<std::string>& arguments, std::ostream& out,
              std::ostream& err) {
    const std::optional<VerifyArguments> parsed = parseArguments(arguments);
    if (!parsed) {
        return usageError(command, err);
    }
    const std::optional<std::filesystem::path> folder = casesFolder();
    std::vector<std::filesystem::path> files;
    for (const std::string& name : parsed->cases) {
        files.push_back(caseFileNamed(name, folder.value_or(".")));
    }
    if (parsed->cases.empty()) {
        if (!folder) {
            err << "kav: no verification folder (set KAV_VERIFICATION_DIR)\n";
            return ExitFileError;
        }
        files = caseFilesIn(*folder);
        if (files.empty()) {
            err << "kav: " << folder->string() << " holds no verification case\n";
            return ExitFileError;
        }
    }
    // Every case is read before any runs, so a fault in the last stops nothing half done.
    std::vector<VerificationCase> cases;
    try {
        for (const std::filesystem::path& file : files) {
            cases.push_back(readVerificationCase(file));
        }
    } catch (const CaseFileError& error) {
        err << "kav: " << error.what() << '\n';
        return ExitDataError;
    }

    const TableFormat format = parsed->csv ? TableFormat::Csv : TableFormat::Tabs;
    if (format == TableFormat::Csv) {
        std::vector<std::string> headings = checkTableHeadingRow();
        headings.insert(headings.begin(), "Case");
        printRow(out, headings, TableFormat::Csv);
    }
    std::vector<CaseResult> results;
    bool projectUnreadable = false;
    for (const VerificationCase& verificationCase : cases) {
        try {
            results.push_back(runVerificationCase(verificationCase));
        } catch (const std::filesystem::filesystem_error& error) {
            err << "kav: the run file folder cannot be used: " << error.what() << '\n';
            return ExitFileError;
        }
        printCase(out, err, results.back(), format);
        if (results.back().projectUnreadable) {
            if (format == TableFormat::Tabs) { // CSV has told it already
                err << "kav: " << results.back().roadStop << '\n';
            }
            projectUnreadable = true;
        }
    }
    const std::string summary = verificationSummary(results);
    (format == TableFormat::Csv ? err : out) << summary << '\n';
    if (parsed->pdf) {
        if (std::string failure = writeVerificationPdf(results, *parsed->pdf); !failure.empty()) {
            err << "kav: " << failure << '\n';
            return ExitFileError;
        }
    }
    if (projectUnreadable) {
        return ExitDataError;
    }
    const bool allAgree = std::all_of(results.begin(), results.end(), [](const CaseResult& result) {
        return result.disagreeing() == 0;
    });
    return allAgree ? ExitSuccess : ExitModelError;
}

const CommandRegistration registerVerify(
    {"verify", "[--pdf FILE] [--csv] [CASE...]",
     "Runs the verification cases (every case of the installed verification folder, or the "
     "cases named by stem or .case file) through the whole road of a design and prints each "
     "check's reference beside the program's value, the difference and the verdict; exits 1 "
     "when any check disagrees beyond its tolerance. --pdf also writes the verification manual; "
     "$KAV_VERIFICATION_DIR names another folder of cases.",
     runVerify});

} // namespace

} // namespace kav::cli
