#include "design/complete_checks.h"

#include "design/capacity_ratios.h"
#include "model/numbers.h"
#include "model/units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kav {

namespace {

constexpr double smallAxialLimit = 0.15; // fa/Fa up to which H1-3 replaces H1-1 and H1-2
constexpr float infinite = std::numeric_limits<float>::infinity();

bool usableLength(float lengthMetres) {
    return std::isfinite(lengthMetres) && lengthMetres >= 0.0f;
}

/// KL in cm of a member of length L (m) with K = 1.
double effectiveLengthCm(float lengthMetres) {
    return static_cast<double>(lengthMetres) * units::centimetresPerMetre;
}

/// F'e = 12 pi^2 E / (23 c^2) of the slenderness in the plane of bending; a member of no
/// length has no buckling to amplify the moment.
float eulerStress(float slenderness) {
    if (slenderness == 0.0f) {
        return infinite;
    }
    const double c = slenderness;
    return toSingle(12.0 * designPi * designPi * elasticModulus / (23.0 * c * c));
}

/// The compression equations: H1-3 alone for a small axial stress, else H1-1 and H1-2.
void checkCompression(AxialBendingCheck& check, double lengthCm, const SectionProperties& section,
                      std::int16_t yieldStress, float momentFactor) {
    check.slenderness = toSingle(lengthCm / section.minimumRadius);
    check.bendingSlenderness = toSingle(lengthCm / section.radiusX);
    check.allowableAxialStress = allowableCompressiveStress(check.slenderness, yieldStress);
    check.axialRatio =
        toSingle(static_cast<double>(check.axialStress) / check.allowableAxialStress);
    check.eulerStress = eulerStress(check.bendingSlenderness);
    check.eulerMargin = toSingle(1.0 - static_cast<double>(check.axialStress) / check.eulerStress);

    const double bendingRatio =
        static_cast<double>(check.bendingStress) / check.allowableBendingStress;
    if (check.axialRatio <= smallAxialLimit) {
        check.smallAxialInteraction = toSingle(check.axialRatio + bendingRatio);
        check.governing = InteractionEquation::H1_3;
        check.interaction = *check.smallAxialInteraction;
        return;
    }
    // At fa >= F'e the member buckles in the plane of bending whatever the moment.
    check.stabilityInteraction =
        check.eulerMargin <= 0.0f
            ? infinite
            : toSingle(check.axialRatio + momentFactor * bendingRatio / check.eulerMargin);
    const double yieldLimit = 0.6 * yieldStress;
    check.yieldInteraction = toSingle(check.axialStress / yieldLimit + bendingRatio);
    const bool stabilityGoverns = *check.stabilityInteraction >= *check.yieldInteraction;
    check.governing = stabilityGoverns ? InteractionEquation::H1_1 : InteractionEquation::H1_2;
    check.interaction = std::max(*check.stabilityInteraction, *check.yieldInteraction);
}

} // namespace

std::string_view interactionEquationName(InteractionEquation equation) {
    switch (equation) {
    case InteractionEquation::H1_1:
        return "H1-1";
    case InteractionEquation::H1_2:
        return "H1-2";
    case InteractionEquation::H1_3:
        return "H1-3";
    case InteractionEquation::H2_1:
        return "H2-1";
    }
    return {};
}

/*
 * Axial force with bending about the strong axis:
 *   fa = |P| / Ag,  fb = 100 |M| / Sx,  Fb = 0.66 Fy
 *   compression: Fa of KL / r,min; F'e = 12 pi^2 E / (23 (KL/rx)^2)
 *     fa/Fa <= 0.15:  H1-3  fa/Fa + fb/Fb
 *     else:           H1-1  fa/Fa + Cm fb / ((1 - fa/F'e) Fb),  H1-2  fa/(0.6 Fy) + fb/Fb
 *   tension:          H2-1  fa/(0.6 Fy) + fb/Fb
 *   ratio = 1 / the governing (largest) value
 */
std::optional<AxialBendingCheck> axialBendingCheck(float axialForce, float moment,
                                                   float lengthMetres,
                                                   const SectionProperties& section,
                                                   std::int16_t yieldStress, float momentFactor) {
    if (!(section.area > 0.0f && section.sectionModulus > 0.0f && section.minimumRadius > 0.0f &&
          section.radiusX > 0.0f) ||
        !usableLength(lengthMetres)) {
        return std::nullopt;
    }
    AxialBendingCheck check;
    check.compression = axialForce > 0.0f;
    check.axialStress = toSingle(std::fabs(static_cast<double>(axialForce)) / section.area);
    const double momentKgCm =
        std::fabs(static_cast<double>(bendingMoment(moment))) * units::centimetresPerMetre;
    check.bendingStress = toSingle(momentKgCm / section.sectionModulus);
    check.allowableBendingStress = toSingle(0.66 * yieldStress);

    if (check.compression) {
        checkCompression(check, effectiveLengthCm(lengthMetres), section, yieldStress,
                         momentFactor);
    } else {
        check.allowableAxialStress = toSingle(0.6 * yieldStress);
        check.axialRatio =
            toSingle(static_cast<double>(check.axialStress) / check.allowableAxialStress);
        check.tensionInteraction =
            toSingle(check.axialRatio +
                     static_cast<double>(check.bendingStress) / check.allowableBendingStress);
        check.governing = InteractionEquation::H2_1;
        check.interaction = *check.tensionInteraction;
    }
    check.ratio = toSingle(1.0 / check.interaction);
    return check;
}

/*
 * A single angle buckles about its minor principal axis v:
 *   c = KL / rv,  Fa from c and Cc,  ratio = Fa Ag / P
 */
std::optional<SingleAngleCompression> singleAngleCompression(float axialForce, float lengthMetres,
                                                             const SectionProperties& section,
                                                             std::int16_t yieldStress) {
    if (!section.singleAngle || !(axialForce > 0.0f) || !(section.area > 0.0f) ||
        !(section.minimumRadius > 0.0f) || !usableLength(lengthMetres)) {
        return std::nullopt;
    }
    SingleAngleCompression result;
    result.slenderness = toSingle(effectiveLengthCm(lengthMetres) / section.minimumRadius);
    result.allowableStress = allowableCompressiveStress(result.slenderness, yieldStress);
    result.ratio = compressionRatioOfStress(result.allowableStress, section.area, axialForce);
    return result;
}

} // namespace kav
