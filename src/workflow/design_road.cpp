/*
 * Carries a model through the design steps: "4. Run" (the model's checks, PrepareDesign and the
 * deck), the analysis, "Design" (reading the results and checking the members, for every
 * combination when there are load cases), "Back" and "Group / Design" (choosing sections, then
 * analysing again with them) and "5. Report". Each step returns an outcome with a status and a
 * message for the user, and the steps after "Design" refuse when the design in state is not
 * current for the document. runDesignRoad, with files, and runDesignRoadInMemory chain the steps
 * and stop at the first refusal with its status. state carries the analysed flag and revision from
 * the run, the checks and design matrix from "Design", and chosenSectionAnalysis from the choice
 * of sections.
 */
#include "workflow/design_road.h"

#include "design/combination_checks.h"
#include "design/design_selection.h"
#include "design/member_checks.h"
#include "design/prepare_design.h"
#include "design/steel_grade.h"
#include "fea/deck_writer.h"
#include "fea/engine/input_file_failure.h"
#include "fea/listing_reader.h"
#include "model/table_columns.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"
#include "model/typed_readers.h"
#include "report/governing_combinations.h"
#include "workflow/chosen_section_analysis.h"
#include "workflow/combination_analyses.h"
#include "workflow/load_case_checks.h"

namespace kav {

namespace {

constexpr std::string_view noCandidateMessage = "no candidate section has been chosen";
constexpr std::string_view groupingRefusedMessage =
    "\"Group / Design\" needs a group number for every member (the \"Group\" column of the "
    "member table)";
constexpr std::string_view noDesignMessage = "there is no design to report";
constexpr std::string_view notAnalysedMessage =
    "The analysis of this model did not end normally: nothing to design. 4. Run again";
constexpr std::string_view chooseSectionsHint = "Choose candidate sections first: 3. KAV Section";
constexpr std::string_view noReportHint =
    "Nothing to report yet: 4. Run, then \"Design\" and \"Back\"";
constexpr std::string_view groupingHint =
    "\"Group / Design\" needs a design (4. Run, \"Design\", \"Back\") and a group number "
    "for every member";

// A refused outcome: its status and message, with the two trailing members left default.
RunStepOutcome refusal(RunStepOutcome::Status status, std::string message) {
    return {status, std::move(message), {}, {}};
}

// made is always true here; overStressedMembers lists the members whose section reads the
// over-stress mark.
SelectionOutcome selectionIn(const Document& document) {
    SelectionOutcome outcome;
    outcome.made = true;
    outcome.overStressedMembers = overStressedMembers(document.memberSectionTable);
    return outcome;
}

/// "4. Run" up to the deck: the checks of the model in their order and PrepareDesign.
RunStepOutcome prepareDesignOfRun(Document& document, DesignState& state, UnloadedModel unloaded) {
    using Status = RunStepOutcome::Status;
    // The checks run in a set order: readiness, then the load cases, then the unloaded model, so
    // the first refusal met is the one reported.
    const RunReadiness readiness = checkRunReadiness(document);
    if (readiness == RunReadiness::NoCandidateSection) {
        RunStepOutcome outcome =
            refusal(Status::NoCandidateSection, std::string(noCandidateMessage));
        outcome.hint = chooseSectionsHint;
        return outcome;
    }
    if (readiness != RunReadiness::Ready) {
        return refusal(Status::ModelIncomplete, runRefusalMessage(document, readiness));
    }
    if (std::string cases = loadCasesRefusal(document); !cases.empty()) {
        return refusal(Status::ModelIncomplete, std::move(cases));
    }
    // With Ask an unloaded model is refused and these warnings are dropped; with Design it goes on
    // with a warning; any other value goes on without one.
    std::vector<std::string> warnings = unloadedCombinationWarnings(document);
    if (!modelCarriesLoad(document)) {
        if (unloaded == UnloadedModel::Ask) {
            return refusal(Status::Unloaded, std::string(unloadedModelMessage));
        }
        if (unloaded == UnloadedModel::Design) {
            warnings.emplace_back(unloadedModelMessage);
        }
    }
    if (std::string held = heldFreedomsNote(document); !held.empty()) {
        warnings.push_back(std::move(held));
    }
    try {
        // PrepareDesign returning false is reported as no candidate section; its DesignLimitError
        // message is closed with a period.
        if (!PrepareDesign(document, state)) {
            RunStepOutcome outcome =
                refusal(Status::NoCandidateSection, std::string(noCandidateMessage));
            outcome.hint = chooseSectionsHint;
            return outcome;
        }
    } catch (const DesignLimitError& error) {
        return refusal(Status::DesignLimit,
                       std::string("A design cannot hold this model: ") + error.what() + ".");
    }
    document.shown(DocumentPart::Sections); // the candidates now lightest first
    // The table and the report hold exactly the model's members.
    CopyElementColumn(document.memberTable, document.memberSectionTable);
    // Until this Run's analysis is read, no earlier one stands for the model.
    document.analysis = {};
    layOutMemberForces(document.memberForceTable, 1); // nothing to show until "Design"
    document.shown(DocumentPart::Design);
    RunStepOutcome outcome;
    outcome.warnings = std::move(warnings);
    return outcome;
}

// True only when designStanding reports the design current for this document.
bool designIsCurrent(const Document& document, const DesignState& state) {
    return designStanding(document, state) == DesignStanding::Current;
}

/// The hint for a step that needs a design when there is none, or one of an earlier model.
std::string missingDesignHint(const Document& document, const DesignState& state,
                              std::string_view noneHint) {
    // A design of an earlier model gets staleDesignMessage; no design at all gets the caller's
    // hint.
    return std::string(designStanding(document, state) == DesignStanding::Stale ? staleDesignMessage
                                                                                : noneHint);
}

/// The check of every member: for the analysis read, or for every combination of a project
/// with load cases, its other cases analysed here. "" or why a case could not be analysed.
std::string checkDesignMembers(const Document& document, DesignState& state) {
    // Everything an earlier "Design" stored is cleared first, so a failure below leaves no results
    // of an earlier check standing.
    state.chosenSectionAnalysis.reset();
    state.combinations.clear();
    state.combinationResults.clear();
    state.caseResults.clear();
    // Without load cases the members are checked on the analysis read alone.
    if (document.loadCases.cases.empty()) {
        checkMembers(document, state);
        return {};
    }
    // document.analysis stands for the current case, whose results the caller already holds.
    CombinationAnalyses analyses = analyseCombinations(document, document.analysis);
    if (!analyses.succeeded()) {
        return analyses.failure;
    }
    state.combinations = std::move(analyses.combinations);
    state.combinationResults = std::move(analyses.results);
    state.caseResults = std::move(analyses.caseResults);
    checkMembersForCombinations(document, state);
    return {};
}

/// How "Design" leaves the analysis window's force grid.
enum class ForceGrid { Shown, Untouched };

/// "Design" on the results readResults gives, which throws ListingReadError when the listing
/// cannot be read. A road that no window shows leaves the grid alone.
template <typename ReadResults>
DesignStepOutcome designFromResults(Document& document, DesignState& state, ReadResults readResults,
                                    ForceGrid grid = ForceGrid::Shown) {
    using Status = DesignStepOutcome::Status;
    // "Design" needs an analysis of this very revision; an edit after the Run makes it
    // NotAnalysed.
    if (!state.analysed || state.revision != document.revision()) {
        return {Status::NotAnalysed, std::string(notAnalysedMessage)};
    }
    // The grade is checked before the results are read, so nothing is read for a grade designGrade
    // does not know.
    if (designGrade(document.steelGrade) == nullptr) {
        return {Status::UnknownGrade, unknownGradeMessage(document.steelGrade)};
    }
    try {
        document.analysis = readResults();
    } catch (const ListingReadError& error) {
        // An unreadable listing clears the analysis and shows the empty grid, so no earlier forces
        // stay on view.
        document.analysis = {};
        showMemberForces(document.memberForceTable, document.analysis);
        document.shown(DocumentPart::Design);
        return {Status::ListingUnreadable, error.what()};
    }
    // The results take the run's revision, which the case and combination results then carry.
    document.analysis.revision = state.revision;
    if (grid == ForceGrid::Shown) {
        showMemberForces(document.memberForceTable, document.analysis);
    }
    if (std::string failure = checkDesignMembers(document, state); !failure.empty()) {
        // On a failed case analysis the checks are cleared and checked is false, so no partial
        // check stands.
        state.checks.clear();
        state.checked = false;
        document.shown(DocumentPart::Design);
        return {Status::CaseAnalysisFailed, std::move(failure)};
    }
    document.shown(DocumentPart::Design);
    // The count is the number of members read from the results.
    return {Status::Checked, {}, static_cast<int>(document.analysis.members.size())};
}

} // namespace

RunStepOutcome prepareRun(Document& document, DesignState& state,
                          const std::filesystem::path& deckPath, UnloadedModel unloaded) {
    using Status = RunStepOutcome::Status;
    // The deck is written only when the preparation is ready; a refused preparation writes
    // nothing.
    RunStepOutcome outcome = prepareDesignOfRun(document, state, unloaded);
    if (!outcome.ready()) {
        return outcome;
    }
    try {
        // A deck the model cannot form and a file that cannot be written get different statuses.
        WriteAnalysisDeck(document, deckPath);
    } catch (const AnalysisDeckError& error) {
        return refusal(Status::DeckRefused, error.what());
    } catch (const AnalysisDeckFileError& error) {
        return refusal(Status::DeckFileError, error.what());
    }
    return outcome;
}

RunStepOutcome prepareRunInMemory(Document& document, DesignState& state, fea::AnalysisInput& deck,
                                  UnloadedModel unloaded) {
    RunStepOutcome outcome = prepareDesignOfRun(document, state, unloaded);
    if (!outcome.ready()) {
        return outcome;
    }
    try {
        deck = analysisInput(document);
    } catch (const AnalysisDeckError& error) {
        return refusal(RunStepOutcome::Status::DeckRefused, error.what());
    }
    return outcome;
}

fea::AnalysisOutcome analyseModel(DesignState& state, const RunFilePaths& paths,
                                  fea::ProgressSink& progress) {
    fea::AnalysisOutcome outcome = fea::RunAnalysis(paths.deck, paths.listing, progress);
    // analysed is set from the engine's outcome before the files are shared, so a sharing failure
    // returns FileError while analysed may stay true.
    state.analysed = outcome.succeeded();
    if (outcome.status == fea::AnalysisOutcome::Status::FileError) {
        return outcome;
    }
    // The run's files are shared after any outcome but a file error, and a failure to share
    // replaces that outcome.
    if (std::string failure = shareRunFiles(paths); !failure.empty()) {
        return {fea::AnalysisOutcome::Status::FileError, std::move(failure)};
    }
    return outcome;
}

std::string analysisFailureDetail(const fea::AnalysisOutcome& analysis) {
    if (analysis.succeeded()) {
        return {};
    }
    std::string detail = "The analysis stopped: " + analysis.reason;
    // The detail always ends in a period: a reason "singular matrix" gives "The analysis stopped:
    // singular matrix.".
    if (!detail.ends_with('.')) {
        detail += '.';
    }
    return detail;
}

DesignStepOutcome designMembers(Document& document, DesignState& state,
                                const std::filesystem::path& listingPath) {
    // The lambda borrows listingPath and is called within designFromResults, before this call
    // returns.
    return designFromResults(document, state, [&] { return readAnalysisResults(listingPath); });
}

DesignStepOutcome designMembersFromListing(Document& document, DesignState& state,
                                           std::string_view listing) {
    return designFromResults(document, state, [&] { return readAnalysisResultsText(listing); });
}

SelectionOutcome selectSections(Document& document, DesignState& state,
                                const std::optional<std::filesystem::path>& floorDatabase) {
    if (!designIsCurrent(document, state)) {
        SelectionOutcome refused;
        refused.hint = missingDesignHint(document, state, noReportHint);
        return refused;
    }
    // The sections are written into the table first, so the rounds start from the per-member
    // choice.
    SelectPerMember(state.designMatrix, document.memberCount, document.memberSectionTable);
    analyseWithChosenSections(document, state, SectionChoice::PerMember);
    document.sectionsChosen();
    document.shown(DocumentPart::Design);
    SelectionOutcome outcome = selectionIn(document);
    // Floor levels are appended only when a database is given, from document.analysis as the
    // rounds left it.
    if (floorDatabase) {
        outcome.floorLevels = AppendFloorLevels(document, document.analysis, *floorDatabase);
    }
    return outcome;
}

SelectionOutcome groupSections(Document& document, DesignState& state) {
    // GroupDesign runs only for a current design, through the short-circuit; a refusal by either
    // gives the grouping hint.
    if (!designIsCurrent(document, state) || !GroupDesign(document, state.designMatrix)) {
        SelectionOutcome refused;
        refused.hint = missingDesignHint(document, state, groupingHint);
        return refused;
    }
    // The rounds choose by group only when "Grouping" is ticked.
    analyseWithChosenSections(document, state,
                              document.view.grouping ? SectionChoice::Grouped
                                                     : SectionChoice::PerMember);
    document.sectionsChosen();
    document.shown(DocumentPart::Design);
    return selectionIn(document);
}

std::vector<std::string> sectionsOfferedForRow(const Document& document, const DesignState& state,
                                               int row) {
    const GridTable& sections = document.memberSectionTable;
    // Row 0 is the heading, so only rows 1 to rows() - 1 hold members.
    if (row < 1 || row >= sections.rows() || !designIsCurrent(document, state)) {
        return {};
    }
    std::optional<int> member =
        readWholeNumber(sections.textMatrix(row, columns::memberSection::member));
    // A member number that does not read as a whole number offers no section.
    return member ? PassingCandidates(state.designMatrix, *member) : std::vector<std::string>{};
}

std::vector<std::string> overStressedMembers(const GridTable& memberSectionTable) {
    std::vector<std::string> members;
    // A table without the section column has no member to list.
    if (memberSectionTable.cols() <= columns::memberSection::section) {
        return members;
    }
    for (int row = 1; row < memberSectionTable.rows(); ++row) {
        const std::string& section =
            memberSectionTable.textMatrix(row, columns::memberSection::section);
        if (section == overStressMark) {
            members.push_back(memberSectionTable.textMatrix(row, columns::memberSection::member));
        }
    }
    return members;
}

ReportStepOutcome openReport(Document& document, const DesignState& state, DesignReport& report) {
    if (!designIsCurrent(document, state)) {
        return {ReportOpening::NoDesign, missingDesignHint(document, state, noReportHint)};
    }
    // A frame that buckles under its loads has no design to report, whatever its members.
    if (state.chosenSectionAnalysis) {
        for (const BucklingCheck& buckling : state.chosenSectionAnalysis->buckling) {
            if (buckling.buckles()) {
                return {ReportOpening::Refused, describeBuckling(buckling)};
            }
        }
    }
    const ReportOpening opening =
        OpenDesignReport(document.memberSectionTable, state.memberLengths, report);
    if (opening == ReportOpening::Opened) {
        addGoverningCombinations(report, state);
    }
    document.shown(DocumentPart::Report);
    return {opening, opening == ReportOpening::NoDesign ? std::string(noReportHint) : ""};
}

void sortReport(const Document& document, DesignReport& report, int column) {
    sortDesignResults(report.designResultsTable, column);
    document.shown(DocumentPart::Report);
}

namespace {

/// The road stopped at a step: its status and why, for the user.
DesignRoadOutcome& stoppedAt(DesignRoadOutcome& outcome, DesignRoadOutcome::Status status,
                             std::string message) {
    outcome.status = status;
    outcome.message = std::move(message);
    return outcome;
}

/// The road after "Design": "Back", "Group / Design" when "Grouping" is ticked and "5. Report".
DesignRoadOutcome finishRoad(Document& document, DesignState& state,
                             const std::optional<std::filesystem::path>& floorDatabase,
                             DesignReport& report, DesignRoadOutcome outcome) {
    using Status = DesignRoadOutcome::Status;
    // selectSections itself refuses a design that is not current.
    SelectionOutcome choice = selectSections(document, state, floorDatabase);
    if (!choice.made) {
        return stoppedAt(outcome, Status::NoDesign, choice.hint);
    }
    // Only a file error or a refusal of the floor database stops the road; the other statuses go
    // on with the append recorded.
    if (choice.floorLevels.status == FloorLevelsAppend::Status::FileError ||
        choice.floorLevels.status == FloorLevelsAppend::Status::Refused) {
        outcome.floorLevels = choice.floorLevels;
        return stoppedAt(outcome, Status::FloorDatabaseFailed, choice.floorLevels.message);
    }
    outcome.floorLevels = choice.floorLevels;
    if (document.view.grouping) {
        // groupSections returns a new outcome without floor levels, so the append of "Back" is
        // carried over to it.
        FloorLevelsAppend appended = choice.floorLevels;
        choice = groupSections(document, state);
        choice.floorLevels = appended;
        if (!choice.made) {
            // Any refusal by the grouping is reported with groupingRefusedMessage rather than the
            // hint.
            return stoppedAt(outcome, Status::GroupingRefused, std::string(groupingRefusedMessage));
        }
    }
    const ReportStepOutcome opened = openReport(document, state, report);
    switch (opened.opening) {
    // openReport gives a hint with Refused only for a buckling frame; without one the members do
    // not pass, listed from the last choice.
    case ReportOpening::Refused:
        if (!opened.hint.empty()) {
            return stoppedAt(outcome, Status::FrameBuckles, opened.hint);
        }
        outcome.overStressedMembers = std::move(choice.overStressedMembers);
        return stoppedAt(outcome, Status::MembersNotPassing, std::string(membersNotPassingMessage));
    case ReportOpening::NoDesign:
        return stoppedAt(outcome, Status::NoDesign, std::string(noDesignMessage));
    case ReportOpening::Opened:
        break;
    }
    return outcome;
}

/// Why the analysis failed, for the user.
std::string analysisFailure(const fea::AnalysisOutcome& analysis) {
    // An input-file failure gets the fixed message instead of the engine's reason.
    const bool inputFailure = analysis.status == fea::AnalysisOutcome::Status::InputFileFailure;
    return inputFailure ? std::string(fea::inputFileFailureMessage) : analysis.reason;
}

} // namespace

DesignRoadOutcome runDesignRoad(Document& document, DesignState& state, const RunFilePaths& paths,
                                fea::ProgressSink& progress, DesignReport& report) {
    using Status = DesignRoadOutcome::Status;
    DesignRoadOutcome outcome;

    // UnloadedModel::Design: an unloaded model is designed with a warning rather than asked about.
    outcome.run = prepareRun(document, state, paths.deck, UnloadedModel::Design);
    if (!outcome.run.ready()) {
        return stoppedAt(outcome, Status::RunRefused, outcome.run.message);
    }
    outcome.analysis = analyseModel(state, paths, progress);
    if (!outcome.analysis.succeeded()) {
        return stoppedAt(outcome, Status::AnalysisFailed, analysisFailure(outcome.analysis));
    }
    // The listing written by the analysis at paths.listing is read for "Design".
    outcome.design = designMembers(document, state, paths.listing);
    if (!outcome.design.checked()) {
        return stoppedAt(outcome, Status::DesignFailed, outcome.design.message);
    }
    return finishRoad(document, state, paths.floorDatabase, report, std::move(outcome));
}

DesignRoadOutcome runDesignRoadInMemory(Document& document, DesignState& state,
                                        fea::ProgressSink& progress, DesignReport& report) {
    using Status = DesignRoadOutcome::Status;
    DesignRoadOutcome outcome;

    fea::AnalysisInput deck;
    outcome.run = prepareRunInMemory(document, state, deck, UnloadedModel::Design);
    if (!outcome.run.ready()) {
        return stoppedAt(outcome, Status::RunRefused, outcome.run.message);
    }
    AnalysisResults results;
    // A typed deck is analysed as it is; another form is read from the document's deck text.
    if (fea::loadsTyped(deck)) {
        outcome.analysis = fea::runAnalysisInMemory(deck, progress, results);
    } else {
        // A deck of another form: the engine reads its text, still printing nothing.
        fea::DeckReader text = fea::DeckReader::fromText(analysisDeckText(document));
        outcome.analysis = fea::runAnalysisInMemory(text, progress, results);
    }
    // Set here because analyseModel, which sets it on the file road, is not used.
    state.analysed = outcome.analysis.succeeded();
    if (!outcome.analysis.succeeded()) {
        return stoppedAt(outcome, Status::AnalysisFailed, analysisFailure(outcome.analysis));
    }
    // The results are moved in once; no window shows this road, so the force grid is left
    // untouched.
    outcome.design = designFromResults(
        document, state, [&] { return std::move(results); }, ForceGrid::Untouched);
    if (!outcome.design.checked()) {
        return stoppedAt(outcome, Status::DesignFailed, outcome.design.message);
    }
    // No floor database on this road, so "Back" appends no floor levels.
    return finishRoad(document, state, std::nullopt, report, std::move(outcome));
}

} // namespace kav
