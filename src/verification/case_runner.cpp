#include "verification/case_runner.h"

#include "floor/floor_loading.h"
#include "model/beneath_path.h"
#include "model/numbers.h"
#include "model/project_file.h"
#include "model/typed_readers.h"
#include "workflow/design_options.h"
#include "workflow/design_road.h"
#include "workflow/floor_steps.h"
#include "workflow/main_workflow.h"
#include "workflow/run_files.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace kav::verification {

namespace {

bool anyCheck(const VerificationCase& verificationCase, auto&& wanted) {
    return std::any_of(verificationCase.checks.begin(), verificationCase.checks.end(),
                       [&](const CaseCheck& check) { return wanted(check.quantity); });
}

DesignOptions designOptionsOf(const VerificationCase& verificationCase) {
    DesignOptions options;
    const std::vector<std::string>& words = verificationCase.runOptions;
    for (std::size_t index = 0; index < words.size(); ++index) {
        takeDesignOption(words, index, options); // the parser let only known options through
    }
    return options;
}

/// A floor whose floor or wall loads the floor loading turns into beam loads, as "Create
/// Load" and "OK" do; a floor that only holds beam loads keeps them.
void loadFloor(Document& document) {
    if (document.structureKind != StructureKind::Floor ||
        loadingTarget(document) != LoadingTarget::FloorLoadingWindow) {
        return;
    }
    prepareFloorLoadingWindow(document);
    if (createFloorLoads(document).loadedBeams > 0) {
        acceptFloorLoads(document);
    }
}

/// Why the road stopped, in the words the command line would use.
std::string roadStopText(const DesignRoadOutcome& outcome) {
    using Status = DesignRoadOutcome::Status;
    switch (outcome.status) {
    case Status::Reported:
        return {};
    case Status::RunRefused:
        return outcome.run.message;
    case Status::AnalysisFailed:
        return "the analysis stopped: " + outcome.analysis.reason;
    case Status::DesignFailed:
        return outcome.design.message;
    case Status::MembersNotPassing: {
        std::string text = std::string(membersNotPassingMessage) + ":";
        for (const std::string& member : outcome.overStressedMembers) {
            text += " " + member;
        }
        return text;
    }
    default:
        return outcome.message;
    }
}

/// The lowest level's load of every column: "Column Load" on the levels the run's "Back" wrote.
void readColumnLoads(Document& document, const std::filesystem::path& database,
                     RoadResults& results) {
    walkToFloorWizard(document);
    ColumnDesign design;
    const ColumnDesignOutcome outcome = ShowColumnLoads(document, design, database);
    if (outcome.status != ColumnDesignOutcome::Status::LoadsShown) {
        results.columnDesignFailure = "the column loads were not shown: " + outcome.message;
        return;
    }
    // Row 1 is level 1, the lowest, whose columns carry every level above; its cells read
    // "2457 kg." under the captions "C1", "C2", ...
    const GridTable& table = design.columnTable;
    constexpr int lowestLevelRow = 1;
    for (int col = 1; col < table.cols() && table.rows() > lowestLevelRow; ++col) {
        const std::optional<int> node = readWholeNumber(table.textMatrix(0, col).substr(1));
        if (node) {
            results.columnLoads[*node] = textValue(table.textMatrix(lowestLevelRow, col));
        }
    }
}

/// The counts of the summary line, and with naming the disagreeing checks after them.
std::string summaryOf(const std::vector<CaseResult>& results, bool naming) {
    int checks = 0;
    int disagreeing = 0;
    std::string names;
    for (const CaseResult& result : results) {
        for (const CheckResult& check : result.checks) {
            ++checks;
            if (!check.agrees) {
                ++disagreeing;
                names += (names.empty() ? "" : ", ") + result.verificationCase->stem + " " +
                         check.check->quantity.text;
            }
        }
    }
    const auto counted = [](int count, const char* word) {
        return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
    };
    std::string summary =
        counted(static_cast<int>(results.size()), "case") + ", " + counted(checks, "check") + ": ";
    if (disagreeing == 0) {
        return summary + "all agree";
    }
    summary += counted(disagreeing, "check") + (disagreeing == 1 ? " disagrees" : " disagree");
    return naming ? summary + ": " + names : summary;
}

} // namespace

int CaseResult::disagreeing() const {
    return static_cast<int>(std::count_if(checks.begin(), checks.end(),
                                          [](const CheckResult& check) { return !check.agrees; }));
}

CheckResult meetCheck(const CaseCheck& check, ProgramValue program) {
    CheckResult result;
    result.check = &check;
    result.program = std::move(program);
    if (check.quantity.kind == Quantity::Kind::Section) {
        result.agrees =
            result.program.unavailable.empty() && result.program.text == check.referenceText;
        return result;
    }
    if (!result.program.number) {
        return result;
    }
    const double value = *result.program.number;
    result.difference = value - check.reference;
    result.allowed = allowedDifference(check.tolerance, check.reference, value);
    result.agrees = withinTolerance(check.tolerance, check.reference, value);
    return result;
}

CaseResult runVerificationCase(const VerificationCase& verificationCase) {
    CaseResult result;
    result.verificationCase = &verificationCase;
    Document document;
    try {
        OpenProject(document, verificationCase.project.string());
    } catch (const ProjectFileError& error) {
        result.projectUnreadable = true;
        result.roadStop = error.what();
        for (const CaseCheck& check : verificationCase.checks) {
            result.checks.push_back(meetCheck(check, {std::nullopt, {}, result.roadStop}));
        }
        return result;
    }
    applyDesignOptions(document, designOptionsOf(verificationCase));
    loadFloor(document);

    // The run's own deck and listing, shared with nobody; its floor levels, when the column
    // design needs them, go to a database of its own beside them.
    RunFilePaths paths = standardRunFilePaths();
    paths.sharedDeck.reset();
    paths.sharedListing.reset();
    const bool columnsChecked = anyCheck(
        verificationCase, [](const Quantity& q) { return q.kind == Quantity::Kind::ColumnLoad; });
    const std::filesystem::path floorDatabase =
        std::filesystem::path(paths.listing).replace_extension(".FLO");
    if (columnsChecked && document.structureKind == StructureKind::Floor) {
        paths.floorDatabase = floorDatabase;
    }

    DesignState state;
    DesignReport report;
    fea::SilentProgress progress;
    const DesignRoadOutcome outcome = runDesignRoad(document, state, paths, progress, report);
    result.roadStop = roadStopText(outcome);
    result.model = modelPicture(document);

    RoadResults road{&document, &state, outcome.reported() ? &report : nullptr, {}, {}};
    if (columnsChecked) {
        if (outcome.floorLevels.status == FloorLevelsAppend::Status::Written) {
            readColumnLoads(document, floorDatabase, road);
        } else {
            road.columnDesignFailure = "no floor levels were written for the column design";
        }
        std::error_code ignored;
        removeFile(floorDatabase, ignored);
    }
    for (const CaseCheck& check : verificationCase.checks) {
        ProgramValue program = programValue(check.quantity, road);
        if (!program.number && program.text.empty() && !result.roadStop.empty()) {
            program.unavailable = result.roadStop;
        }
        result.checks.push_back(meetCheck(check, std::move(program)));
    }
    return result;
}

std::string verificationSummary(const std::vector<CaseResult>& results) {
    return summaryOf(results, true);
}

std::string verificationCounts(const std::vector<CaseResult>& results) {
    return summaryOf(results, false);
}

} // namespace kav::verification
