#pragma once
// The member checks run after an analysis: every member of the analysis results against every
// candidate. Each member's verdicts are kept in the design state, and each pair whose capacity
// ratio is below 1 is marked in the DesignMatrix.
//
// A truss is checked for axial force only; a floor for the largest moment about the local y
// axis, a frame about the local z axis. There is no shear, combined or deflection check.

#include "design/design_state.h"
#include "model/analysis_results.h"
#include "model/document.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kav {

/// The truss check of one member against every candidate, in candidate order: P > 0 (kg) is
/// compression over the effective length (cm), P <= 0 tension, and a zero force becomes
/// 0.01 kg for the member's later candidates, which then take the compression branch.
std::vector<CandidateVerdict> trussVerdicts(float axialForce, float effectiveLength,
                                            const std::vector<CandidateProperties>& candidates,
                                            std::int16_t yieldStress);

/// The capacity ratio of a truss member in one candidate (its first candidate's verdict):
/// P > 0 compression, else tension; KL in cm. Nothing when a property is not usable.
std::optional<float> trussCapacityRatio(float force, float effectiveLength,
                                        const CandidateProperties& candidate,
                                        std::int16_t yieldStress);

/// The bending check of one member against every candidate, M the governing moment (kg-m).
std::vector<CandidateVerdict> bendingVerdicts(float moment,
                                              const std::vector<CandidateProperties>& candidates,
                                              std::int16_t yieldStress);

/// The governing moment of a member checked as the kind: the largest absolute value of its
/// moment about the local 2-axis (a floor) or 3-axis (a frame) at both ends and midspan
/// (kg-m), each in single precision.
float governingMoment(const MemberEndForces& forces, StructureKind checkedAs);

/// The axial force a truss check takes: P at the member's first end, single precision (kg,
/// positive in compression).
float trussAxialForce(const MemberEndForces& forces);

/// Keeps a member's check in the state and marks every candidate the member does not pass (a
/// member number the DesignMatrix has no row for gets no mark).
void keepVerdicts(DesignState& state, int member, float governingForce,
                  std::vector<CandidateVerdict> verdicts);

/// Axial check of every member (K = 1 on the prepared member length).
void CheckTrussMembers(const AnalysisResults& results, std::int16_t yieldStress,
                       DesignState& state);
/// Bending about the local 2-axis: the largest |Moment-Y| of a member's ends and midspan.
void CheckFloorMembers(const AnalysisResults& results, std::int16_t yieldStress,
                       DesignState& state);
/// Bending about the local 3-axis: the largest |Moment-Z| of a member's ends and midspan.
void CheckFrameMembers(const AnalysisResults& results, std::int16_t yieldStress,
                       DesignState& state);

/// Fy of the document's steel grade; the default grade while none is named. Throws
/// std::invalid_argument for a caption that names no grade.
std::int16_t designYieldStress(const Document& document);

/// The kind a model's members are checked as: the kind it is analysed as, a truss for a model
/// without a kind.
StructureKind checkedKind(const Document& document);

/// "Design": the check of the kind the model is analysed as on its analysis results, with Fy
/// of its grade. A model without a kind is analysed as a truss, so it is checked as one.
void checkMembers(const Document& document, DesignState& state);

} // namespace kav
