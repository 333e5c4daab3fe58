#include "design/member_checks.h"

#include "design/capacity_ratios.h"
#include "design/complete_member_checks.h"
#include "design/steel_grade.h"
#include "model/numbers.h"
#include "model/typed_readers.h"
#include "model/units.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace kav {

namespace {

/// A property a check divides by or multiplies with must be a positive, finite number;
/// a candidate whose text gives anything else cannot be shown adequate and fails.
bool usable(float property) {
    return property > 0.0f && std::isfinite(property);
}

void checkBending(const AnalysisResults& results, StructureKind checkedAs, std::int16_t yieldStress,
                  DesignState& state) {
    state.checks.clear();
    for (const MemberEndForces& forces : results.members) {
        const float moment = governingMoment(forces, checkedAs);
        std::vector<CandidateVerdict> verdicts =
            bendingVerdicts(moment, state.candidates, yieldStress);
        if (state.completeChecks) {
            applyCompleteChecks(verdicts, forces, checkedAs,
                                state.memberLengths.length(forces.member), *state.completeChecks,
                                yieldStress);
        }
        keepVerdicts(state, forces.member, moment, std::move(verdicts));
    }
    unifyDesignMembers(state);
    state.checked = true;
}

} // namespace

void keepVerdicts(DesignState& state, int member, float governingForce,
                  std::vector<CandidateVerdict> verdicts) {
    if (DesignMatrix::holdsMember(member)) {
        // A member number no member of the model has gets no cell to mark.
        for (std::size_t index = 0; index < verdicts.size(); ++index) {
            if (!verdicts[index].passes()) {
                state.designMatrix.markFailed(member, static_cast<int>(index) + 1);
            }
        }
    }
    state.checks.push_back({member, governingForce, std::move(verdicts)});
}

/*
 * Truss members, axial force P (kg) at the member's first end, candidates lightest first:
 *   P > 0   compression: CompressionRatio(P, Ag, 100 L, r,min), L the member length in m
 *   P <= 0  tension:     TensionRatio(P, Ag), after which P = tensionForce(P)
 * Ag cm^2, r,min cm; single precision. A ratio below 1 fails the candidate.
 */
void CheckTrussMembers(const AnalysisResults& results, std::int16_t yieldStress,
                       DesignState& state) {
    state.checks.clear();
    for (const MemberEndForces& forces : results.members) {
        const float force = trussAxialForce(forces);
        const float length = state.memberLengths.length(forces.member);
        const float effectiveLength = length * units::centimetresPerMetre;
        std::vector<CandidateVerdict> verdicts =
            trussVerdicts(force, effectiveLength, state.candidates, yieldStress);
        if (state.completeChecks) {
            applyCompleteChecks(verdicts, forces, StructureKind::Truss, length,
                                *state.completeChecks, yieldStress);
        }
        keepVerdicts(state, forces.member, force, std::move(verdicts));
    }
    unifyDesignMembers(state);
    state.checked = true;
}

float trussAxialForce(const MemberEndForces& forces) {
    return toSingle(forces.first.axial);
}

std::vector<CandidateVerdict> trussVerdicts(float axialForce, float effectiveLength,
                                            const std::vector<CandidateProperties>& candidates,
                                            std::int16_t yieldStress) {
    using Criterion = CandidateVerdict::Criterion;
    std::vector<CandidateVerdict> verdicts;
    verdicts.reserve(candidates.size());
    float force = axialForce;
    for (const CandidateProperties& candidate : candidates) {
        CandidateVerdict verdict;
        if (force <= 0.0f) {
            // A zero force becomes 0.01 kg for this member's later candidates too, which then
            // take the compression branch.
            const float tension = force;
            force = tensionForce(force);
            verdict.criterion = Criterion::Tension;
            verdict.demand = force;
            if (usable(candidate.area)) {
                verdict.ratio = TensionRatio(tension, candidate.area, yieldStress);
            }
        } else {
            verdict.criterion = Criterion::Compression;
            verdict.demand = force;
            if (usable(candidate.area) && usable(candidate.minimumRadius)) {
                verdict.ratio = CompressionRatio(force, candidate.area, effectiveLength,
                                                 candidate.minimumRadius, yieldStress);
            }
        }
        verdicts.push_back(verdict);
    }
    return verdicts;
}

std::optional<float> trussCapacityRatio(float force, float effectiveLength,
                                        const CandidateProperties& candidate,
                                        std::int16_t yieldStress) {
    return trussVerdicts(force, effectiveLength, {candidate}, yieldStress).front().ratio;
}

std::vector<CandidateVerdict> bendingVerdicts(float moment,
                                              const std::vector<CandidateProperties>& candidates,
                                              std::int16_t yieldStress) {
    std::vector<CandidateVerdict> verdicts;
    verdicts.reserve(candidates.size());
    for (const CandidateProperties& candidate : candidates) {
        CandidateVerdict verdict;
        verdict.criterion = CandidateVerdict::Criterion::Bending;
        verdict.demand = moment;
        if (usable(candidate.sectionModulus)) {
            verdict.ratio = BendingRatio(moment, candidate.sectionModulus, yieldStress);
        }
        verdicts.push_back(verdict);
    }
    return verdicts;
}

/*
 * Floor members: M = max |Moment-Y| (kg-m) of the member's three rows,
 *   BendingRatio(M, Sx), Sx cm^3; single precision.
 */
void CheckFloorMembers(const AnalysisResults& results, std::int16_t yieldStress,
                       DesignState& state) {
    checkBending(results, StructureKind::Floor, yieldStress, state);
}

/*
 * Frame members: M = max |Moment-Z| (kg-m) of the member's three rows,
 *   BendingRatio(M, Sx), Sx cm^3; single precision. Axial force is not checked.
 */
void CheckFrameMembers(const AnalysisResults& results, std::int16_t yieldStress,
                       DesignState& state) {
    checkBending(results, StructureKind::Frame, yieldStress, state);
}

float governingMoment(const MemberEndForces& forces, StructureKind checkedAs) {
    const bool aboutLocalY = checkedAs == StructureKind::Floor;
    const double moments[] = {
        aboutLocalY ? forces.first.momentY : forces.first.momentZ,
        aboutLocalY ? forces.midspanMomentY : forces.midspanMomentZ,
        aboutLocalY ? forces.second.momentY : forces.second.momentZ,
    };
    float largest = 0.0f;
    for (double moment : moments) {
        largest = std::max(largest, std::fabs(toSingle(moment)));
    }
    return largest;
}

std::int16_t designYieldStress(const Document& document) {
    const SteelGrade* grade = designGrade(document.steelGrade);
    if (grade == nullptr) {
        throw std::invalid_argument(unknownGradeMessage(document.steelGrade));
    }
    return grade->yieldStress;
}

StructureKind checkedKind(const Document& document) {
    const StructureKind kind = analysedKind(document.structureKind);
    return kind == StructureKind::None ? StructureKind::Truss : kind;
}

void checkMembers(const Document& document, DesignState& state) {
    const std::int16_t yieldStress = designYieldStress(document);
    state.completeChecks = completeChecksOf(document, state.designMatrix);
    switch (analysedKind(document.structureKind)) {
    case StructureKind::Floor:
        CheckFloorMembers(document.analysis, yieldStress, state);
        break;
    case StructureKind::Frame:
        CheckFrameMembers(document.analysis, yieldStress, state);
        break;
    case StructureKind::Truss:
    case StructureKind::None:
        CheckTrussMembers(document.analysis, yieldStress, state);
        break;
    }
}

} // namespace kav
