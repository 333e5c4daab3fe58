/*
 * Analyses each load case of the project in memory and forms the results of every design
 * combination as factored sums of those case results. analyseCases sends every case whose deck
 * loads as typed input into one joint run, and runs any other deck on its own from its text.
 * combineCases then stamps each case result with a revision and sums the case results of each
 * combination. analyseCombinations skips the current case and puts in the results the caller
 * already holds, while analyseAdjustedCases analyses every case after the adjustment. The first
 * failure is written to analyses.failure and ends the work, so the results of any case or
 * combination after it stay unfilled.
 */
#include "workflow/combination_analyses.h"

#include "design/load_combinations.h"
#include "fea/combined_results.h"
#include "fea/deck_writer.h"
#include "fea/engine/analysis_run.h"
#include "fea/engine/progress_sink.h"
#include "input/load_case_operations.h"

#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace kav {

namespace {

/// Why a case's analysis stopped, for the user.
std::string caseFailure(const LoadCase& loadCase, const std::string& reason) {
    // An empty reason gets the general wording, so the message always names a cause after the
    // colon.
    return "Load case \"" + loadCase.name + "\": the analysis stopped: " +
           (reason.empty() ? std::string("the analysis did not end normally") : reason);
}

/// Every case but `skipped` analysed into analyses.caseResults. The cases share the structure:
/// one factorisation serves them all. A deck of another form is read as its text, case by case,
/// unless it is to be adjusted, which only a deck of the plain form can be.
void analyseCases(const Document& document, int skipped, const LoadSetAdjustment& adjust,
                  CombinationAnalyses& analyses) {
    const LoadCases& loadCases = document.loadCases;
    // Sized to every case up front so that results are stored by case index; the skipped case's
    // slot stays default for the caller to fill.
    analyses.caseResults.resize(loadCases.cases.size());
    // shared[k] is the case index of inputs[k], and after the joint run also of outcomes[k] and
    // sharedResults[k]; the two vectors always grow together.
    std::vector<std::size_t> shared;
    std::vector<fea::AnalysisInput> inputs;
    fea::SilentProgress silent;
    LoadCaseModels models(document);
    for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
        if (static_cast<int>(index) == skipped) {
            continue;
        }
        // The model of one case, on which its deck is built.
        const Document& model = models.model(static_cast<int>(index));
        fea::AnalysisOutcome alone;
        try {
            fea::AnalysisInput input = analysisInput(model);
            // Typed input is not run here: it is adjusted first, when there is an adjustment, then
            // queued for the joint run that factorises the structure once.
            if (fea::loadsTyped(input)) {
                if (adjust) {
                    adjust(model, static_cast<int>(index), input);
                }
                inputs.push_back(std::move(input));
                shared.push_back(index);
                continue;
            }
            // An adjustment needs the typed input, so a text deck stops the whole analysis instead
            // of analysing that case without the adjustment.
            if (adjust) {
                analyses.failure =
                    caseFailure(loadCases.cases[index], std::string(unadjustableDeck));
                return;
            }
            // A text deck is analysed at once, alone, into its own slot.
            fea::DeckReader text = fea::DeckReader::fromText(analysisDeckText(model));
            alone = fea::runAnalysisInMemory(text, silent, analyses.caseResults[index]);
        } catch (const AnalysisDeckError& error) {
            analyses.failure = caseFailure(loadCases.cases[index], error.what());
            return;
        }
        // Reached only for a text deck's run, since queued cases continue before this point.
        if (!alone.succeeded()) {
            analyses.failure = caseFailure(loadCases.cases[index], alone.reason);
            return;
        }
    }
    std::vector<AnalysisResults> sharedResults;
    // Every queued input in one run; outcomes and sharedResults follow the order of inputs, which
    // is why shared maps them back.
    const std::vector<fea::AnalysisOutcome> outcomes =
        fea::runLoadSetsInMemory(inputs, silent, sharedResults);
    for (std::size_t k = 0; k < shared.size(); ++k) {
        if (!outcomes[k].succeeded()) {
            analyses.failure = caseFailure(loadCases.cases[shared[k]], outcomes[k].reason);
            return;
        }
        // Moved into its case's slot only after its outcome succeeded.
        analyses.caseResults[shared[k]] = std::move(sharedResults[k]);
    }
}

/// The results of every combination the project's cases are designed for, each case's results
/// taken to the revision.
void combineCases(const Document& document, std::uint64_t revision, CombinationAnalyses& analyses) {
    const LoadCases& loadCases = document.loadCases;
    // Every case result carries the revision, including the one the caller supplied.
    for (AnalysisResults& results : analyses.caseResults) {
        results.revision = revision;
    }
    analyses.combinations = designCombinations(loadCases);
    // The keys view the case names held in loadCases, which outlive the map; with duplicate names
    // emplace keeps the first case's index.
    std::unordered_map<std::string_view, std::size_t> caseIndex;
    for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
        caseIndex.emplace(loadCases.cases[index].name, index);
    }
    for (const LoadCombination& combination : analyses.combinations) {
        std::vector<const AnalysisResults*> parts;
        std::vector<double> factors;
        for (const CaseFactor& factor : combination.factors) {
            // A factor naming no case of the project is dropped together with its factor value, so
            // parts and factors stay the same length.
            if (const auto found = caseIndex.find(factor.caseName); found != caseIndex.end()) {
                parts.push_back(&analyses.caseResults[found->second]);
                factors.push_back(factor.factor);
            }
        }
        try {
            analyses.results.push_back(combineResults(parts, factors));
        } catch (const std::invalid_argument& error) {
            analyses.failure =
                "Combination \"" + combination.name + "\" cannot be formed: " + error.what();
            return;
        }
    }
}

} // namespace

CombinationAnalyses analyseCombinations(const Document& document,
                                        const AnalysisResults& currentCaseResults) {
    CombinationAnalyses analyses;
    // current may be -1 or outside the cases, hence the range check before its results are put in.
    const int current = document.loadCases.current;
    // The empty adjustment leaves every input as analysed; the current case is skipped because its
    // results come from the caller.
    analyseCases(document, current, {}, analyses);
    if (!analyses.succeeded()) {
        return analyses;
    }
    if (current >= 0 && static_cast<std::size_t>(current) < analyses.caseResults.size()) {
        analyses.caseResults[static_cast<std::size_t>(current)] = currentCaseResults;
    }
    // The combinations carry the revision of the caller's results.
    combineCases(document, currentCaseResults.revision, analyses);
    return analyses;
}

CombinationAnalyses analyseAdjustedCases(const Document& document, const LoadSetAdjustment& adjust,
                                         std::uint64_t revision) {
    CombinationAnalyses analyses;
    // -1 matches no index, so every case is analysed and adjusted.
    analyseCases(document, -1, adjust, analyses);
    if (analyses.succeeded()) {
        combineCases(document, revision, analyses);
    }
    return analyses;
}

} // namespace kav
