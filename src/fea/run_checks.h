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
    CellNotANumber,     ///< a model cell holds anything but one number
    ModelFaulty,        ///< a member, node or support row the structure cannot be, or a
                        ///< structure that can move without straining its members
    NoCandidateSection, ///< no section chosen: the Run step stops without a message
};

/// The geometry counts, the node table, the member table's node columns, the cells, the shape
/// and stability of the structure and the candidate sections, checked in this order; the first
/// failure is returned.
RunReadiness checkRunReadiness(const Document& document);

/// The message box text of a refusal ("Input Data Not Complete!", ...); empty for Ready and
/// for NoCandidateSection, which the Run step passes over in silence.
std::string_view runReadinessMessage(RunReadiness readiness);

/// A cell of a data row of the node, member, support, point load, uniform load, floor load or
/// wall load table, or a property ("Ag", "Weight", "r,min", "Sx") of the candidate section
/// table, whose text is neither blank nor one number (blanks around it allowed): the
/// analysis would read "1O" as 1, "3,1" as 3 and "abc" as 0, and design another structure than
/// the one typed. A unit belongs in the column's caption, not the cell.
struct UnreadableCell {
    std::string_view table; ///< "Node", "Member", ...
    int row = 0;
    std::string column; ///< the column's caption
    std::string text;
};

/// The first such cell, table by table in the order above, row by row; none when all read.
std::optional<UnreadableCell> findUnreadableCell(const Document& document);

/// What is wrong with the structure itself (findModelFault, then a freedom the structure leaves
/// free and its loads move, see stability_check.h); none when it is sound or when its deck
/// could not be written (the deck then says why).
std::optional<std::string> findStructureFault(const Document& document);

/// The note of the freedoms the analysis holds because no member resists them and no load
/// moves them (see stability_check.h), for the user beside a run that goes on; "" when none
/// is held, when the structure is refused or when no deck can be written.
std::string heldFreedomsNote(const Document& document);

/// True when the analysis would load the structure (see deckCarriesLoad); also when no deck
/// can be written, which the deck then refuses with its own message.
bool modelCarriesLoad(const Document& document);

/// The message of a refusal, for the user: runReadinessMessage, or for CellNotANumber the
/// table, row, column and text of the cell ("Node table, row 3, \"X (m.)\": \"abc\" is not a
/// number"), with a hint for a decimal comma; for ModelFaulty the fault.
std::string runRefusalMessage(const Document& document, RunReadiness readiness);

} // namespace kav
