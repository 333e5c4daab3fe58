#include "design/capacity_ratios.h"

#include "design/allowable_stresses.h"
#include "model/numbers.h"
#include "model/units.h"

#include <cmath>

namespace kav {

namespace {

// Stand-ins for a force or moment of exactly zero: a member without force passes every
// candidate instead of dividing by zero.
constexpr float zeroForceStandIn = 0.01f; // kg, counted as tension
constexpr float zeroMomentStandIn = 1.0f; // kg-m

} // namespace

float tensionForce(float force) {
    return force == 0.0f ? zeroForceStandIn : force;
}

float bendingMoment(float moment) {
    return moment == 0.0f ? zeroMomentStandIn : moment;
}

float columnSlendernessLimit(std::int16_t yieldStress) {
    return reducedSlendernessLimit(yieldStress, 1.0);
}

float reducedSlendernessLimit(std::int16_t yieldStress, double q) {
    return toSingle(std::sqrt(2.0 * designPi * designPi * elasticModulus / (q * yieldStress)));
}

float allowableCompressiveStress(float slenderness, std::int16_t yieldStress) {
    return reducedCompressiveStress(slenderness, yieldStress, 1.0);
}

float reducedCompressiveStress(float slenderness, std::int16_t yieldStress, double q) {
    const double yield = q * yieldStress;
    const double limit = reducedSlendernessLimit(yieldStress, q);
    const double c = slenderness;
    if (c > limit) {
        // Elastic buckling.
        return toSingle(12.0 * designPi * designPi * elasticModulus / (23.0 * c * c));
    }
    // Inelastic buckling, c = Cc included.
    const double ratio = toSingle(c / limit);
    return toSingle(yield * (1.0 - ratio * ratio / 2.0) /
                    (5.0 / 3.0 + 3.0 * ratio / 8.0 - ratio * ratio * ratio / 8.0));
}

/*
 * Tension: allowable stress 0.6 Fy on the gross area.
 *   ratio = |0.6 Fy Ag / P|     Fy kg/cm^2, Ag cm^2, P kg; single precision.
 */
float TensionRatio(float force, float area, std::int16_t yieldStress) {
    force = tensionForce(force);
    return toSingle(std::fabs(tensileAllowableStress(yieldStress) * area / force));
}

/*
 * Compression by the column formula, effective length factor already in KL.
 *   c = KL / r,  Fa from c and Cc,  ratio = Fa Ag / P
 *   KL and r cm, Ag cm^2, P kg (positive), Fa kg/cm^2; c, Cc, q and Fa single precision.
 */
float CompressionRatio(float force, float area, float effectiveLength, float radius,
                       std::int16_t yieldStress) {
    return compressionRatioOfStress(columnAllowableStress(effectiveLength, radius, yieldStress),
                                    area, force);
}

/*
 * Allowable compressive stress of a column:
 *   c = KL / r (cm / cm, single precision), Fa from c and Cc (kg/cm^2, single precision).
 */
float columnAllowableStress(float effectiveLength, float radius, std::int16_t yieldStress) {
    const float slenderness = toSingle(static_cast<double>(effectiveLength) / radius);
    return allowableCompressiveStress(slenderness, yieldStress);
}

/*
 * Compression for a known allowable stress:
 *   ratio = Fa Ag / P     Fa kg/cm^2, Ag cm^2, P kg; single precision.
 */
float compressionRatioOfStress(float allowableStress, float area, float force) {
    return toSingle(static_cast<double>(allowableStress) * area / force);
}

/*
 * Bending: allowable stress 0.66 Fy for every section.
 *   ratio = 0.66 Fy Sx / 100 / M     Sx cm^3, M kg-m (the 100 turns kg-cm into kg-m);
 *   single precision.
 */
float BendingRatio(float moment, float sectionModulus, std::int16_t yieldStress) {
    moment = bendingMoment(moment);
    return toSingle(compactBendingStress(yieldStress) * sectionModulus /
                    static_cast<double>(units::centimetresPerMetre) / moment);
}

} // namespace kav
