#include "main_truss_analysis.h"

#include "command.h"

#include "fea/engine/input_file_failure.h"
#include "workflow/design_road.h"

#include <ostream>

namespace kav::cli {

int analyseMainTruss(Document& document, std::ostream& err) {
    RunFilePaths paths;
    try {
        paths = standardRunFilePaths();
    } catch (const std::filesystem::filesystem_error& error) {
        err << "kav: the run file folder cannot be created: " << error.what() << '\n';
        return ExitFileError;
    }
    DesignState state;
    const RunStepOutcome run = prepareRun(document, state, paths.deck);
    if (!run.ready()) {
        err << "kav: " << run.message << '\n';
        return run.status == RunStepOutcome::Status::DeckFileError ? ExitFileError : ExitModelError;
    }
    fea::SilentProgress progress;
    const fea::AnalysisOutcome analysis = analyseModel(paths, progress);
    if (analysis.status == fea::AnalysisOutcome::Status::FileError) {
        err << "kav: " << analysis.reason << '\n';
        return ExitFileError;
    }
    if (!analysis.succeeded()) {
        err << fea::inputFileFailureTitle << ": " << fea::inputFileFailureMessage << '\n';
        err << "kav: " << analysis.reason << '\n';
        return ExitAnalysisFailed;
    }
    const DesignStepOutcome design = designMembers(document, state, paths.listing);
    if (!design.checked()) {
        err << "kav: " << design.message << '\n';
        return design.status == DesignStepOutcome::Status::ListingUnreadable ? ExitFileError
                                                                             : ExitModelError;
    }
    return ExitSuccess;
}

} // namespace kav::cli
