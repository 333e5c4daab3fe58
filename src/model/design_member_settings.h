#pragma once
// What the engineer sets of a design member: the analysis members it chains and the lengths
// and factors its checks take where the defaults do not fit. Every field left empty keeps the
// default the design works out from the model's shape (design/design_members.h).

#include <optional>
#include <vector>

namespace kav {

/// How Cb of the allowable bending stress is taken.
enum class MomentGradient {
    Unity,     ///< Cb = 1, always on the safe side
    EndMoments ///< Cb = 1.75 + 1.05 (M1/M2) + 0.3 (M1/M2)^2 <= 2.3 of the unbraced length
};

struct DesignMemberSetting {
    /// The analysis members the design member chains, in order along it. One member alone
    /// that a default chain holds is taken out of that chain.
    std::vector<int> members;
    std::optional<float> kx; ///< effective length factor in the plane of the model
    std::optional<float> ky; ///< effective length factor out of the plane
    std::optional<float> lx; ///< braced length in the plane, m
    std::optional<float> ly; ///< braced length out of the plane, m
    std::optional<float> lb; ///< unbraced length of the compression flange, m
    std::optional<MomentGradient> cb;
    /// A bolted connection: holes in a cross-section (0: welded), their diameter in mm, and
    /// the shear-lag factor U.
    std::optional<int> holes;
    std::optional<float> holeDiameter;
    std::optional<float> shearLag;

    bool operator==(const DesignMemberSetting&) const = default;
};

} // namespace kav
