#include "main_truss_analysis.h"

#include "command.h"
#include "run_outcomes.h"

#include "workflow/design_road.h"

#include <ostream>

namespace kav::cli {

int analyseMainTruss(Document& document, std::ostream& err) {
    std::optional<RunFilePaths> paths = runFilePathsOrReport(err);
    if (!paths) {
        return ExitFileError;
    }
    DesignState state;
    const RunStepOutcome run = prepareRun(document, state, paths->deck, UnloadedModel::Design);
    if (!run.ready()) {
        return reportRunStep(run, err);
    }
    reportRunWarning(run, err);
    fea::SilentProgress progress;
    const fea::AnalysisOutcome analysis = analyseModel(state, *paths, progress);
    if (!analysis.succeeded()) {
        return reportAnalysis(analysis, err);
    }
    const DesignStepOutcome design = designMembers(document, state, paths->listing);
    if (!design.checked()) {
        return reportDesignStep(design, err);
    }
    return ExitSuccess;
}

} // namespace kav::cli
