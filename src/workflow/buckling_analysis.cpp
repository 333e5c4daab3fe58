#include "workflow/buckling_analysis.h"

#include "fea/deck_writer.h"
#include "fea/engine/plane_buckling.h"
#include "fea/member_section_input.h"
#include "model/typed_readers.h"
#include "workflow/chosen_section_analysis.h"

namespace kav {

namespace {

BucklingCheck bucklingOf(const fea::AnalysisInput& input, const AnalysisResults& results,
                         std::string loads) {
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
    if (analysedKind(document.structureKind) == StructureKind::Floor) {
        return checks;
    }
    fea::AnalysisInput input = analysisInput(document);
    if (!fea::loadsTyped(input)) {
        return checks;
    }
    applyMemberStiffness(document, chosenSectionStiffness(document, state.designMatrix), input);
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
        if (check.found() && (lowest == nullptr || check.loadFactor < lowest->loadFactor)) {
            lowest = &check;
        }
    }
    return lowest;
}

} // namespace kav
