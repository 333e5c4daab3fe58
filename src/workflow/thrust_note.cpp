#include "workflow/thrust_note.h"

#include "fea/deck_writer.h"
#include "model/numbers.h"
#include "model/typed_readers.h"
#include "workflow/support_reactions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace kav {

namespace {

/// The two supports of a truss without columns, left-to-right as the table holds them.
std::optional<std::array<int, 2>> archSupports(const Document& document,
                                               const AnalysisResults& analysis) {
    if (analysedKind(document.structureKind) != StructureKind::Truss) {
        return std::nullopt;
    }
    std::vector<int> nodes;
    for (const auto& [node, held] : heldTranslations(document.supportTable)) {
        if (node > 0 && (held[0] || held[1])) {
            if (!held[0]) {
                return std::nullopt; // a roller already lets the truss spread
            }
            nodes.push_back(node);
        }
    }
    if (nodes.size() != 2) {
        return std::nullopt;
    }
    std::sort(nodes.begin(), nodes.end());
    for (const int node : nodes) {
        const auto meeting =
            std::count_if(analysis.members.begin(), analysis.members.end(),
                          [node](const MemberEndForces& forces) {
                              return forces.firstNode == node || forces.secondNode == node;
                          });
        if (meeting < 2) {
            return std::nullopt;
        }
    }
    return std::array<int, 2>{nodes[0], nodes[1]};
}

struct Thrust {
    double horizontal = 0.0; ///< H, kg
    double vertical = 0.0;   ///< |R1y| + |R2y|, kg
};

std::optional<Thrust> thrustOf(const Document& document, const AnalysisResults& analysis,
                               std::array<int, 2> supports, std::span<const CaseFactor> factors) {
    std::array<std::array<double, 3>, 2> reactions{};
    for (std::size_t end = 0; end < 2; ++end) {
        const int node = supports[end];
        const auto reaction =
            supportReaction(document, analysis, node, pointLoadAtNode(document, factors, node));
        if (!reaction) {
            return std::nullopt;
        }
        reactions[end] = *reaction;
    }
    return Thrust{std::abs(reactions[0][0] - reactions[1][0]) / 2.0,
                  std::abs(reactions[0][1]) + std::abs(reactions[1][1])};
}

} // namespace

std::optional<std::string> thrustNote(const Document& document, const DesignState& state) {
    // A project of one set of loads is checked for its analysis, one of cases for its
    // combinations.
    const bool combined = !state.combinations.empty();
    if (!state.analysed || (combined && state.combinationResults.empty())) {
        return std::nullopt;
    }
    const AnalysisResults& first = combined ? state.combinationResults.front() : document.analysis;
    const std::optional<std::array<int, 2>> supports = archSupports(document, first);
    if (!supports) {
        return std::nullopt;
    }
    std::optional<Thrust> governing;
    std::string governingName;
    if (combined) {
        const std::size_t count =
            std::min(state.combinations.size(), state.combinationResults.size());
        for (std::size_t k = 0; k < count; ++k) {
            const LoadCombination& combination = state.combinations[k];
            const std::optional<Thrust> thrust =
                thrustOf(document, state.combinationResults[k], *supports, combination.factors);
            if (thrust && (!governing || thrust->horizontal > governing->horizontal)) {
                governing = thrust;
                governingName = combination.name;
            }
        }
    } else {
        governing = thrustOf(document, document.analysis, *supports, {});
    }
    if (!governing || !(governing->horizontal > 1.0) ||
        !(governing->horizontal > 0.001 * governing->vertical)) {
        return std::nullopt;
    }
    std::string note = "the supports at nodes " + std::to_string((*supports)[0]) + " and " +
                       std::to_string((*supports)[1]) + " both hold X and carry a thrust of " +
                       formatMask(governing->horizontal, "0") + " kg";
    if (combined) {
        note += " (combination \"" + governingName + "\")";
    }
    return note + "; a pin and a roller (--bearings pin-roller) would release it";
}

} // namespace kav
