#pragma once
// What "4. Run" checks in the model before the analysis deck is written.

#include "model/document.h"

#include <optional>
#include <string>
#include <string_view>

namespace kav {

/// The first condition of the Run step that the model fails, in the order they are checked.
enum class RunReadiness {
    Ready,
    CountsMissing,      ///< a geometry count is not above 0
    NodesIncomplete,    ///< an empty cell in the node table
    MembersIncomplete,  ///< an empty "Element", "Node1" or "Node2" cell
    CellNotANumber,     ///< a model cell holds a text that does not begin with a number
    NoCandidateSection, ///< no section chosen: the Run step stops without a message
};

/// The geometry counts, the node table, the member table's node columns and the candidate
/// sections, checked in this order; the first failure is returned.
RunReadiness checkRunReadiness(const Document& document);

/// The message box text of a refusal ("Input Data Not Complete!", ...); empty for Ready and
/// for NoCandidateSection, which the Run step passes over in silence.
std::string_view runReadinessMessage(RunReadiness readiness);

/// A cell of a data row of the node, member, support, point load, uniform load, floor load or
/// wall load table whose text is neither blank nor begins with a number: the analysis would
/// read it as 0 and design another structure than the one typed.
struct UnreadableCell {
    std::string_view table; ///< "Node", "Member", ...
    int row = 0;
    std::string column; ///< the column's caption
    std::string text;
};

/// The first such cell, table by table in the order above, row by row; none when all read.
std::optional<UnreadableCell> findUnreadableCell(const Document& document);

/// The message of a refusal, for the user: runReadinessMessage, or for CellNotANumber the
/// table, row, column and text of the cell ("Node table, row 3, \"X (m.)\": \"abc\" is not a
/// number").
std::string runRefusalMessage(const Document& document, RunReadiness readiness);

} // namespace kav
