#pragma once
// Preparing a design before the analysis runs: the candidates in order of weight, the member
// lengths and the DesignMatrix filled with candidate names.

#include "design/design_state.h"
#include "model/document.h"
#include "model/grid_table.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace kav {

/// Raised when the model goes beyond what a design can hold: a member number outside 0 to
/// 10000 or more than 1000 candidate sections. Nothing of the design has changed then.
class DesignLimitError : public std::range_error {
public:
    explicit DesignLimitError(const std::string& what) : std::range_error(what) {}
};

/// Length in metres of the member: its first row in the member table gives its two nodes, each
/// node's first row in the node table its X and Y; a member or node not listed counts as
/// nodes 0, 0 or coordinates 0, 0. Single precision.
/// L = sqrt((x2 - x1)^2 + (y2 - y1)^2)
float MemberLength(const GridTable& nodeTable, const GridTable& memberTable, int member);

/// Orders the rows of the chosen sections by the Weight column, lightest first: the generic
/// ascending sort (texts that read as numbers compare as numbers), equal weights keeping their
/// order. Candidate i is then row i.
void sortCandidatesByWeight(GridTable& chosenSectionTable);

/// Ag, r,min and Sx of every candidate row, by the system's number rule (a text without a
/// number reads 0); candidate i at [i - 1].
std::vector<CandidateProperties> readCandidateProperties(const GridTable& chosenSectionTable);

/// Orders the chosen sections by weight, lightest first (generic ascending sort of the Weight
/// column; equal weights keep their order), then rebuilds the design: the length of every
/// member of the member table, the candidates' Ag, r,min and Sx, and a DesignMatrix row of
/// candidate names for every member. Returns false, the order changed but the design left as
/// it was, when the first candidate has no name or the node count is not above 0. Throws
/// DesignLimitError (before anything but the order has changed) for a member number outside
/// 0 to 10000 or more than 1000 candidates.
bool PrepareDesign(Document& document, DesignState& state);

} // namespace kav
