#pragma once
// The search for the lightest roof truss: every variant of a search space designed on a copy
// of one project, on as many threads as asked, and those whose every member passes ranked by
// their steel weight. Each variant is designed alone, in memory, so the ranking is the same on
// any number of threads.

#include "model/document.h"
#include "optimise/truss_variants.h"
#include "optimise/variant_design.h"

#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace kav {

/// How far a search has come; given after every variant.
struct SearchProgress {
    int done = 0;
    int total = 0;
    std::optional<double> bestKg; ///< the lightest passing total so far
};

/// A passing variant and its design.
struct RankedVariant {
    int index = 0; ///< its place in the list of variants searched
    TrussVariant variant;
    VariantDesign design;
};

struct SearchOutcome {
    /// The passing variants, lightest first; equal totals in the order they were listed.
    std::vector<RankedVariant> ranking;
    int designed = 0; ///< variants designed before the search ended
    int refused = 0;  ///< of them, variants the generator or the road refused
    bool cancelled = false;
};

struct SearchRun {
    int jobs = 1; ///< threads; below 1 counts as 1
    /// Called after each variant, from the thread that designed it, one call at a time.
    std::function<void(const SearchProgress&)> progress;
    /// Checked before each variant: once true, no variant starts.
    const std::atomic<bool>* cancel = nullptr;
};

/// Designs every variant (designVariant) and ranks the passing ones.
SearchOutcome searchTrusses(const Document& project, std::span<const TrussVariant> variants,
                            float baySpacing, const SearchRun& run);

} // namespace kav
