#pragma once
// What a truss search designs its variants with, and what applying the chosen variant keeps
// of the project: the one choice shared by the search window and `kav optimise`, so that a
// ranking of one can be made again with the other.

#include "model/document.h"
#include "optimise/truss_variants.h"

#include <optional>
#include <string>

namespace kav {

struct SearchSetup {
    /// The project's candidate sections (the advisor's 57 when it has none) and its load
    /// cases and combinations (generateKeepingCases); otherwise the advisor's 57 and the
    /// roof's dead and live loads as one set of loads.
    bool keepProject = false;
    std::string grade;                  ///< "" for the project's
    std::optional<bool> grouping;       ///< the project's "Grouping" when not given
    std::optional<bool> completeChecks; ///< the project's checks when not given
};

/// True when applying a variant with the advisor's setup would lose something of the
/// project: candidate sections other than the advisor's 57, or load cases. The search window
/// searches with keepProject then, and "Apply" asks.
bool projectSetupAtStake(const Document& project);

/// A copy of the project set up as asked: the project that "Apply" generates the variant in.
Document setUpProject(const Document& project, const SearchSetup& setup);

/// The project a search designs its variants in: setUpProject without the cases that are not
/// rebuilt (casesNotRebuilt) and the combinations that take them, as a case without loads
/// stops a design.
Document searchProject(const Document& project, const SearchSetup& setup);

/// What "Apply" of a search does with the chosen variant: the advisor's type becomes the
/// variant's and the variant is generated keeping the project's setup (its candidates, or the
/// advisor's 57 when it has none, and its cases by generateKeepingCases), or replacing it (the
/// advisor's 57 and one set of loads). Grade and checks stay. Nothing changes when refused.
GeneratorCheck acceptVariant(Document& document, const TrussVariant& variant, float baySpacing,
                             bool keepProject);

/// One line naming what a search of the project so set up designs with: its candidates,
/// grade, checks, loads (the combinations searched and the cases left out) and "Grouping".
std::string describeSearch(const Document& project, const SearchSetup& setup);

} // namespace kav
