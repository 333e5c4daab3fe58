#pragma once
// Turning the pass/fail cells of the DesignMatrix into one section per member, written into
// the Section column of the member/section table: per member, or one common section per group
// under the rules that tie group numbers to kinds of section.

#include "design/design_matrix.h"
#include "design/design_state.h"
#include "model/document.h"
#include "model/grid_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace kav {

/// The Section text of a member or group that no candidate is acceptable for.
inline constexpr std::string_view overStressMark = "O/S";

/// For rows 1 to the member count (clamped to the table): the member number in column 0 gets
/// in column 1 the text of its first cell, lightest first, that does not begin with "X" (its
/// lightest passing candidate; empty for a member the design never prepared), or "O/S" when
/// every cell is marked or the number is beyond the DesignMatrix.
void SelectPerMember(const DesignMatrix& designMatrix, std::string_view memberCount,
                     GridTable& memberSectionTable);

/// The "Group / Design" command. Acts only when a design has been made (Section of row 1 not
/// empty), an analysis has been read (Moment-Z of every member force row filled) and every
/// member has a group; returns false, changing nothing, otherwise. With "Grouping" clear it
/// is SelectPerMember; ticked, every group gets the lightest candidate that all its members
/// pass and that its group number admits for the structure kind, or "O/S".
bool GroupDesign(Document& document, const DesignMatrix& designMatrix);

/// True when no Section cell (outside column 0 and the caption row) reads exactly "O/S".
bool AllMembersPass(const GridTable& memberSectionTable);

/// The texts of the member's cells that do not begin with "X", in candidate order: the names
/// of the candidates it passes (empty texts for a member the design never prepared).
std::vector<std::string> PassingCandidates(const DesignMatrix& designMatrix, int member);

/// True when a group of that number may take the section of that name in a grouped design.
bool groupAdmitsSection(StructureKind kind, int group, std::string_view sectionName);

} // namespace kav
