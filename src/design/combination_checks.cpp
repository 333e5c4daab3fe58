/*
 * Checks every member against every load combination. For each member it gathers the member's end
 * forces from each combination's results and rates every candidate section under each combination,
 * scaling the ratios by that combination's allowable-stress factor. It then keeps, per candidate,
 * the verdict of the combination with the smallest ratio. The forces and stressFactors vectors are
 * both indexed by combination, so combinationResults must hold one result per combination, in the
 * order of state.combinations.
 */
#include "design/combination_checks.h"

#include "design/complete_member_checks.h"
#include "design/member_checks.h"
#include "model/numbers.h"
#include "model/typed_readers.h"
#include "model/units.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace kav {

namespace {

bool worse(const CandidateVerdict& candidate, const CandidateVerdict& kept) {
    if (!kept.ratio) {
        return false;
    }
    return !candidate.ratio || *candidate.ratio < *kept.ratio;
}

/// The check's verdicts for the forces of one combination, the ratios times its factor.
std::vector<CandidateVerdict> verdictsOf(const MemberEndForces& forces, int combination,
                                         double stressFactor, StructureKind checkedAs,
                                         float effectiveLength,
                                         const std::vector<CandidateProperties>& candidates,
                                         std::int16_t yieldStress,
                                         const CompleteCheckSetting* complete) {
    // A truss takes the axial force P, while any other kind takes the governing moment M.
    const float force = checkedForce(forces, checkedAs);
    std::vector<CandidateVerdict> verdicts =
        checkedAs == StructureKind::Truss
            ? trussVerdicts(force, effectiveLength, candidates, yieldStress)
            : bendingVerdicts(force, candidates, yieldStress);
    if (complete != nullptr) {
        // The complete checks take the length in metres, so the centimetre length is divided back
        // by 100.
        applyCompleteChecks(verdicts, forces, checkedAs,
                            effectiveLength / units::centimetresPerMetre, *complete, yieldStress);
    }
    for (CandidateVerdict& verdict : verdicts) {
        // A slenderness limit is no stress: the factor does not raise it.
        if (verdict.ratio && verdict.criterion != CandidateVerdict::Criterion::Slenderness) {
            // For example, k = 1.33 turns a ratio of 0.9 into 1.197, which passes.
            verdict.ratio = toSingle(stressFactor * static_cast<double>(*verdict.ratio));
        }
        if (verdict.working) {
            // The working is copied into a new shared object, because the one held is const and
            // may be shared with other verdicts.
            MemberWorking working = *verdict.working;
            working.stressFactor = stressFactor;
            working.combination = combination;
            working.ratio = verdict.ratio.value_or(0.0f);
            verdict.working = std::make_shared<const MemberWorking>(working);
        }
    }
    return verdicts;
}

/// The index of the member's lightest passing candidate, else its heaviest.
std::size_t governedCandidate(const std::vector<CandidateVerdict>& verdicts) {
    // The first passing verdict in candidate order is returned; when none passes, the last one is.
    for (std::size_t index = 0; index < verdicts.size(); ++index) {
        if (verdicts[index].passes()) {
            return index;
        }
    }
    // With no verdicts, 0 is returned, and the caller only indexes when verdicts is not empty.
    return verdicts.empty() ? 0 : verdicts.size() - 1;
}

} // namespace

float checkedForce(const MemberEndForces& forces, StructureKind checkedAs) {
    return checkedAs == StructureKind::Truss ? trussAxialForce(forces)
                                             : governingMoment(forces, checkedAs);
}

std::vector<CandidateVerdict> combinedVerdicts(const std::vector<const MemberEndForces*>& forces,
                                               const std::vector<double>& stressFactors,
                                               StructureKind checkedAs, float effectiveLength,
                                               const std::vector<CandidateProperties>& candidates,
                                               std::int16_t yieldStress,
                                               const CompleteCheckSetting* complete) {
    std::vector<CandidateVerdict> merged;
    for (std::size_t combination = 0; combination < forces.size(); ++combination) {
        std::vector<CandidateVerdict> verdicts = verdictsOf(
            *forces[combination], static_cast<int>(combination), stressFactors[combination],
            checkedAs, effectiveLength, candidates, yieldStress, complete);
        for (std::size_t index = 0; index < verdicts.size(); ++index) {
            // The combination index is set here as well as in the working, so that the merged
            // verdict still names its source.
            verdicts[index].combination = static_cast<int>(combination);

            // The merge pairs verdicts by position: candidate k of each later combination meets
            // candidate k of the first combination.
            if (combination == 0) {
                merged.push_back(verdicts[index]);
            } else if (worse(verdicts[index], merged[index])) {
                merged[index] = verdicts[index];
            }
        }
    }
    return merged;
}

void checkMembersForCombinations(const Document& document, DesignState& state) {
    const std::int16_t yieldStress = designYieldStress(document);
    state.completeChecks = completeChecksOf(document, state.designMatrix);
    const StructureKind checkedAs = checkedKind(document);
    std::vector<double> stressFactors;
    for (const LoadCombination& combination : state.combinations) {
        stressFactors.push_back(combination.allowableStressFactor);
    }
    // The checks are cleared before validation, so a throw below leaves no stale checks behind.
    state.checks.clear();
    // If the result count differed from the combination count, the forces and stressFactors would
    // fall out of step.
    if (state.combinationResults.empty() ||
        state.combinationResults.size() != state.combinations.size()) {
        throw std::invalid_argument("the combinations have no results to check");
    }
    // Only members present in the first combination's results are checked.
    for (const MemberEndForces& first : state.combinationResults.front().members) {
        std::vector<const MemberEndForces*> forces;
        for (const AnalysisResults& results : state.combinationResults) {
            const MemberEndForces* found = results.find(first.member);
            if (found == nullptr) {
                throw std::invalid_argument("a combination has no forces of member " +
                                            std::to_string(first.member));
            }
            forces.push_back(found);
        }
        // K = 1, so KL is the member length converted from metres to centimetres.
        const float effectiveLength =
            state.memberLengths.length(first.member) * units::centimetresPerMetre;
        std::vector<CandidateVerdict> verdicts =
            combinedVerdicts(forces, stressFactors, checkedAs, effectiveLength, state.candidates,
                             yieldStress, state.completeChecks ? &*state.completeChecks : nullptr);
        // A member without candidates keeps a governing force of 0.
        float governingForce = 0.0f;
        if (!verdicts.empty()) {
            // The force is re-read from the combination that decided the governed candidate, whose
            // sign may differ from that of the other combinations.
            const int combination = verdicts[governedCandidate(verdicts)].combination;
            governingForce =
                checkedForce(*forces[static_cast<std::size_t>(combination)], checkedAs);
        }
        keepVerdicts(state, first.member, governingForce, std::move(verdicts));
    }
    // Runs only after every member's verdicts have been kept.
    unifyDesignMembers(state);
    state.checked = true;
}

} // namespace kav
