// kav deck and kav forces: the analysis deck of a project, and the member forces of a listing.

#include "command.h"
#include "table_printer.h"

#include "fea/deck_writer.h"
#include "fea/listing_reader.h"
#include "fea/run_checks.h"

#include <ostream>

namespace kav::cli {

namespace {

int runDeck(const Command& command, const std::vector<std::string>& arguments, std::ostream&,
            std::ostream& err) {
    if (arguments.size() != 2) {
        return usageError(command, err);
    }
    Document document;
    if (!openProjectOrReport(document, arguments[0], err)) {
        return ExitFileError;
    }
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
        WriteAnalysisDeck(document, arguments[1]);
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
    registerDeck({"deck", "PROJECT.SDS DECK",
                  "Checks a project as \"4. Run\" does and writes its analysis deck.", runDeck});
const CommandRegistration
    registerForces({"forces", "LISTING",
                    "Reads the member end forces of an analysis listing and prints the member "
                    "force table, tab-separated.",
                    runForces});

} // namespace

} // namespace kav::cli
