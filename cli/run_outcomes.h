#pragma once
// How every `kav` command that runs the road tells a stopped step: its messages on err and its
// exit code, the same for `kav design`, `kav generate bracing` and the rest.

#include "workflow/design_road.h"
#include "workflow/run_files.h"
#include "workflow/run_folder_files.h"

#include <iosfwd>
#include <optional>

namespace kav::cli {

/// The run file folder's deck and listing, or nothing after telling err why the folder cannot
/// be made (the command then exits with ExitFileError).
std::optional<RunFilePaths> runFilePathsOrReport(std::ostream& err);

/// A floor database that may not be used as named: why on err, with the way to name a file
/// outside the run folder; returns ExitModelError.
int reportUnusableFloorDatabase(const PlacedFile& placed, std::ostream& err);

/// A Run step that went on with a warning (an unloaded model) says so on err.
void reportRunWarning(const RunStepOutcome& run, std::ostream& err);

/// Exit codes of a step that did not go through, after its messages on err.
int reportRunStep(const RunStepOutcome& run, std::ostream& err);
int reportAnalysis(const fea::AnalysisOutcome& analysis, std::ostream& err);
int reportDesignStep(const DesignStepOutcome& design, std::ostream& err);

} // namespace kav::cli
