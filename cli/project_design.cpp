#include "project_design.h"

#include "model/numbers.h"

#include "command.h"
#include "run_outcomes.h"
#include "steel_grade_option.h"

#include "floor/floor_database.h"
#include "model/file_replacement.h"
#include "model/folder_instead_of_file.h"
#include "workflow/design_road.h"
#include "workflow/run_files.h"
#include "workflow/run_folder_files.h"

#include <ostream>

namespace kav::cli {

namespace {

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
    case Status::FloorDatabaseFailed:
        err << "kav: " << outcome.message << '\n';
        return outcome.floorLevels.status == FloorLevelsAppend::Status::FileError ? ExitFileError
                                                                                  : ExitModelError;
    case Status::GroupingRefused:
    case Status::NoDesign:
        err << "kav: " << outcome.message << '\n';
        return ExitModelError;
    case Status::FrameBuckles:
        err << "kav: " << outcome.message << '\n';
        return ExitDesignFailed;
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

} // namespace

int designProject(const std::string& project, const DesignOptions& options,
                  const std::optional<std::filesystem::path>& listing, DesignedProject& designed,
                  std::ostream& err) {
    if (options.grade && !knownGradeOrReport(*options.grade, err)) {
        return ExitUsage;
    }
    Document& document = designed.document;
    if (!openProjectOrReport(document, project, err)) {
        return ExitFileError;
    }
    applyDesignOptions(document, options);

    std::optional<RunFilePaths> paths = runFilePathsOrReport(err);
    if (!paths) {
        return ExitFileError;
    }
    if (listing && namesSpecialFile(*listing)) {
        // The design reads its forces back from the listing, which a pipe or a device cannot
        // give: the run keeps a listing of its own and copies it there.
        paths->sharedListing = *listing;
    } else if (listing) {
        paths->listing = *listing;
        paths->sharedListing.reset();
    }
    if (options.appendFloorLevels && appendsFloorLevels(document)) {
        const PlacedFile placed = options.floorDatabase
                                      ? placeNamedFloorDatabase(*options.floorDatabase)
                                      : placeFloorDatabaseOfProject(document);
        if (!placed.usable()) {
            return reportUnusableFloorDatabase(placed, err);
        }
        if (namesFolder(placed.file)) {
            err << "kav: " << folderInsteadOfFileMessage("the floor database", placed.file) << '\n';
            return ExitFileError;
        }
        paths->floorDatabase = placed.file;
    }
    fea::SilentProgress progress;
    const DesignRoadOutcome outcome =
        runDesignRoad(document, designed.state, *paths, progress, designed.report);
    reportRunWarning(outcome.run, err);
    const FloorLevelsAppend& appended = outcome.floorLevels;
    if (appended.status == FloorLevelsAppend::Status::Written) {
        err << "kav: floor levels " << appended.firstLevel << " to " << appended.lastLevel << " ("
            << appended.nodes << " nodes) appended to " << appended.file.string() << '\n';
    }
    return reportStop(outcome, err);
}

} // namespace kav::cli
