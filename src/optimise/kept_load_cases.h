#pragma once
// A search variant generated into a project of load cases: the variant's model has nodes of
// its own, so the cases' loads cannot follow it. The dead and live cases are generated anew
// from the truss window's roof loads under the project's names; every other case (wind from
// the left, ...) stays by its name without loads, so that the combinations stay whole and the
// tool that made it can fill it again.

#include "generators/advisor.h"
#include "model/load_cases.h"

#include <string>
#include <vector>

namespace kav {

/// The live case generated anew: "Lr" when the project has a case "Lr" and none "L", else "L".
std::string rebuiltLiveCase(const LoadCases& cases);

/// The project's cases that are not generated anew ("D" and rebuiltLiveCase are), in order.
std::vector<std::string> casesNotRebuilt(const LoadCases& cases);

/// acceptTruss for a project of cases: the truss with the cases "D" and rebuiltLiveCase, then
/// casesNotRebuilt added empty and all of them in the project's order (a generated case the
/// project lacked comes last), the combinations as they were and the first case shown. A
/// project without cases takes the truss with one set of loads, as acceptTruss gives it.
/// Refused with nothing changed when the generator refuses.
GeneratorCheck generateKeepingCases(Document& document, AdvisorTrussType type,
                                    const GeneratorFields& fields, float baySpacing);

} // namespace kav
