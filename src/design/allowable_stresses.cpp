/*
 * Evaluates AISC ASD allowable stresses and their limits in kg/cm^2 and cm. Fy arrives as a whole
 * number in kg/cm^2: ksi() converts it for the formulas whose constants are in ksi, fromKsi()
 * converts their results back, and lengths are divided by centimetresPerInch where a constant is
 * in inches. The stresses that are a plain multiple of Fy or Fu need no conversion. The functions
 * share no state, so they may be called in any order.
 */
#include "design/allowable_stresses.h"

#include "design/capacity_ratios.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kav {

namespace {

// For example, Fy = 2500 kg/cm^2 gives 2500 / 70.307 = 35.56 ksi.
double ksi(std::int16_t yieldStress) {
    return yieldStress / kilogramsPerSquareCentimetrePerKsi;
}

double fromKsi(double stress) {
    return stress * kilogramsPerSquareCentimetrePerKsi;
}

} // namespace

double tensileAllowableStress(std::int16_t yieldStress) {
    return 0.6 * yieldStress;
}

double tensileRuptureStress(std::int16_t tensileStrength) {
    return 0.5 * tensileStrength;
}

double compactBendingStress(std::int16_t yieldStress) {
    return 0.66 * yieldStress;
}

double reducedBendingStress(std::int16_t yieldStress) {
    return 0.6 * yieldStress;
}

double compactFlangeLimit(std::int16_t yieldStress) {
    // At Fy = 2500: sqrt(35.56) = 5.963, so the compact limit is 65 / 5.963 = 10.90 and the
    // non-compact limit is 95 / 5.963 = 15.93.
    return 65.0 / std::sqrt(ksi(yieldStress));
}

double noncompactFlangeLimit(std::int16_t yieldStress) {
    return 95.0 / std::sqrt(ksi(yieldStress));
}

double noncompactFlangeBendingStress(std::int16_t yieldStress, double flangeSlenderness) {
    // The bracket has no units, so only the square root needs Fy in ksi; the product stays in
    // kg/cm^2.
    return yieldStress * (0.79 - 0.002 * flangeSlenderness * std::sqrt(ksi(yieldStress)));
}

double compactBracedLength(double flangeWidth, double depth, double flangeArea,
                           std::int16_t yieldStress) {
    const double fy = ksi(yieldStress);
    // Both limits come out in inches (d / Af in 1/in) and are converted back to cm together on
    // return.
    const double widthLimit = 76.0 * (flangeWidth / centimetresPerInch) / std::sqrt(fy);
    const double depthOverArea =
        (depth / centimetresPerInch) / (flangeArea / (centimetresPerInch * centimetresPerInch));
    const double areaLimit = 20000.0 / (depthOverArea * fy);
    return std::min(widthLimit, areaLimit) * centimetresPerInch;
}

double inelasticTorsionalBucklingStress(double slenderness, double cb, std::int16_t yieldStress) {
    const double fy = ksi(yieldStress);
    // The bracket times Fy is in ksi and is converted to kg/cm^2 on return.
    return fromKsi((2.0 / 3.0 - fy * slenderness * slenderness / (1530e3 * cb)) * fy);
}

double elasticTorsionalBucklingStress(double slenderness, double cb) {
    return fromKsi(170e3 * cb / (slenderness * slenderness));
}

double flangeBucklingStress(double unbracedLength, double depth, double flangeArea, double cb) {
    const double ldOverAf = (unbracedLength / centimetresPerInch) * (depth / centimetresPerInch) /
                            (flangeArea / (centimetresPerInch * centimetresPerInch));
    return fromKsi(12e3 * cb / ldOverAf);
}

double inelasticTorsionalLimit(double cb, std::int16_t yieldStress) {
    return std::sqrt(102e3 * cb / ksi(yieldStress));
}

double elasticTorsionalLimit(double cb, std::int16_t yieldStress) {
    return std::sqrt(510e3 * cb / ksi(yieldStress));
}

double momentGradientFactor(double smallerEndMoment, double largerEndMoment) {
    // Guards the division below; a member with no end moment takes Cb = 1.
    if (largerEndMoment == 0.0) {
        return 1.0;
    }
    const double ratio = smallerEndMoment / largerEndMoment;
    // A ratio of -1 gives 1.75 - 1.05 + 0.3 = 1.0; a ratio of +1 gives 3.1, capped at 2.3.
    return std::min(1.75 + 1.05 * ratio + 0.3 * ratio * ratio, 2.3);
}

double unstiffenedWebLimit(std::int16_t yieldStress) {
    return 380.0 / std::sqrt(ksi(yieldStress));
}

double shearAllowableStress(std::int16_t yieldStress) {
    return 0.4 * yieldStress;
}

double slenderWebShearStress(std::int16_t yieldStress, double webSlenderness) {
    constexpr double kv = 5.34; // a web without stiffeners
    const double fy = ksi(yieldStress);
    // At Fy = 35.56 ksi and h/tw = 100, Cv = 240300 / 355600 = 0.676, below 0.8, so it is kept: Fv
    // = 2500 x 0.676 / 2.89 = 585, under the 1000 cap.
    double cv = 45000.0 * kv / (fy * webSlenderness * webSlenderness);
    if (cv >= 0.8) {
        cv = 190.0 / webSlenderness * std::sqrt(kv / fy);
    }
    return std::min(yieldStress * cv / 2.89, shearAllowableStress(yieldStress));
}

double eulerBucklingStress(double slenderness) {
    // Avoids dividing by zero, returning infinity instead.
    if (slenderness == 0.0) {
        return std::numeric_limits<double>::infinity();
    }
    // No ksi conversion here: the slenderness has no units, and the stress comes out in the units
    // of elasticModulus.
    return 12.0 * designPi * designPi * elasticModulus / (23.0 * slenderness * slenderness);
}

} // namespace kav
