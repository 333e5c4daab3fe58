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

namespace kav {

/// Axial check of rows 1, 4, 7, ... (member in column 0, force in column 2, positive in
/// compression; K = 1 on the prepared member length).
void CheckTrussMembers(const GridTable& memberForceTable, std::int16_t yieldStress,
                       DesignState& state);
/// The capacity ratio of a truss member in a candidate: P > 0 (compression)
/// CompressionRatio(P, Ag, KL, r,min), else TensionRatio(P, Ag); KL in cm. Nothing when a
/// property the check needs is not a positive, finite number.
std::optional<float> trussCapacityRatio(float force, float effectiveLength,
                                        const CandidateProperties& candidate,
                                        std::int16_t yieldStress);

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
