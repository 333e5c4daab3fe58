#pragma once
// What "4. Run" checks in the load cases of a project that has them, beside the checks of the
// model and its current case.

#include "model/document.h"

#include <string>

namespace kav {

/// Why the project's cases cannot be designed, for the user; "" when they can or when there
/// are none. Checked in this order: the combinations (checkCombinations, the first fault), a
/// load cell of another case that is not one number, a case that loads nothing.
std::string loadCasesRefusal(const Document& document);

} // namespace kav
