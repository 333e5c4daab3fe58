#pragma once
// The "[DESIGN]" section of the project file: the engineer's design choices, the steel grade,
// the "Grouping" tick and the sections of the member/section table, whether a design chose
// them or the engineer picked them by hand.
//
// It is the last section and is written only when a choice differs from a new program's, so a
// project without choices is written as it always was. Its lines say what they hold:
//
//     [DESIGN]
//     GRADE SM490
//     GROUPING                         ("NO GROUPING" when clear)
//     COMPLETE CHECKS                  ("SPECIFIED CHECKS"; with CM, only when not the default)
//     CM 0.85                          (Cm of the interaction equations)
//     DEFLECTION LIMIT 360             (span / limit; only when set)
//     DRIFT LIMIT 300                  (height / limit; only when set)
//     MEMBER 1 L-50X50X3.06(kg/m)      (one per row whose Section is not empty)
//
// The grade is the rest of its line, read whole (a caption has blanks). A reader meets lines
// it does not know without harm, and a file without the section gives the choices of a new
// program: the default grade, "Grouping" clear, no section.

#include "model/document.h"

#include <string>
#include <string_view>
#include <vector>

namespace kav::project_file {

inline constexpr std::string_view designSectionName = "[DESIGN]";

/// What the main window's status line says after opening a project with sections: they are
/// the project's record, not a design of the model as it is now.
inline constexpr std::string_view restoredSectionsHint =
    "The sections shown are those saved with the project: 4. Run to design it again";

/// True when a row of the member/section table has a Section.
bool anyMemberSection(const GridTable& memberSectionTable);

/// The data lines of "[DESIGN]"; none when the document holds no choice to save.
std::vector<std::string> designChoiceLines(const Document& document);

/// The choices of a new program: the default grade and "Grouping" clear (the member/section
/// table is cleared with the other results).
void resetDesignChoices(Document& document);

/// The choices of the section's data lines. Each section goes to the first row of its member
/// whose Section is still empty, so the Member column must be in place; a member the table
/// does not hold is passed over.
void readDesignChoices(Document& document, const std::vector<std::string>& dataLines);

} // namespace kav::project_file
