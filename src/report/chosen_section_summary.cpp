/*
 * Turns the design state's analysis with the chosen sections into report lines. It gives nothing
 * when there is no such analysis, and only the failure text when that analysis failed. Otherwise
 * it gives one line on rounds and settling, then the deflection, drift and buckling lines in the
 * analysis's own order.
 */
#include "report/chosen_section_summary.h"

namespace kav {

std::vector<std::string> chosenSectionSummary(const DesignState& state) {
    std::vector<std::string> lines;
    if (!state.chosenSectionAnalysis) {
        return lines;
    }
    const ChosenSectionAnalysis& analysis = *state.chosenSectionAnalysis;
    if (!analysis.failure.empty()) {
        lines.push_back(analysis.failure);
        return lines;
    }
    std::string rounds = "Analysed with the chosen sections and their own weight";
    if (!analysis.weightCase.empty()) {
        rounds += " (in load case \"" + analysis.weightCase + "\")";
    }
    // "round" is singular only for exactly 1. With 3 rounds and settled false the line ends "3
    // rounds; the sections still changed, so each member keeps the heavier of its last two."
    rounds += ": " + std::to_string(analysis.rounds) +
              (analysis.rounds == 1 ? " round" : " rounds") +
              (analysis.settled ? ", the last changed no section."
                                : "; the sections still changed, so each member keeps the "
                                  "heavier of its last two.");
    lines.push_back(std::move(rounds));
    for (const DeflectionCheck& deflection : analysis.deflections) {
        lines.push_back(describeDeflection(deflection));
    }
    for (const DriftCheck& drift : analysis.drifts) {
        lines.push_back(describeDrift(drift));
    }
    for (const BucklingCheck& buckling : analysis.buckling) {
        if (buckling.compressed) { // a frame without compression has nothing to buckle
            lines.push_back(describeBuckling(buckling));
        }
    }
    return lines;
}

} // namespace kav
