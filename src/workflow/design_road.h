#pragma once
// The road of a design, from "4. Run" to "5. Report", one step at a time.
//
// Each step is what one command of the main window or the analysis window does to the model,
// and returns what it did in a form both the windows and the command line can show: a step
// neither draws nor writes the status line; its outcome carries the message or hint, and the
// front end decides how to show it. The caller owns the Document and the DesignState beside it
// and calls the steps in order (the analysis window calls analyseModel, designMembers and
// selectSections as its timer and buttons fire); runDesignRoad takes the whole road at once,
// as a user pressing every button in turn would.
//
// Results know the revision of the model they came from: a step that shows or uses a design
// refuses one made for another revision (staleDesignMessage), so no result of an earlier model
// passes for one of the model on screen.

#include "design/design_state.h"
#include "fea/engine/analysis_input.h"
#include "fea/engine/analysis_run.h"
#include "fea/engine/progress_sink.h"
#include "fea/run_checks.h"
#include "floor/floor_database.h"
#include "model/document.h"
#include "report/design_report.h"
#include "workflow/run_files.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

/// What the Run step did before the analysis.
struct RunStepOutcome {
    enum class Status {
        Ready,              ///< design prepared, deck written: the analysis may start
        ModelIncomplete,    ///< a count or a node or member cell is missing
        NoCandidateSection, ///< no section has been chosen
        Unloaded,           ///< the model carries no load and the user is to be asked first
        DesignLimit,        ///< more members or candidates than a design can hold
        DeckRefused,        ///< the deck cannot carry a text or number of the model
        DeckFileError,      ///< the deck file could not be written
    };
    Status status = Status::Ready;
    /// For the user: one of the Run step's own messages, or why the step stopped; empty when
    /// Ready. The window shows nothing for NoCandidateSection, the command line does.
    std::string message;
    /// For the main window's status line: what the user needs first ("" clears it).
    std::string hint;
    /// What the user should know about a run that goes on (an unloaded model, loads of one
    /// case only), one message each.
    std::vector<std::string> warnings;

    bool ready() const { return status == Status::Ready; }
};

/// What "4. Run" does with a model that carries no load at all: its design would pass any
/// section, so the user is told before it is designed.
enum class UnloadedModel {
    Ask,      ///< stop with Status::Unloaded before anything changes, so the window can ask
    Accepted, ///< the user was asked and said yes: go on without a word
    Design,   ///< go on; the outcome's warnings say the model carries no load
};

/// The question and the warning about a model without load.
inline constexpr std::string_view unloadedModelMessage =
    "The model carries no load: every member force will be 0 and every section will pass.";

/// "4. Run" up to the analysis: the checks of the model in their order, the question of an
/// unloaded model, PrepareDesign (the candidates ordered by weight, the member lengths, the
/// DesignMatrix), the member/section table laid out with the model's members, the results of
/// any earlier analysis dropped, and the deck.
RunStepOutcome prepareRun(Document& document, DesignState& state,
                          const std::filesystem::path& deckPath,
                          UnloadedModel unloaded = UnloadedModel::Ask);

/// The same with the deck kept as the engine's numbers rather than written: the road of a run
/// that touches no file (DeckFileError is then never returned).
RunStepOutcome prepareRunInMemory(Document& document, DesignState& state, fea::AnalysisInput& deck,
                                  UnloadedModel unloaded = UnloadedModel::Ask);

/// The analysis window's run: the engine on the deck, the listing written, progress lines to
/// the sink; then the deck and the listing copied where the paths share them. The state
/// records whether the analysis ended normally: only then may "Design" read its listing (a
/// listing that could not be shared still serves this run).
fea::AnalysisOutcome analyseModel(DesignState& state, const RunFilePaths& paths,
                                  fea::ProgressSink& progress);

/// What a failed analysis stopped at, in English, for the user beside the system's own message
/// ("The analysis stopped: element 3 names node 9, beyond the table of nodes."); "" after a
/// normal exit.
std::string analysisFailureDetail(const fea::AnalysisOutcome& analysis);

/// What "Design" did.
struct DesignStepOutcome {
    enum class Status {
        Checked,            ///< forces read, every member checked against every candidate
        NotAnalysed,        ///< no analysis of this model ended normally: nothing read
        ListingUnreadable,  ///< the listing could not be opened: nothing changed
        UnknownGrade,       ///< the document's steel grade names no grade: nothing checked
        CaseAnalysisFailed, ///< a load case could not be analysed: nothing checked
    };
    Status status = Status::Checked;
    std::string message; ///< why, for the user; empty when Checked
    int membersRead = 0; ///< members of the member force table

    bool checked() const { return status == Status::Checked; }
};

/// "Design": the listing read once into the document's typed results (of the design's
/// revision) and shown in the member force table, then the check of the structure kind, which
/// keeps every member's verdicts and marks every failing member/candidate pair. A project with
/// load cases: the listing is its current case's; every other case is analysed in memory and
/// each member checked for every combination (combination_checks.h). A model
/// without a kind is analysed as a truss, so it is checked as one.
DesignStepOutcome designMembers(Document& document, DesignState& state,
                                const std::filesystem::path& listingPath);

/// "Design" on a listing held as text.
DesignStepOutcome designMembersFromListing(Document& document, DesignState& state,
                                           std::string_view listing);

/// What a choice of sections left in the member/section table.
struct SelectionOutcome {
    bool made = false; ///< false when the choice could not act: nothing changed
    /// Why it could not act, for the main window's status line ("" when made).
    std::string hint;
    /// The member texts whose Section reads "O/S", in row order.
    std::vector<std::string> overStressedMembers;
    /// What "Back" appended to the floor database (NotAFloor for any other model).
    FloorLevelsAppend floorLevels;

    bool allPass() const { return made && overStressedMembers.empty(); }
};

/// "Back": every member's lightest passing candidate, or "O/S"; with the complete checks the
/// rounds of analysis with the chosen sections (chosen_section_analysis.h); for a floor model
/// its node loads appended to the floor database, when one is given. Refused for a design of
/// another revision of the model. The window draws the model again.
SelectionOutcome selectSections(Document& document, DesignState& state,
                                const std::optional<std::filesystem::path>& floorDatabase = {});

/// "Group / Design": per member, or one section per group when "Grouping" is ticked.
/// Acts only when a design of the current model has been made and every member has a group;
/// with the complete checks, the rounds of analysis with the grouped sections follow.
SelectionOutcome groupSections(Document& document, DesignState& state);

/// What the section chooser of the member/section table offers for a row: the candidates
/// that pass the member named in the row's "Member" cell, lightest first; none while the
/// design is not the current model's.
std::vector<std::string> sectionsOfferedForRow(const Document& document, const DesignState& state,
                                               int row);

/// The member texts of the rows whose Section reads "O/S", in row order.
std::vector<std::string> overStressedMembers(const GridTable& memberSectionTable);

/// What "5. Report" did.
struct ReportStepOutcome {
    ReportOpening opening = ReportOpening::NoDesign;
    /// For the main window's status line when nothing opened ("" clears it): no design yet,
    /// or a design of an earlier model.
    std::string hint;
};

/// "5. Report": both tables of the report, or the refusal. A design of another revision of
/// the model opens nothing (NoDesign, with staleDesignMessage as the hint); a frame that
/// buckles under its loads (load factor 1 or less) is Refused with the buckling as the hint.
ReportStepOutcome openReport(Document& document, const DesignState& state, DesignReport& report);

/// "Sort by Member" (column 0) and "Sort by Section" (column 1) of the report window.
void sortReport(const Document& document, DesignReport& report, int column);

/// How far the whole road went.
struct DesignRoadOutcome {
    enum class Status {
        Reported,            ///< the report is filled
        RunRefused,          ///< see run
        AnalysisFailed,      ///< see analysis
        DesignFailed,        ///< see design
        FloorDatabaseFailed, ///< "Back" could not append to the floor database: see message
        GroupingRefused,     ///< "Group / Design" could not act
        MembersNotPassing,   ///< some members read "O/S": see overStressedMembers
        FrameBuckles,        ///< the frame buckles under a combination's loads: see message
        NoDesign,            ///< the member/section table holds no design to report
    };
    Status status = Status::Reported;
    std::string message; ///< why the road stopped, for the user; empty when Reported
    RunStepOutcome run;
    fea::AnalysisOutcome analysis;
    DesignStepOutcome design;
    std::vector<std::string> overStressedMembers;
    FloorLevelsAppend floorLevels; ///< what "Back" appended to the floor database

    bool reported() const { return status == Status::Reported; }
};

/// The whole road: Run, the analysis, "Design", "Back", "Group / Design" when "Grouping" is
/// ticked, and "5. Report". Stops at the first step that fails; the document and the state
/// keep what the steps before it made. An unloaded model is designed, with run.warnings set.
DesignRoadOutcome runDesignRoad(Document& document, DesignState& state, const RunFilePaths& paths,
                                fea::ProgressSink& progress, DesignReport& report);

/// The same road touching no file: the deck and the listing are held in memory and no floor
/// database is appended to, so that many designs may run at once on documents of their own.
DesignRoadOutcome runDesignRoadInMemory(Document& document, DesignState& state,
                                        fea::ProgressSink& progress, DesignReport& report);

} // namespace kav
