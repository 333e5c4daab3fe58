#pragma once
// The member checks run after an analysis: every member of the member force table against
// every candidate, marking in the DesignMatrix each pair whose capacity ratio is below 1.
//
// A truss is checked for axial force only; a floor for the largest moment about the local y
// axis, a frame about the local z axis. There is no shear, combined or deflection check.

#include "design/design_state.h"
#include "model/document.h"
#include "model/grid_table.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kav {

/// How one candidate fares against one member.
struct CandidateVerdict {
    enum class Criterion { Tension, Compression, Bending };
    /// The capacity ratio; none when the candidate's properties cannot show it adequate.
    std::optional<float> ratio;
    Criterion criterion = Criterion::Tension;
    /// What the ratio was worked out for: the axial force P' (kg) or the moment M (kg-m).
    float demand = 0.0f;

    bool passes() const { return ratio && *ratio >= 1.0f; }
};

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

/// The governing moment of the member whose rows start at firstRow: the largest absolute
/// value of the column over its three rows (kg-m).
float governingMoment(const GridTable& memberForceTable, int firstRow, int momentColumn);

/// Axial check of rows 1, 4, 7, ... (member in column 0, force in column 2, positive in
/// compression; K = 1 on the prepared member length).
void CheckTrussMembers(const GridTable& memberForceTable, std::int16_t yieldStress,
                       DesignState& state);
/// Bending about the local y axis: the largest |Moment-Y| (column 6) of a member's three rows.
void CheckFloorMembers(const GridTable& memberForceTable, std::int16_t yieldStress,
                       DesignState& state);
/// Bending about the local z axis: the largest |Moment-Z| (column 7) of a member's three rows.
void CheckFrameMembers(const GridTable& memberForceTable, std::int16_t yieldStress,
                       DesignState& state);

/// Fy of the document's steel grade; the default grade while none is named. Throws
/// std::invalid_argument for a caption that names no grade.
std::int16_t designYieldStress(const Document& document);

/// "Design": the check of the kind the model is analysed as on its member force table, with Fy
/// of its grade. A model without a kind is analysed as a truss, so it is checked as one.
void checkMembers(const Document& document, DesignState& state);

} // namespace kav
