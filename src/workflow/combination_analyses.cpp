#include "workflow/combination_analyses.h"

#include "design/load_combinations.h"
#include "fea/combined_results.h"
#include "fea/deck_writer.h"
#include "fea/engine/analysis_input.h"
#include "fea/engine/analysis_run.h"
#include "fea/engine/progress_sink.h"
#include "input/load_case_operations.h"

#include <stdexcept>

namespace kav {

namespace {

/// The analysis of one case's model, held in memory; "" or why it stopped.
std::string analyseCase(const Document& model, AnalysisResults& results) {
    fea::SilentProgress silent;
    fea::AnalysisOutcome outcome;
    try {
        fea::AnalysisInput deck = analysisInput(model);
        if (fea::loadsTyped(deck)) {
            outcome = fea::runAnalysisInMemory(deck, silent, results);
        } else {
            fea::DeckReader text = fea::DeckReader::fromText(analysisDeckText(model));
            outcome = fea::runAnalysisInMemory(text, silent, results);
        }
    } catch (const AnalysisDeckError& error) {
        return error.what();
    }
    if (outcome.succeeded()) {
        return {};
    }
    return outcome.reason.empty() ? std::string("the analysis did not end normally")
                                  : outcome.reason;
}

} // namespace

CombinationAnalyses analyseCombinations(const Document& document,
                                        const AnalysisResults& currentCaseResults) {
    CombinationAnalyses analyses;
    const LoadCases& loadCases = document.loadCases;
    for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
        AnalysisResults results;
        if (static_cast<int>(index) == loadCases.current) {
            results = currentCaseResults;
        } else if (std::string failure =
                       analyseCase(loadCaseModel(document, static_cast<int>(index)), results);
                   !failure.empty()) {
            analyses.failure = "Load case \"" + loadCases.cases[index].name +
                               "\": the analysis stopped: " + failure;
            return analyses;
        }
        results.revision = currentCaseResults.revision;
        analyses.caseResults.push_back(std::move(results));
    }
    analyses.combinations = designCombinations(loadCases);
    for (const LoadCombination& combination : analyses.combinations) {
        std::vector<const AnalysisResults*> parts;
        std::vector<double> factors;
        for (const CaseFactor& factor : combination.factors) {
            for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
                if (loadCases.cases[index].name == factor.caseName) {
                    parts.push_back(&analyses.caseResults[index]);
                    factors.push_back(factor.factor);
                }
            }
        }
        try {
            analyses.results.push_back(combineResults(parts, factors));
        } catch (const std::invalid_argument& error) {
            analyses.failure =
                "Combination \"" + combination.name + "\" cannot be formed: " + error.what();
            return analyses;
        }
    }
    return analyses;
}

} // namespace kav
