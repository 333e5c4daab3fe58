#pragma once
// The counts of the model's tables against the rows a table holds: a count beyond them would
// lay its table out with fewer rows than it counts, and the rows beyond would be lost without a
// word (on opening a project, and again when it is saved).

#include "model/document.h"

#include <optional>
#include <string>

namespace kav {

/// Rows a counted table holds below its caption row.
inline constexpr int mostCountedRows = 32767;

/// "The member count, 100001, is beyond the 32767 rows a table holds." for the first count
/// (nodes, members, supports, point loads, uniform loads, floor loads, wall loads) that is;
/// none when every count fits.
std::optional<std::string> countBeyondTables(const Document& document);

} // namespace kav
