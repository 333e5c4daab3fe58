#pragma once
// The "[LOAD CASES]" section of the project file: every load case with its two load tables,
// the current case, and the combinations.
//
// It is written only when the project has cases or combinations, so a project of one set of
// loads is written as it always was. The classic "[NO POINT]" to "[UNIFORM]" sections then
// hold the first case's loads, so a reader that knows no cases sees the first case. Names are
// the rest of their line (they may hold blanks); table rows are fields as in any table section:
//
//     [LOAD CASES]
//     CURRENT 2                        (1 for the first case)
//     CASE W left
//     NO POINT 2                       (the count text, "-" when empty)
//     POINT 3 0 -500 0                 (one per row, written when the count is above 0)
//     NO UNIFORM -
//     COMBINATION D + 0.6W left
//     ALLOWABLE STRESS 1.3333333333333333
//     FACTOR 0.6 W left                (one per case of the combination)
//
// A reader meets lines it does not know without harm, and opens what it can of a damaged
// section: rows beyond a count are dropped, a current case out of range is the first one.

#include "model/document.h"

#include <string>
#include <string_view>
#include <vector>

namespace kav::project_file {

inline constexpr std::string_view loadCasesSectionName = "[LOAD CASES]";

/// The loads of a case as they are now: the force window's tables for the current case (they
/// are its loads), the stored copy for any other. The index must be that of a case.
LoadCase loadsOfCase(const Document& document, int index);

/// The force window's loads: the first case's when the project has cases, else its one set.
/// What the classic load sections of the file hold.
LoadCase firstCaseLoads(const Document& document);

/// The data lines of "[LOAD CASES]"; none for a project without cases or combinations.
std::vector<std::string> loadCaseLines(const Document& document);

/// The cases, current case and combinations of the section's data lines; the force window's
/// tables then hold the current case's loads. No case in the lines leaves them as they are.
void readLoadCases(Document& document, const std::vector<std::string>& dataLines);

} // namespace kav::project_file
