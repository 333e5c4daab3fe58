#pragma once
// The roof trusses a search for the lightest one tries: for the advisor's five values, every
// truss type asked for, every depth of a range and every middle panel count whose panels are
// of a workable length, each written as the truss window fields the advisor would fill.

#include "generators/advisor.h"

#include <optional>
#include <string>
#include <vector>

namespace kav {

/// Depths from, from + step, ... up to to (m).
struct DepthRange {
    float from = 0.0f;
    float to = 0.0f;
    float step = 0.05f;
};

/// What a search tries.
struct TrussSearchSpace {
    AdvisorValues values;
    std::vector<AdvisorTrussType> types{AdvisorTrussType::LatticeTruss, AdvisorTrussType::HoweRoof,
                                        AdvisorTrussType::ArchTruss};
    /// The span's depths when not given: defaultDepths(L2).
    std::optional<DepthRange> depths;
    float shortestPanel = 0.6f; ///< m
    float longestPanel = 2.5f;  ///< m
};

/// One truss of a search: its type and the fields of its truss window.
struct TrussVariant {
    AdvisorTrussType type = AdvisorTrussType::LatticeTruss;
    GeneratorFields fields;

    float depth() const;
    int panels(int part) const; ///< No.Web1 (part 1) to No.Web3 (part 3)
    float rise() const;         ///< "Slope"
};

/// from = span / 25, to = span / 8, step 0.05 m.
DepthRange defaultDepths(float span);

/// Why the search cannot start ("" when it can): a value the advisor refuses, a value beyond
/// what a roof truss spans (the span above 100 m, a cantilever above 20 m, the column above
/// 30 m, the bay above 20 m), a depth range that is empty, steps by 0 or reaches beyond the
/// span, a panel range that gives no middle panel count, no type, or more than 20,000
/// variants (a few minutes' search on two cores).
std::string searchSpaceRefusal(const TrussSearchSpace& space);

/// Every variant, type by type in the order given, depths ascending, then middle panel counts
/// N2 ascending (even ones only for the Howe roof and the arch). The fields are the advisor's
/// proposal for the type with Depth, No.Web1 to No.Web3 changed:
/// depth(k) = from + k x step while depth <= to + step / 1000, written with "0.00";
/// N2 from ceil(L2 / longest) to floor(L2 / shortest); Ni = max(1, round(Li x N2 / L2)) for a
/// cantilever Li above 0, else 0.
std::vector<TrussVariant> trussVariants(const TrussSearchSpace& space);

/// Reads the five texts as the advisor does and fills the space's values; the refusal of
/// readAdvisorValues ("" when they pass).
std::string readSearchValues(const AdvisorFields& fields, TrussSearchSpace& space);

} // namespace kav
