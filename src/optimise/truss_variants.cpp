/*
 * Enumerates the truss variants a search tries, and checks beforehand whether the search space can
 * be searched at all. searchSpaceRefusal and trussVariants walk the same depths (depthsOf) and the
 * same middle panel counts (middlePanelRange, with even counts only for two types). The count the
 * refusal checks is therefore the number of variants produced. Each variant starts from the
 * advisor's proposal for its type, with the panel count and depth texts overwritten.
 */
#include "optimise/truss_variants.h"

#include "model/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace kav {

namespace {

// Caps both the variant count and the loop in depthsOf, which stops after 20,001 depths however
// fine the step is.
constexpr long long mostVariants = 20000;
// The generators write Depth to the centimetre: a finer depth or step repeats variants.
constexpr float leastDepth = 0.01f;

struct Limit {
    // The advisor value this limit bounds; the order of limits is also the order in which their
    // texts are written into the advisor's fields below.
    float AdvisorValues::*value;
    std::string_view caption;
    float largest; ///< m
};

constexpr std::array<Limit, 5> limits{{
    {&AdvisorValues::l1, "Left Cantilever (L1)", 20.0f},
    {&AdvisorValues::l2, "Middle Length (L2)", 100.0f},
    {&AdvisorValues::l3, "Right cantilever (L3)", 20.0f},
    {&AdvisorValues::h1, "Column Height (H1)", 30.0f},
    {&AdvisorValues::s, "Bay Spacing (S)", 20.0f},
}};

bool evenMiddlePanels(AdvisorTrussType type) {
    return type == AdvisorTrussType::HoweRoof || type == AdvisorTrussType::ArchTruss;
}

std::vector<float> depthsOf(const DepthRange& range) {
    std::vector<float> depths;
    // A thousandth of a step absorbs rounding so the end depth is kept: 0.48 to 1.5 by 0.05 gives
    // 21 depths, from 0.48 to 1.48.
    const double tolerance = range.step / 1000.0;
    for (long long k = 0;; ++k) {
        const double depth = range.from + static_cast<double>(k) * range.step;
        if (depth > range.to + tolerance || k > mostVariants) {
            break;
        }
        // Each depth is rounded to the centimetre through its "0.00" text, as the generators write
        // it.
        depths.push_back(singleValue(formatMask(depth, "0.00")));
    }
    return depths;
}

/// N2 from ceil(L2 / longest) to floor(L2 / shortest), at least 1.
std::pair<int, int> middlePanelRange(const TrussSearchSpace& space) {
    const double span = space.values.l2;
    // The 1e-9 keeps exact quotients from crossing an integer: L2 of 12 m with panels of 0.6 to
    // 2.5 m gives N2 from ceil(4.8) = 5 to floor(20) = 20.
    const int fewest = std::max(1, static_cast<int>(std::ceil(span / space.longestPanel - 1e-9)));
    const int most = static_cast<int>(std::floor(span / space.shortestPanel + 1e-9));
    return {fewest, most};
}

int middleCountsOf(AdvisorTrussType type, std::pair<int, int> range) {
    int count = 0;
    for (int n2 = range.first; n2 <= range.second; ++n2) {
        // Over 5 to 20 this counts 16 for a lattice truss and 8 for the two even-only types.
        count += !evenMiddlePanels(type) || n2 % 2 == 0;
    }
    return count;
}

/// Ni = max(1, round(Li x N2 / L2)) for Li above 0, else 0: panels as long as the middle's.
int cantileverPanels(float length, float span, int n2) {
    // The negated test also returns 0 for NaN.
    if (!(length > 0.0f)) {
        return 0;
    }
    // E.g. L1 of 1.5 m over L2 of 12 m: N2 10 gives 1.25, so 1 panel; N2 20 gives 2.5, which
    // lround takes to 3.
    return std::max(1, static_cast<int>(std::lround(double(length) * n2 / span)));
}

} // namespace

float TrussVariant::depth() const {
    return singleValue(fields.text(8));
}

int TrussVariant::panels(int part) const {
    // Part 1 reads field 4, the No.Web1 text, through part 3 at field 6.
    return static_cast<int>(textValue(fields.text(3 + part)));
}

float TrussVariant::rise() const {
    return singleValue(fields.text(7));
}

DepthRange defaultDepths(float span) {
    // E.g. a 12 m span gives depths from 0.48 to 1.5 m.
    return {span / 25.0f, span / 8.0f, 0.05f};
}

std::string readSearchValues(const AdvisorFields& fields, TrussSearchSpace& space) {
    return readAdvisorValues(fields, space.values).message();
}

std::string searchSpaceRefusal(const TrussSearchSpace& space) {
    AdvisorFields fields;
    // The values go back through their texts so that the advisor's own reading refuses them with
    // its own messages.
    for (std::size_t index = 0; index < limits.size(); ++index) {
        fields.texts[index] = shortestSingle(space.values.*limits[index].value);
    }
    AdvisorValues read;
    if (const GeneratorCheck check = readAdvisorValues(fields, read); !check) {
        return check.message();
    }
    for (const Limit& limit : limits) {
        if (space.values.*limit.value > limit.largest) {
            return std::string(limit.caption) + ": " + shortestSingle(space.values.*limit.value) +
                   " m is beyond a roof truss (at most " + shortestSingle(limit.largest) + " m)";
        }
    }
    if (space.types.empty()) {
        return "no truss type to search";
    }
    const DepthRange range = space.depths.value_or(defaultDepths(space.values.l2));
    // Only the default range gets this message: its from is span / 25, so spans under 0.25 m fall
    // below 0.01 m.
    if (!space.depths && !(range.from >= leastDepth)) {
        return "Middle Length (L2): " + shortestSingle(space.values.l2) +
               " m is too short a span to search (its depths, span / 25 to span / 8, would be "
               "below " +
               shortestSingle(leastDepth) + " m)";
    }
    // The negated tests refuse NaN values as well as values in the wrong order.
    if (!(range.step > 0.0f) || !(range.from > 0.0f) || !(range.to >= range.from)) {
        return "depths: FROM must be above 0, TO not below FROM and STEP above 0";
    }
    if (range.from < leastDepth || range.step < leastDepth) {
        return "depths: FROM and STEP must be at least " + shortestSingle(leastDepth) +
               " m, the precision of the generators' Depth";
    }
    if (range.to > space.values.l2) {
        return "depths: " + shortestSingle(range.to) + " m reaches beyond the span of " +
               shortestSingle(space.values.l2) + " m";
    }
    const std::pair<int, int> middle = middlePanelRange(space);
    long long variants = 0;
    // Counted exactly as trussVariants builds them: for each type, the depths times the middle
    // counts that type allows.
    const long long depths = static_cast<long long>(depthsOf(range).size());
    for (AdvisorTrussType type : space.types) {
        variants += depths * middleCountsOf(type, middle);
    }
    if (variants == 0) {
        return "no middle panel count gives panels of " + shortestSingle(space.shortestPanel) +
               " to " + shortestSingle(space.longestPanel) + " m over the span";
    }
    if (variants > mostVariants) {
        return std::to_string(variants) + " variants are too many (at most " +
               std::to_string(mostVariants) + "): the depths " + shortestSingle(range.from) +
               " to " + shortestSingle(range.to) + " m in steps of " + shortestSingle(range.step) +
               " m are " + std::to_string(depths) + "; narrow them or take a longer step";
    }
    return {};
}

std::vector<TrussVariant> trussVariants(const TrussSearchSpace& space) {
    const AdvisorValues& values = space.values;
    const std::vector<float> depths = depthsOf(space.depths.value_or(defaultDepths(values.l2)));
    const std::pair<int, int> middle = middlePanelRange(space);
    std::vector<TrussVariant> variants;
    for (AdvisorTrussType type : space.types) {
        const GeneratorFields proposal = proposeTruss(values, type);
        for (float depth : depths) {
            for (int n2 = middle.first; n2 <= middle.second; ++n2) {
                if (evenMiddlePanels(type) && n2 % 2 != 0) {
                    continue;
                }
                TrussVariant variant{type, proposal};
                // Fields 4 to 6 hold No.Web1 to No.Web3 and field 8 holds the Depth; the rest stay
                // as the advisor proposed.
                variant.fields.text(4) = std::to_string(cantileverPanels(values.l1, values.l2, n2));
                variant.fields.text(5) = std::to_string(n2);
                variant.fields.text(6) = std::to_string(cantileverPanels(values.l3, values.l2, n2));
                variant.fields.text(8) = formatSingleMask(depth, "0.00");
                variants.push_back(std::move(variant));
            }
        }
    }
    return variants;
}

} // namespace kav
