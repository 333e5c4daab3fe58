/*
 * Builds the frame's in-plane buckling checks from the analysis with the chosen sections, and
 * works back from the lowest buckling load to each compressed member's effective-length factor.
 * bucklingChecks builds the analysis input once and gives it the chosen sections' stiffness. It
 * then hands each combination's member axial forces to planeBuckling through bucklingOf, or the
 * single analysis's forces when no combination was analysed. lowestBuckling picks the check with
 * the smallest load factor, and bucklingLengths finds that check's forces again by its load name.
 * Combinations and their results are paired by index, as far as the shorter list goes.
 */
#include "workflow/buckling_analysis.h"

#include "design/capacity_ratios.h"
#include "design/section_properties.h"
#include "fea/deck_writer.h"
#include "fea/engine/plane_buckling.h"
#include "fea/member_section_input.h"
#include "model/numbers.h"
#include "model/typed_readers.h"
#include "model/units.h"
#include "report/calculation_sheet.h"
#include "workflow/chosen_section_analysis.h"

#include <cmath>

namespace kav {

namespace {

BucklingCheck bucklingOf(const fea::AnalysisInput& input, const AnalysisResults& results,
                         std::string loads) {
    // The vector gets one entry per element, in the order of input.elements, so its positions line
    // up with the input. Each entry is the element's first-end axial force, and 0 when the results
    // lack the element.
    std::vector<double> compression;
    compression.reserve(input.elements.size());
    for (const fea::AnalysisInput::Element& element : input.elements) {
        const MemberEndForces* forces = results.find(element.number);
        compression.push_back(forces != nullptr ? forces->first.axial : 0.0);
    }
    const fea::PlaneBuckling buckling = fea::planeBuckling(input, compression);
    BucklingCheck check;
    check.loads = std::move(loads);
    check.failure = buckling.failure;
    check.compressed = buckling.compressed;
    check.loadFactor = buckling.loadFactor;
    check.mode = buckling.mode;
    return check;
}

} // namespace

std::vector<BucklingCheck> bucklingChecks(const Document& document, const DesignState& state) {
    std::vector<BucklingCheck> checks;
    // An empty list here, and when the loads are not typed, leaves lowestBuckling nothing to pick,
    // so it returns nullptr.
    if (analysedKind(document.structureKind) == StructureKind::Floor) {
        return checks;
    }
    fea::AnalysisInput input = analysisInput(document);
    if (!fea::loadsTyped(input)) {
        return checks;
    }
    // The stiffness comes from the design matrix too, so an "O/S" row is analysed with a candidate
    // section rather than dropped.
    applyMemberStiffness(document, chosenSectionStiffness(document, state.designMatrix), input);
    // Without combination results one check is made from the document's analysis, with an empty
    // loads name.
    if (state.combinationResults.empty()) {
        checks.push_back(bucklingOf(input, document.analysis, {}));
    }
    for (std::size_t index = 0;
         index < state.combinationResults.size() && index < state.combinations.size(); ++index) {
        checks.push_back(
            bucklingOf(input, state.combinationResults[index], state.combinations[index].name));
    }
    return checks;
}

const BucklingCheck* lowestBuckling(const std::vector<BucklingCheck>& checks) {
    const BucklingCheck* lowest = nullptr;
    for (const BucklingCheck& check : checks) {
        // The strict comparison keeps the first of several equal load factors, and checks that
        // found none are skipped.
        if (check.found() && (lowest == nullptr || check.loadFactor < lowest->loadFactor)) {
            lowest = &check;
        }
    }
    return lowest;
}

std::vector<BucklingLength> bucklingLengths(const Document& document, const DesignState& state,
                                            const BucklingCheck& check) {
    std::vector<BucklingLength> lengths;
    if (!state.completeChecks || !state.completeChecks->designMembers) {
        return lengths;
    }
    const AnalysisResults* results = &document.analysis;
    // A later combination of the same name replaces an earlier match. When nothing matches, as for
    // the single-analysis check, the document's analysis is used.
    for (std::size_t index = 0;
         index < state.combinations.size() && index < state.combinationResults.size(); ++index) {
        if (state.combinations[index].name == check.loads) {
            results = &state.combinationResults[index];
        }
    }
    for (const MemberCheck& member : state.checks) {
        const MemberEndForces* forces = results->find(member.member);
        const std::string section = chosenSectionOf(document.memberSectionTable, member.member);
        const std::optional<SectionProperties> properties = findSectionProperties(section);
        const DesignMember* designMember =
            state.completeChecks->designMembers->holding(member.member);
        // Only a positive first-end axial force counts, the same value bucklingOf passed on.
        // Writing the tests as !(x > 0) also rejects NaN.
        if (forces == nullptr || !(forces->first.axial > 0.0) || !properties ||
            designMember == nullptr || !(designMember->lengths.lx > 0.0f)) {
            continue;
        }
        const double length = designMember->lengths.lx * units::centimetresPerMetre;
        const double stiffness = elasticModulus * properties->inertiaX; // kg cm^2
        // lambda P: for example, a load factor of 2 and P = 10000 kg give 20000 kg. If E I /
        // (lambda P) = 90000 cm^2, its root is 300 cm, and with L = 300 cm, K = pi * 300 / 300,
        // about 3.14.
        const double critical = check.loadFactor * forces->first.axial;
        lengths.push_back({member.member, section,
                           toSingle(designPi / length * std::sqrt(stiffness / critical)),
                           designMember->lengths.kx});
    }
    return lengths;
}

} // namespace kav
