/*
 * Finds Fb about the strong axis. bendingAllowance classes the section's elements through
 * localBuckling and caps every result at 0.60 Fy Qs. Angles, and sections with no positive flange
 * or depth, return at once. Otherwise it finds Lc: beyond Lc, beyondCompactLength picks the
 * largest lateral-buckling stress; within Lc, the choice goes by slender element, shape and flange
 * class. compactLength and slenderness are filled only on the paths that compute them and stay 0
 * elsewhere.
 */
#include "design/bending_allowable.h"

#include "design/allowable_stresses.h"
#include "design/local_buckling.h"
#include "model/numbers.h"

#include <algorithm>
#include <cmath>

namespace kav {

namespace {

// A stress carried with the name of the equation it came from, so the label always matches the
// chosen value.
struct Capped {
    double stress;
    std::string_view equation;
};

/// Beyond Lc: the larger of F1-6 (F1-7) and F1-8, at most 0.60 Fy; F1-8 alone for a channel.
Capped beyondCompactLength(const SectionProperties& section, double lb, double cb, std::int16_t fy,
                           BendingAllowance& allowance) {
    const double limit = reducedBendingStress(fy);
    const double flangeArea = static_cast<double>(section.flangeWidth) * section.flangeThickness;
    const double f18 = flangeBucklingStress(lb, section.depth, flangeArea, cb);
    // F1-8 is the first candidate; for a channel it is the only one.
    Capped best{f18, "F1-8"};
    if (section.shape != SectionShape::Channel) {
        const double rT = compressionFlangeRadius(section);
        const double slenderness = lb / rT;
        // Recorded even when F1-8 wins in the end.
        allowance.slenderness = toSingle(slenderness);
        // Below the inelastic limit, F1-6 does not reduce the stress, so the torsional candidate
        // is 0.60 Fy itself.
        Capped torsional{limit, "0.60Fy"};
        if (slenderness > elasticTorsionalLimit(cb, fy)) {
            torsional = {elasticTorsionalBucklingStress(slenderness, cb), "F1-7"};
        } else if (slenderness > inelasticTorsionalLimit(cb, fy)) {
            torsional = {inelasticTorsionalBucklingStress(slenderness, cb, fy), "F1-6"};
        }
        if (torsional.stress > best.stress) {
            best = torsional;
        }
    }
    // Any candidate at or above 0.60 Fy is reported as "0.60Fy".
    return best.stress >= limit ? Capped{limit, "0.60Fy"} : best;
}

} // namespace

double compressionFlangeRadius(const SectionProperties& section) {
    const double bf = section.flangeWidth;
    const double tf = section.flangeThickness;
    const double tw = section.webThickness;
    // hc is a sixth of the web's clear depth, clamped at 0 when 2tf exceeds d. For bf 20, tf 1, tw
    // 0.6 and d 40: hc = 6.333, I = 666.78, A = 23.8, so rT = 5.29 cm.
    const double webDepth = std::max(0.0, (section.depth - 2.0 * tf) / 6.0);
    const double inertia = tf * bf * bf * bf / 12.0 + webDepth * tw * tw * tw / 12.0;
    const double area = bf * tf + webDepth * tw;
    // bendingAllowance reaches this only with positive bf and tf, so the area is positive there.
    return area > 0.0 ? std::sqrt(inertia / area) : 0.0;
}

/*
 * Fb (kg/cm^2) by the rules of the header; Lb and Lc in cm, double precision inside, the
 * result rounded to single precision.
 */
BendingAllowance bendingAllowance(const SectionProperties& section, float unbracedLength, float cb,
                                  std::int16_t yieldStress) {
    BendingAllowance allowance;
    const double limit = reducedBendingStress(yieldStress);
    const LocalBuckling classes = localBuckling(section, yieldStress);
    allowance.compactFlange = classes.flange == ElementClass::Compact;
    // A slender element takes at most 0.60 Fy Qs (Appendix B5).
    const double slenderLimit = limit * classes.qs;
    // Qs below 1 means some element is slender; when Qs is 1, slenderLimit equals 0.60 Fy.
    const bool slender = classes.qs < 1.0f;
    // The negated comparisons also catch NaN. These sections leave compactLength and slenderness
    // at 0.
    if (section.shape == SectionShape::Angle || !(section.flangeThickness > 0.0f) ||
        !(section.flangeWidth > 0.0f) || !(section.depth > 0.0f)) {
        allowance.stress = toSingle(slenderLimit);
        allowance.equation = slender ? "0.60FyQs" : "0.60Fy";
        return allowance;
    }
    const double flangeArea = static_cast<double>(section.flangeWidth) * section.flangeThickness;
    const double lc =
        compactBracedLength(section.flangeWidth, section.depth, flangeArea, yieldStress);
    allowance.compactLength = toSingle(lc);
    // Lb exactly at Lc counts as braced within Lc.
    if (unbracedLength > lc) {
        const Capped capped =
            beyondCompactLength(section, unbracedLength, cb, yieldStress, allowance);
        allowance.stress = toSingle(std::min(capped.stress, slenderLimit));
        // The label becomes "0.60FyQs" only when the slender cap is below the buckling stress, and
        // that can happen only when Qs < 1.
        allowance.equation = capped.stress > slenderLimit ? "0.60FyQs" : capped.equation;
        return allowance;
    }
    if (slender) {
        allowance.stress = toSingle(slenderLimit);
        allowance.equation = "0.60FyQs";
    } else if (section.shape != SectionShape::IShape) {
        allowance.stress = toSingle(limit);
        allowance.equation = "0.60Fy";
    } else if (allowance.compactFlange) {
        allowance.stress = toSingle(compactBendingStress(yieldStress));
        allowance.equation = "F1-1";
    } else {
        allowance.stress =
            toSingle(noncompactFlangeBendingStress(yieldStress, classes.flangeSlenderness));
        allowance.equation = "F1-3";
    }
    return allowance;
}

} // namespace kav
