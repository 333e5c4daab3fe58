#pragma once
// What "4. Run" checks in the model before the analysis deck is written.

#include "model/document.h"

#include <string_view>

namespace kav {

/// The first condition of the Run step that the model fails, in the order they are checked.
enum class RunReadiness {
    Ready,
    CountsMissing,      ///< a geometry count is not above 0
    NodesIncomplete,    ///< an empty cell in the node table
    MembersIncomplete,  ///< an empty "Element", "Node1" or "Node2" cell
    NoCandidateSection, ///< no section chosen: the Run step stops without a message
};

/// The geometry counts, the node table, the member table's node columns and the candidate
/// sections, checked in this order; the first failure is returned.
RunReadiness checkRunReadiness(const Document& document);

/// The message box text of a refusal ("Input Data Not Complete!", ...); empty for Ready and
/// for NoCandidateSection, which the Run step passes over in silence.
std::string_view runReadinessMessage(RunReadiness readiness);

} // namespace kav
