/*
 * Finds, for each combination or for the single analysis, the column top whose horizontal
 * displacement is largest against its allowed drift, and words the result. Column tops come from
 * the design members with the column role, and their heights from the nodes' Y. Each set of
 * results is scanned over those tops. Checks that found no top are dropped before returning.
 */
#include "design/drift_check.h"

#include "model/numbers.h"
#include "model/table_operations.h"
#include "model/typed_readers.h"

namespace kav {

namespace {

constexpr double millimetresPerMetre = 1000.0;

struct ColumnTop {
    int node = 0;
    double height = 0.0;
};

std::vector<ColumnTop> columnTops(const Document& document, const DesignMembers& designMembers) {
    std::vector<ColumnTop> tops;
    for (const DesignMember& member : designMembers.members) {
        if (member.role != MemberRole::Column) {
            continue;
        }
        const double first = NodeY(document.nodeTable, member.firstNode);
        const double last = NodeY(document.nodeTable, member.lastNode);
        // The higher end is the top. On equal heights the last node is taken and the height is 0,
        // which largestDrift skips.
        const bool lastIsTop = last >= first;
        tops.push_back({lastIsTop ? member.lastNode : member.firstNode, std::fabs(last - first)});
    }
    return tops;
}

DriftCheck largestDrift(const std::vector<ColumnTop>& tops, const AnalysisResults& results,
                        std::string loads, float limit) {
    DriftCheck check{std::move(loads), 0, 0.0, 0.0, limit};
    // Starting below 0 lets the first usable top win even with no displacement, so a node is set
    // whenever any top has results and a positive height.
    double worst = -1.0;
    for (const ColumnTop& top : tops) {
        const auto found = results.displacements.find(top.node);
        if (found == results.displacements.end() || top.height <= 0.0) {
            continue;
        }
        // Drift over allowed drift: a height of 5 m with limit 200 allows 0.025 m, so 0.0123 m
        // gives 0.492; anything above 1 exceeds.
        const double share = std::fabs(found->second.x) / (top.height / limit);
        if (share > worst) {
            worst = share;
            check.node = top.node;
            check.displacement = found->second.x;
            check.height = top.height;
        }
    }
    return check;
}

std::string fixed(double value, const char* mask) {
    return formatSingleMask(static_cast<float>(value), mask);
}

} // namespace

float driftLimitOf(const Document& document) {
    // A zero, negative or NaN limit falls back to the default.
    return document.checks.driftLimit > 0.0f ? document.checks.driftLimit : defaultDriftLimit;
}

std::vector<DriftCheck> driftChecks(const Document& document, const DesignMembers& designMembers,
                                    const std::vector<LoadCombination>& combinations,
                                    const std::vector<AnalysisResults>& combinationResults,
                                    const AnalysisResults& analysis) {
    std::vector<DriftCheck> checks;
    if (analysedKind(document.structureKind) == StructureKind::Floor) {
        return checks;
    }
    const std::vector<ColumnTop> tops = columnTops(document, designMembers);
    if (tops.empty()) {
        return checks;
    }
    const float limit = driftLimitOf(document);
    if (combinationResults.empty()) {
        checks.push_back(largestDrift(tops, analysis, {}, limit));
    }
    // The loop is bounded by the shorter list, so a combination without results, or results
    // without a combination, are ignored.
    for (std::size_t index = 0; index < combinationResults.size() && index < combinations.size();
         ++index) {
        checks.push_back(
            largestDrift(tops, combinationResults[index], combinations[index].name, limit));
    }
    // Node 0 marks a check where no top had both a displacement and a positive height.
    std::erase_if(checks, [](const DriftCheck& check) { return check.node == 0; });
    return checks;
}

std::string describeDrift(const DriftCheck& check) {
    std::string text = "Drift " +
                       fixed(std::fabs(check.displacement) * millimetresPerMetre, "0.0") +
                       " mm at node " + std::to_string(check.node);
    if (!check.loads.empty()) {
        text += " under \"" + check.loads + "\"";
    }
    return text + ": limit " + fixed(check.allowed() * millimetresPerMetre, "0.0") +
           " mm (height " + fixed(check.height, "0.00") + " m / " + shortestSingle(check.limit) +
           "), " + (check.passes() ? "passes" : "exceeds its limit");
}

} // namespace kav
