#pragma once
// The choices of the "KAV Steel Section" window: the series whose names the list offers, the
// steel grade of the design, and the chosen-section table that the design takes its candidates
// from. The window only forwards its events here and shows the result.

#include "design/section_series.h"
#include "model/document.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

/// The series of the window's choices; none before the window has chosen one.
std::optional<SectionSeries> chosenSeries(const SectionWindowChoices& choices);

/// The names the list offers for a series, in record order: sub-series sizes (names ending with
/// "*") only when they are included. A name that occurs twice in the series is listed twice.
std::vector<std::string> listedSectionNames(SectionSeries series, bool includingSubSeries);

/// The caption above the list: "KAV Section", or "Section" for ANGLES.
std::string_view listCaption(SectionSeries series);

/// The window is shown: H-SECTION when no series is chosen yet, "SS400 / SM400" when the
/// document holds no known grade, and a table without its caption row gets its layout back.
void prepareSectionWindow(Document& document);

/// Makes the grade of that caption the grade of the design; false (and no change) for a
/// caption that is not a grade.
bool chooseSteelGrade(Document& document, std::string_view caption);

/// The complete checks ticked or cleared: a design of the other checks is no design of these.
void chooseCompleteChecks(Document& document, bool complete);

/// Cm typed beside the complete checks: "" when taken, else why not (Cm stays as it was).
std::string chooseMomentFactor(Document& document, std::string_view text);

/// The deflection limit typed (span / limit): "" when taken, else why not; an empty text takes
/// the default of the model's kind.
std::string chooseDeflectionLimit(Document& document, std::string_view text);

/// The drift limit typed (height / limit): "" when taken, else why not; an empty text takes
/// the default, 200.
std::string chooseDriftLimit(Document& document, std::string_view text);

/// A click on a series option (1 "H-SECTION" to 5 "CUT BEAM") or on "Including Sub Series".
void chooseSeries(Document& document, int series, bool includingSubSeries);

/// ">" or a double click on the list: the first record of the selected name in the chosen
/// series fills the last row, a new one unless the last row is still empty. Without a
/// selection nothing changes.
void addSelectedSection(Document& document, std::optional<std::string_view> selectedName);

/// ">>": one new row for each record the list offers, after the rows already there.
void addAllListedSections(Document& document);

/// "<": removes the grid's current row, the later rows moving up one. The caption row is never
/// removed: a current cell there stands for the first data row.
void removeCurrentSection(Document& document);

/// "<<": empties the table down to its caption row.
void removeAllSections(Document& document);

} // namespace kav
