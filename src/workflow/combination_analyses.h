#pragma once
// The analyses behind the design of a project with load cases: every case analysed on its own
// and the results of each combination the design is checked for, the factored sums of its
// cases' results (the analysis is linear).

#include "fea/engine/analysis_input.h"
#include "model/analysis_results.h"
#include "model/document.h"
#include "model/load_cases.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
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

/// What is done to the input of one set of loads before it is analysed: the model of the set
/// (loadCaseModel, or the document itself for a project of one set of loads), its case index
/// (-1 for a project of one set of loads) and its deck's input.
using LoadSetAdjustment =
    std::function<void(const Document& model, int caseIndex, fea::AnalysisInput& input)>;

/// Why a deck could not be adjusted: only the plain form can be.
inline constexpr std::string_view unadjustableDeck =
    "the members are not numbered 1 to the member count in order, as an analysis with the "
    "chosen sections needs";

/// Every case analysed in memory with its input adjusted, then combined; each result carries
/// the revision.
CombinationAnalyses analyseAdjustedCases(const Document& document, const LoadSetAdjustment& adjust,
                                         std::uint64_t revision);

} // namespace kav
