#include "workflow/combination_analyses.h"

#include "design/load_combinations.h"
#include "fea/combined_results.h"
#include "fea/deck_writer.h"
#include "fea/engine/analysis_input.h"
#include "fea/engine/progress_sink.h"
#include "input/load_case_operations.h"

#include <stdexcept>

namespace kav {

namespace {

/// Why a case's analysis stopped, for the user.
std::string caseFailure(const LoadCase& loadCase, const std::string& reason) {
    return "Load case \"" + loadCase.name + "\": the analysis stopped: " +
           (reason.empty() ? std::string("the analysis did not end normally") : reason);
}

} // namespace

CombinationAnalyses analyseCombinations(const Document& document,
                                        const AnalysisResults& currentCaseResults) {
    CombinationAnalyses analyses;
    const LoadCases& loadCases = document.loadCases;
    // The other cases share the structure: one factorisation serves them all.
    std::vector<std::size_t> others;
    std::vector<fea::AnalysisInput> inputs;
    for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
        if (static_cast<int>(index) == loadCases.current) {
            continue;
        }
        try {
            inputs.push_back(analysisInput(loadCaseModel(document, static_cast<int>(index))));
        } catch (const AnalysisDeckError& error) {
            analyses.failure = caseFailure(loadCases.cases[index], error.what());
            return analyses;
        }
        others.push_back(index);
    }
    fea::SilentProgress silent;
    std::vector<AnalysisResults> otherResults;
    const std::vector<fea::AnalysisOutcome> outcomes =
        fea::runLoadSetsInMemory(inputs, silent, otherResults);
    analyses.caseResults.resize(loadCases.cases.size());
    for (std::size_t k = 0; k < others.size(); ++k) {
        if (!outcomes[k].succeeded()) {
            analyses.failure = caseFailure(loadCases.cases[others[k]], outcomes[k].reason);
            return analyses;
        }
        analyses.caseResults[others[k]] = std::move(otherResults[k]);
    }
    if (loadCases.current >= 0 &&
        static_cast<std::size_t>(loadCases.current) < analyses.caseResults.size()) {
        analyses.caseResults[static_cast<std::size_t>(loadCases.current)] = currentCaseResults;
    }
    for (AnalysisResults& results : analyses.caseResults) {
        results.revision = currentCaseResults.revision;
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
