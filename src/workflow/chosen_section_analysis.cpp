/*
 * Analyses the structure again with the sections the design chose, and repeats the design until
 * the choice stops changing. Each round, analyseAndCheck turns the member/section table into
 * member stiffness, runs either one in-memory analysis or every load case and combination, stores
 * the results in the document and the state, and checks the members again. chooseSections then
 * rewrites the table from those checks. The loop ends when the Section column repeats, when an
 * analysis fails, or after maximumRounds. If the choice never settles, each row keeps the heavier
 * of its last two sections, the structure is analysed once more, and rows that fail become "O/S";
 * deflection, drift and buckling checks follow only when no analysis failed.
 */
#include "workflow/chosen_section_analysis.h"

#include "design/combination_checks.h"
#include "design/design_selection.h"
#include "design/drift_check.h"
#include "design/member_checks.h"
#include "design/section_properties.h"
#include "fea/deck_writer.h"
#include "fea/engine/analysis_input.h"
#include "fea/engine/progress_sink.h"
#include "fea/listing_reader.h"
#include "fea/member_section_input.h"
#include "model/table_columns.h"
#include "model/typed_readers.h"
#include "workflow/buckling_analysis.h"
#include "workflow/combination_analyses.h"

#include <unordered_map>
#include <vector>

namespace kav {

namespace {

namespace column = columns::memberSection;

// Catalogue areas are in cm^2 and the analysis takes m^2, so 25 cm^2 becomes 0.0025 m^2; inertias
// go from cm^4 to m^4 the same way.
constexpr double squareMetresPerSquareCentimetre = 1e-4;
constexpr double quarticMetresPerQuarticCentimetre = 1e-8;
constexpr std::string_view overStressed = "O/S";

/// The Section column of the member/section table, row by row.
std::vector<std::string> chosenSections(const Document& document) {
    std::vector<std::string> sections;
    const GridTable& table = document.memberSectionTable;
    // Row 0 is skipped as the header, so the entry at index i belongs to table row i + 1. A table
    // without a Section column gives an empty list.
    for (int row = 1; row < table.rows() && table.cols() > column::section; ++row) {
        sections.push_back(table.textMatrix(row, column::section));
    }
    return sections;
}

/// The section a row's member is analysed with: its own, or the heaviest candidate for "O/S".
std::optional<SectionProperties> analysedSection(const std::string& section,
                                                 const DesignMatrix& matrix) {
    // Candidates are numbered from 1, so candidateCount() names the last one. When there are no
    // candidates, "O/S" is looked up like any other name.
    if (section == overStressed && matrix.candidateCount() > 0) {
        return findSectionProperties(matrix.candidateName(matrix.candidateCount()));
    }
    return findSectionProperties(section);
}

} // namespace

std::unordered_map<int, MemberStiffness> chosenSectionStiffness(const Document& document,
                                                                const DesignMatrix& matrix) {
    std::unordered_map<int, MemberStiffness> members;
    const GridTable& table = document.memberSectionTable;
    for (int row = 1; row < table.rows() && table.cols() > column::section; ++row) {
        const std::optional<int> member = numberInCell(table, row, column::member);
        const std::optional<SectionProperties> section =
            analysedSection(table.textMatrix(row, column::section), matrix);
        if (member && section) {
            // try_emplace keeps the first row for a member number and ignores later duplicates.
            // Rows with no member number or an unknown section get no entry.
            members.try_emplace(
                *member, MemberStiffness{section->area * squareMetresPerSquareCentimetre,
                                         section->inertiaX * quarticMetresPerQuarticCentimetre,
                                         section->inertiaY * quarticMetresPerQuarticCentimetre,
                                         section->weight});
        }
    }
    return members;
}

namespace {

/// The case that carries the members' weight: "D", else the first; -1 without cases.
int weightCaseIndex(const LoadCases& loadCases) {
    for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
        // The match is exact, so only a case named "D" is preferred; otherwise the first case
        // carries the weight.
        if (loadCases.cases[index].name == "D") {
            return static_cast<int>(index);
        }
    }
    return loadCases.cases.empty() ? -1 : 0;
}

/// The structure analysed with the chosen sections and the design's checks made again on the
/// new forces; "" or why an analysis failed.
std::string analyseAndCheck(Document& document, DesignState& state) {
    const std::unordered_map<int, MemberStiffness> weighed =
        chosenSectionStiffness(document, state.designMatrix);
    // The copy without weight is used for every other case, so the members' own weight is loaded
    // in one case only.
    std::unordered_map<int, MemberStiffness> weightless = weighed;
    for (auto& [member, stiffness] : weightless) {
        stiffness.weight = 0.0;
    }
    const int weightCase = weightCaseIndex(document.loadCases);
    const auto adjust = [&](const Document& model, int caseIndex, fea::AnalysisInput& input) {
        applyMemberStiffness(model, caseIndex == weightCase ? weighed : weightless, input);
    };
    // With no load cases, weightCaseIndex returned -1, so passing -1 to adjust matches it and the
    // single analysis carries the weight.
    if (document.loadCases.cases.empty()) {
        fea::AnalysisInput input = analysisInput(document);
        if (!fea::loadsTyped(input)) {
            return "The analysis with the chosen sections stopped: " +
                   std::string(unadjustableDeck);
        }
        adjust(document, -1, input);
        AnalysisResults results;
        fea::SilentProgress silent;
        const fea::AnalysisOutcome outcome = fea::runAnalysisInMemory(input, silent, results);
        if (!outcome.succeeded()) {
            return "The analysis with the chosen sections stopped: " + outcome.reason;
        }
        results.revision = state.revision;
        document.analysis = std::move(results);
        state.designMatrix.clearMarks();
        checkMembers(document, state);
        return {};
    }
    CombinationAnalyses analyses = analyseAdjustedCases(document, adjust, state.revision);
    if (!analyses.succeeded()) {
        return analyses.failure;
    }
    // The results of the current load case become the document's analysis; this needs
    // loadCases.current to be a valid index.
    document.analysis = analyses.caseResults[static_cast<std::size_t>(document.loadCases.current)];
    state.combinations = std::move(analyses.combinations);
    state.combinationResults = std::move(analyses.results);
    state.caseResults = std::move(analyses.caseResults);
    state.designMatrix.clearMarks();
    checkMembersForCombinations(document, state);
    return {};
}

void chooseSections(Document& document, const DesignState& state, SectionChoice choice) {
    // Both branches rewrite the member/section table, and chosenSections reads it next.
    if (choice == SectionChoice::Grouped) {
        GroupDesign(document, state.designMatrix);
    } else {
        SelectPerMember(state.designMatrix, document.memberCount, document.memberSectionTable);
    }
}

float weightOf(const std::string& section) {
    const std::optional<SectionProperties> properties = findSectionProperties(section);
    return properties ? properties->weight : 0.0f;
}

/// Each row the heavier of its two sections; "O/S" outweighs any section.
void keepHeavier(Document& document, const std::vector<std::string>& earlier,
                 const std::vector<std::string>& later) {
    GridTable& table = document.memberSectionTable;
    // Rows are paired by index and written to table row index + 1. For example, H200 at 50 kg
    // against H150 at 30 kg keeps H200. Equal weights keep the later section, and a section not in
    // the catalogue weighs 0.
    for (std::size_t index = 0; index < earlier.size() && index < later.size(); ++index) {
        const bool earlierHeavier =
            earlier[index] == overStressed ||
            (later[index] != overStressed && weightOf(earlier[index]) > weightOf(later[index]));
        table.setTextMatrix(static_cast<int>(index) + 1, column::section,
                            earlierHeavier ? earlier[index] : later[index]);
    }
}

/// "O/S" in every row whose kept section fails its member under the last check.
void markFailingSections(Document& document, const DesignState& state) {
    GridTable& table = document.memberSectionTable;
    for (int row = 1; row < table.rows() && table.cols() > column::section; ++row) {
        const std::optional<int> member = numberInCell(table, row, column::member);
        // A name that is not a candidate, "O/S" among them, gives a number that is not positive
        // and is left as it is.
        const int candidate =
            state.designMatrix.candidateNamed(table.textMatrix(row, column::section));
        if (member && candidate > 0 && state.designMatrix.fails(*member, candidate)) {
            table.setTextMatrix(row, column::section, std::string(overStressed));
        }
    }
}

} // namespace

void analyseWithChosenSections(Document& document, DesignState& state, SectionChoice choice) {
    // The old result is cleared first, so an early return leaves none behind.
    state.chosenSectionAnalysis.reset();
    if (!document.checks.complete || !state.checked) {
        return;
    }
    ChosenSectionAnalysis analysis;
    const int weightCase = weightCaseIndex(document.loadCases);
    if (weightCase >= 0) {
        analysis.weightCase = document.loadCases.cases[static_cast<std::size_t>(weightCase)].name;
    }
    std::vector<std::string> earlier;
    std::vector<std::string> chosen = chosenSections(document);
    // The flag becomes true only when two successive choices are identical, so the last analysis
    // matches the table.
    analysis.settled = false;
    while (analysis.rounds < ChosenSectionAnalysis::maximumRounds) {
        analysis.failure = analyseAndCheck(document, state);
        if (!analysis.failure.empty()) {
            break;
        }
        ++analysis.rounds;
        chooseSections(document, state, choice);
        std::vector<std::string> now = chosenSections(document);
        if (now == chosen) {
            analysis.settled = true;
            break;
        }
        // The last two choices are kept for keepHeavier, in case the sections swing between two
        // sets and the rounds run out.
        earlier = std::move(chosen);
        chosen = std::move(now);
    }
    if (!analysis.settled && analysis.failure.empty()) {
        // The sections written by keepHeavier were never analysed, so the structure is analysed
        // again and the checks are made on those forces before the failing rows are marked.
        keepHeavier(document, earlier, chosen);
        analysis.failure = analyseAndCheck(document, state);
        if (analysis.failure.empty()) {
            markFailingSections(document, state);
        }
    }
    if (analysis.failure.empty()) {
        analysis.deflections = deflectionChecks(document, state.combinations,
                                                state.combinationResults, document.analysis);
        if (state.completeChecks && state.completeChecks->designMembers) {
            analysis.drifts =
                driftChecks(document, *state.completeChecks->designMembers, state.combinations,
                            state.combinationResults, document.analysis);
        }
        analysis.buckling = bucklingChecks(document, state);
    }
    // The member force table is refreshed even after a failure, from whatever the document's
    // analysis then holds.
    showMemberForces(document.memberForceTable, document.analysis);
    state.chosenSectionAnalysis = std::move(analysis);
}

} // namespace kav
