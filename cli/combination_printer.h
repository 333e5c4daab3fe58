#pragma once
// The combinations of a project as `kav cases` and `kav combinations` print them.

#include "model/load_cases.h"

#include <iosfwd>
#include <vector>

namespace kav::cli {

/// A caption line, then per combination its name, its factors ("1 D + 0.6 W left") and its
/// allowable stress factor, tab-separated.
void printCombinations(std::ostream& out, const std::vector<LoadCombination>& combinations);

} // namespace kav::cli
