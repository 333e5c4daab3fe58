// kav deck and kav forces: the analysis deck of a project, and the member forces of a listing.

#include "command.h"
#include "table_printer.h"

#include "fea/deck_writer.h"
#include "fea/listing_reader.h"
#include "fea/run_checks.h"
#include "input/load_case_operations.h"

#include <optional>
#include <ostream>

namespace kav::cli {

namespace {

struct DeckArguments {
    std::vector<std::string> files; ///< the project and the deck
    std::optional<std::string> caseName;
};

std::optional<DeckArguments> parseDeckArguments(const std::vector<std::string>& arguments) {
    DeckArguments parsed;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (arguments[index] == "--case" && index + 1 < arguments.size() && !parsed.caseName) {
            parsed.caseName = arguments[++index];
        } else if (arguments[index].starts_with("--")) {
            return std::nullopt;
        } else {
            parsed.files.push_back(arguments[index]);
        }
    }
    if (parsed.files.size() != 2) {
        return std::nullopt;
    }
    return parsed;
}

int runDeck(const Command& command, const std::vector<std::string>& arguments, std::ostream&,
            std::ostream& err) {
    std::optional<DeckArguments> parsed = parseDeckArguments(arguments);
    if (!parsed) {
        return usageError(command, err);
    }
    Document project;
    if (!openProjectOrReport(project, parsed->files[0], err)) {
        return ExitFileError;
    }
    // The first case unless another is named: what a reader that knows no cases sees.
    int caseIndex = parsed->caseName ? loadCaseIndex(project, *parsed->caseName) : 0;
    if (caseIndex < 0) {
        err << "kav: the project has no load case named \"" << *parsed->caseName << "\"\n";
        return ExitModelError;
    }
    Document document = loadCaseModel(project, caseIndex);
    RunReadiness readiness = checkRunReadiness(document);
    if (readiness == RunReadiness::NoCandidateSection) {
        // The window stops without a word here; the command line owes its user a reason.
        err << "kav: no candidate section has been chosen\n";
        return ExitModelError;
    }
    if (readiness != RunReadiness::Ready) {
        err << "kav: " << runRefusalMessage(document, readiness) << '\n';
        return ExitModelError;
    }
    try {
        WriteAnalysisDeck(document, parsed->files[1]);
    } catch (const AnalysisDeckError& error) {
        err << "kav: " << error.what() << '\n';
        return ExitModelError;
    } catch (const AnalysisDeckFileError& error) {
        err << "kav: " << error.what() << '\n';
        return ExitFileError;
    }
    return ExitSuccess;
}

int runForces(const Command& command, const std::vector<std::string>& arguments, std::ostream& out,
              std::ostream& err) {
    if (arguments.size() != 1) {
        return usageError(command, err);
    }
    GridTable table;
    try {
        showMemberForces(table, readAnalysisResults(arguments[0]));
    } catch (const ListingReadError& error) {
        err << "kav: " << error.what() << '\n';
        return ExitFileError;
    }
    printTableRows(out, table);
    return ExitSuccess;
}

const CommandRegistration
    registerDeck({"deck", "PROJECT.SDS DECK [--case NAME]",
                  "Checks a project as \"4. Run\" does and writes its analysis deck: the loads "
                  "of the named load case, else of the first.",
                  runDeck});
const CommandRegistration
    registerForces({"forces", "LISTING",
                    "Reads the member end forces of an analysis listing and prints the member "
                    "force table, tab-separated.",
                    runForces});

} // namespace

} // namespace kav::cli
