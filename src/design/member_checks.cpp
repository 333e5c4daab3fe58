#include "design/member_checks.h"

#include "design/capacity_ratios.h"
#include "design/steel_grade.h"
#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/typed_readers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace kav {

namespace {

constexpr int rowsPerMember = 3; // first node, midspan, second node
constexpr float centimetresPerMetre = 100.0f;

/// A property a check divides by or multiplies with must be a positive, finite number;
/// a candidate whose text gives anything else cannot be shown adequate and fails.
bool usable(float property) {
    return property > 0.0f && std::isfinite(property);
}

int memberOfRow(const GridTable& forces, int row) {
    return readWholeNumber(forces.textMatrix(row, columns::memberForce::member)).value_or(-1);
}

/// Marks every candidate that the member does not pass.
void markFailures(DesignState& state, int member, const std::vector<CandidateVerdict>& verdicts) {
    if (!DesignMatrix::holdsMember(member)) {
        return; // no member of the model has this number: there is no cell to mark
    }
    for (std::size_t index = 0; index < verdicts.size(); ++index) {
        if (!verdicts[index].passes()) {
            state.designMatrix.markFailed(member, static_cast<int>(index) + 1);
        }
    }
}

void checkBending(const GridTable& forces, int momentColumn, std::int16_t yieldStress,
                  DesignState& state) {
    for (int row = 1; row < forces.rows(); row += rowsPerMember) {
        markFailures(state, memberOfRow(forces, row),
                     bendingVerdicts(governingMoment(forces, row, momentColumn), state.candidates,
                                     yieldStress));
    }
}

} // namespace

/*
 * Truss members, axial force P (kg) of the member's first row, candidates lightest first:
 *   P > 0   compression: CompressionRatio(P, Ag, 100 L, r,min), L the member length in m
 *   P <= 0  tension:     TensionRatio(P, Ag), after which P = tensionForce(P)
 * Ag cm^2, r,min cm; single precision. A ratio below 1 fails the candidate.
 */
void CheckTrussMembers(const GridTable& memberForceTable, std::int16_t yieldStress,
                       DesignState& state) {
    for (int row = 1; row < memberForceTable.rows(); row += rowsPerMember) {
        const int member = memberOfRow(memberForceTable, row);
        const float force =
            singleValue(memberForceTable.textMatrix(row, columns::memberForce::axial));
        const float effectiveLength = state.memberLengths.length(member) * centimetresPerMetre;
        markFailures(state, member,
                     trussVerdicts(force, effectiveLength, state.candidates, yieldStress));
    }
}

std::vector<CandidateVerdict> trussVerdicts(float axialForce, float effectiveLength,
                                            const std::vector<CandidateProperties>& candidates,
                                            std::int16_t yieldStress) {
    using Criterion = CandidateVerdict::Criterion;
    std::vector<CandidateVerdict> verdicts;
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
    for (const CandidateProperties& candidate : candidates) {
        CandidateVerdict verdict{{}, CandidateVerdict::Criterion::Bending, moment};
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
void CheckFloorMembers(const GridTable& memberForceTable, std::int16_t yieldStress,
                       DesignState& state) {
    checkBending(memberForceTable, columns::memberForce::momentY, yieldStress, state);
}

/*
 * Frame members: M = max |Moment-Z| (kg-m) of the member's three rows,
 *   BendingRatio(M, Sx), Sx cm^3; single precision. Axial force is not checked.
 */
void CheckFrameMembers(const GridTable& memberForceTable, std::int16_t yieldStress,
                       DesignState& state) {
    checkBending(memberForceTable, columns::memberForce::momentZ, yieldStress, state);
}

float governingMoment(const GridTable& forces, int firstRow, int momentColumn) {
    const int lastRow = std::min(firstRow + rowsPerMember, forces.rows()) - 1;
    float largest = 0.0f;
    for (int row = firstRow; row <= lastRow; ++row) {
        largest = std::max(largest, std::fabs(singleValue(forces.textMatrix(row, momentColumn))));
    }
    return largest;
}

std::int16_t designYieldStress(const Document& document) {
    if (document.steelGrade.empty()) {
        return defaultSteelGrade().yieldStress;
    }
    const SteelGrade* grade = findSteelGrade(document.steelGrade);
    if (grade == nullptr) {
        throw std::invalid_argument("no steel grade is named \"" + document.steelGrade + "\"");
    }
    return grade->yieldStress;
}

void checkMembers(const Document& document, DesignState& state) {
    const std::int16_t yieldStress = designYieldStress(document);
    switch (analysedKind(document.structureKind)) {
    case StructureKind::Floor:
        CheckFloorMembers(document.memberForceTable, yieldStress, state);
        break;
    case StructureKind::Frame:
        CheckFrameMembers(document.memberForceTable, yieldStress, state);
        break;
    case StructureKind::Truss:
    case StructureKind::None:
        CheckTrussMembers(document.memberForceTable, yieldStress, state);
        break;
    }
}

} // namespace kav
