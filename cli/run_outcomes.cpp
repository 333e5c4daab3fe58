#include "run_outcomes.h"

#include "command.h"

#include "fea/engine/input_file_failure.h"

#include <ostream>

namespace kav::cli {

std::optional<RunFilePaths> runFilePathsOrReport(std::ostream& err) {
    try {
        return standardRunFilePaths();
    } catch (const std::filesystem::filesystem_error& error) {
        err << "kav: the run file folder cannot be created: " << error.what() << '\n';
        return std::nullopt;
    }
}

int reportUnusableFloorDatabase(const PlacedFile& placed, std::ostream& err) {
    err << "kav: " << placed.message;
    if (placed.status == PlacedFile::Status::Outside) {
        err << " Name it with --floor-db to use it.";
    }
    err << '\n';
    return ExitModelError;
}

void reportRunWarning(const RunStepOutcome& run, std::ostream& err) {
    for (const std::string& warning : run.warnings) {
        err << "kav: warning: " << warning << '\n';
    }
}

int reportRunStep(const RunStepOutcome& run, std::ostream& err) {
    err << "kav: " << run.message << '\n';
    return run.status == RunStepOutcome::Status::DeckFileError ? ExitFileError : ExitModelError;
}

int reportAnalysis(const fea::AnalysisOutcome& analysis, std::ostream& err) {
    if (analysis.status == fea::AnalysisOutcome::Status::FileError) {
        err << "kav: " << analysis.reason << '\n';
        return ExitFileError;
    }
    err << fea::inputFileFailureTitle << ": " << fea::inputFileFailureMessage << '\n';
    err << "kav: " << analysis.reason << '\n';
    return ExitAnalysisFailed;
}

int reportDesignStep(const DesignStepOutcome& design, std::ostream& err) {
    err << "kav: " << design.message << '\n';
    return design.status == DesignStepOutcome::Status::ListingUnreadable ? ExitFileError
                                                                         : ExitModelError;
}

} // namespace kav::cli
