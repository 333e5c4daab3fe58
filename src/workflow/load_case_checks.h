#pragma once
// What "4. Run" checks in the load cases of a project that has them, beside the checks of the
// model and its current case.

#include "model/document.h"

#include <string>
#include <vector>

namespace kav {

/// Why the project's cases cannot be designed, for the user; "" when they can or when there
/// are none. Checked in this order: a case without a name or with the name of an earlier one
/// (a project file can hold either), the combinations (checkCombinations, the first fault), a
/// load cell of another case that is not one number or a load row of it that names a node or
/// member the model does not have (findLoadFault), a case that loads nothing, another case
/// whose loads move a free motion of the structure (findStructureFault).
std::string loadCasesRefusal(const Document& document);

/// One warning for each combination the design is checked for that loads nothing: every
/// factor below 1e-6 in size, or on a case that carries no load. Its members would be designed
/// for no force.
std::vector<std::string> unloadedCombinationWarnings(const Document& document);

} // namespace kav
