#pragma once
// The analyses behind the design of a project with load cases: every case analysed on its own
// and the results of each combination the design is checked for, the factored sums of its
// cases' results (the analysis is linear).

#include "model/analysis_results.h"
#include "model/document.h"
#include "model/load_cases.h"

#include <string>
#include <vector>

namespace kav {

struct CombinationAnalyses {
    std::vector<LoadCombination> combinations; ///< designCombinations of the project's cases
    std::vector<AnalysisResults> caseResults;  ///< by case, in the project's order
    std::vector<AnalysisResults> results;      ///< by combination
    /// Why the analyses stopped, for the user ("" when every case was analysed):
    /// "Load case "W left": the analysis stopped: ...".
    std::string failure;

    bool succeeded() const { return failure.empty(); }
};

/// Every case analysed in memory, touching no file, except the current one, whose results the
/// caller has already read (the analysis of the deck "4. Run" wrote), then combined. Each
/// result carries the revision of currentCaseResults.
CombinationAnalyses analyseCombinations(const Document& document,
                                        const AnalysisResults& currentCaseResults);

} // namespace kav
