#include "design/design_member_checks.h"

#include "design/allowable_stresses.h"
#include "design/bending_allowable.h"
#include "design/capacity_ratios.h"
#include "design/local_buckling.h"
#include "design/section_steel.h"
#include "model/numbers.h"
#include "model/units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kav {

namespace {

constexpr double smallAxialLimit = 0.15; // fa/Fa up to which H1-3 replaces H1-1 and H1-2

bool positive(float value) {
    return value > 0.0f && std::isfinite(value);
}

struct PlaneMoments {
    float first;
    float midspan;
    float second;
};

PlaneMoments planeMoments(const MemberEndForces& forces, StructureKind checkedAs) {
    const bool aboutLocalY = checkedAs == StructureKind::Floor;
    return {toSingle(aboutLocalY ? forces.first.momentY : forces.first.momentZ),
            toSingle(aboutLocalY ? forces.midspanMomentY : forces.midspanMomentZ),
            toSingle(aboutLocalY ? forces.second.momentY : forces.second.momentZ)};
}

/// Slenderness about each axis; the axial stress and its allowable, or the limit broken.
void checkAxial(MemberWorking& working, const SectionProperties& section,
                std::int16_t yieldStress) {
    const bool compression = working.axial > 0.0f;
    const double kx = compression ? working.kx : 1.0;
    const double ky = compression ? working.ky : 1.0;
    const double lengthX = kx * working.lx * units::centimetresPerMetre;
    const double lengthY = ky * working.ly * units::centimetresPerMetre;
    if (section.singleAngle) {
        const double largest = std::max(lengthX, lengthY);
        working.slendernessX = working.slendernessY = toSingle(largest / section.minimumRadius);
        working.governedByX = lengthX >= lengthY;
    } else {
        working.slendernessX = toSingle(lengthX / section.radiusX);
        working.slendernessY = toSingle(lengthY / section.radiusY);
        working.governedByX = working.slendernessX >= working.slendernessY;
    }
    working.slenderness = std::max(working.slendernessX, working.slendernessY);
    working.slendernessLimit = compression ? compressionSlendernessLimit : tensionSlendernessLimit;
    working.axialStress = toSingle(std::fabs(static_cast<double>(working.axial)) / section.area);
    const LocalBuckling classes = localBuckling(section, yieldStress);
    working.sectionClass = elementClassName(classes.worst());
    working.kind = compression ? MemberCheckKind::Compression : MemberCheckKind::Tension;
    if (!compression) {
        working.allowableAxialStress = toSingle(tensileAllowableStress(yieldStress));
        working.equation = "D1";
        return;
    }
    // Qa of a slender web from the stress on its effective area, found once again with it.
    double qa = effectiveAreaFactor(section, classes, working.axialStress);
    qa = effectiveAreaFactor(section, classes, working.axialStress / qa);
    working.q = toSingle(classes.qs * qa);
    working.allowableAxialStress =
        reducedCompressiveStress(working.slenderness, yieldStress, working.q);
    const float reducedLimit = reducedSlendernessLimit(yieldStress, working.q);
    working.equation = working.slenderness > reducedLimit ? "E2-2" : "E2-1";
}

/// fv = V / (d tw) against Fv of the web; the ratio k Fv / fv (infinite without shear).
double checkShear(MemberWorking& working, const MemberEndForces& forces, StructureKind checkedAs,
                  const SectionProperties& section, std::int16_t yieldStress) {
    const bool alongLocalZ = checkedAs == StructureKind::Floor;
    const double shear =
        std::max(std::fabs(alongLocalZ ? forces.first.shearZ : forces.first.shearY),
                 std::fabs(alongLocalZ ? forces.second.shearZ : forces.second.shearY));
    working.shear = toSingle(shear);
    const bool wholeDepth =
        section.shape == SectionShape::Angle || section.shape == SectionShape::Tee;
    const double webDepth =
        wholeDepth ? section.depth : section.depth - 2.0 * section.flangeThickness;
    const double webSlenderness = webDepth / section.webThickness;
    if (webSlenderness <= unstiffenedWebLimit(yieldStress)) {
        working.allowableShearStress = toSingle(shearAllowableStress(yieldStress));
        working.shearEquation = "F4-1";
    } else {
        working.allowableShearStress = toSingle(slenderWebShearStress(yieldStress, webSlenderness));
        working.shearEquation = "F4-2";
    }
    const double webArea = static_cast<double>(section.depth) * section.webThickness;
    if (!(webArea > 0.0) || shear == 0.0) {
        return std::numeric_limits<double>::infinity();
    }
    working.shearStress = toSingle(shear / webArea);
    return working.stressFactor * working.allowableShearStress / working.shearStress;
}

/// Tension at the holes of a bolted connection: k 0.50 Fu Ae / |P| (D1), Ae = U (Ag - n d t),
/// t the thickness the holes go through (an angle's leg, else the flange); the smaller ratio
/// governs.
void checkNetArea(MemberWorking& working, const DesignLengths& lengths,
                  const SectionProperties& section, const SectionSteel& steel) {
    if (working.axial >= 0.0f || lengths.holes <= 0 || steel.tensileStrength <= 0) {
        return;
    }
    const double holeArea = lengths.holes * (lengths.holeDiameter / 10.0) * section.flangeThickness;
    const double effective = lengths.shearLag * std::max(0.0, section.area - holeArea);
    working.effectiveNetArea = toSingle(effective);
    working.allowableNetStress = toSingle(tensileRuptureStress(steel.tensileStrength));
    const double force = std::fabs(static_cast<double>(working.axial));
    if (effective <= 0.0) {
        working.netStress = std::numeric_limits<float>::infinity();
    } else {
        working.netStress = toSingle(force / effective);
    }
    const double ratio =
        effective <= 0.0 ? 0.0
                         : working.stressFactor * working.allowableNetStress * effective / force;
    if (ratio < working.ratio) {
        working.kind = MemberCheckKind::Tension;
        working.equation = "D1 net";
        working.ratio = toSingle(ratio);
    }
}

/// The interaction equations, with the allowable bending stress of Lb and Cb.
void checkBending(MemberWorking& working, const SectionProperties& section,
                  std::int16_t yieldStress, float momentFactor) {
    working.bends = true;
    working.kind = MemberCheckKind::AxialBending;
    const double momentKgCm =
        std::fabs(static_cast<double>(bendingMoment(working.moment))) * units::centimetresPerMetre;
    working.bendingStress = toSingle(momentKgCm / section.sectionModulus);
    const BendingAllowance allowance = bendingAllowance(
        section, toSingle(static_cast<double>(working.lb) * units::centimetresPerMetre), working.cb,
        yieldStress);
    working.allowableBendingStress = allowance.stress;
    working.bendingEquation = allowance.equation;
    working.compactLength =
        toSingle(static_cast<double>(allowance.compactLength) / units::centimetresPerMetre);
    const double fa = working.axialStress;
    const double fb = working.bendingStress;
    const double bendingRatio = fb / working.allowableBendingStress;
    if (working.axial <= 0.0f) {
        working.equation = "H2-1";
        working.interaction = toSingle(fa / tensileAllowableStress(yieldStress) + bendingRatio);
        return;
    }
    const double axialRatio = fa / working.allowableAxialStress;
    working.momentFactor = momentFactor;
    const double inPlaneLength =
        static_cast<double>(working.kx) * working.lx * units::centimetresPerMetre;
    working.eulerStress = toSingle(eulerBucklingStress(inPlaneLength / section.radiusX));
    if (axialRatio <= smallAxialLimit) {
        working.equation = "H1-3";
        working.interaction = toSingle(axialRatio + bendingRatio);
        return;
    }
    const double margin = 1.0 - fa / working.eulerStress;
    // At fa >= F'e the member buckles in the plane of bending whatever the moment.
    const double stability = margin <= 0.0 ? std::numeric_limits<double>::infinity()
                                           : axialRatio + momentFactor * bendingRatio / margin;
    const double yield = fa / tensileAllowableStress(yieldStress) + bendingRatio;
    working.equation = stability >= yield ? "H1-1" : "H1-2";
    working.interaction = toSingle(std::max(stability, yield));
}

} // namespace

float momentGradientOf(const MemberEndForces& forces, StructureKind checkedAs,
                       MomentGradient rule) {
    if (rule == MomentGradient::Unity) {
        return 1.0f;
    }
    const PlaneMoments moments = planeMoments(forces, checkedAs);
    const double first = moments.first;
    const double second = moments.second;
    const double larger = std::max(std::fabs(first), std::fabs(second));
    if (std::fabs(moments.midspan) > larger) {
        return 1.0f;
    }
    const double smaller = std::min(std::fabs(first), std::fabs(second));
    // The listing gives the end moments in their sense of rotation on the member: the same
    // sign at both ends is reverse curvature, where M1/M2 is positive.
    const double sign = first * second < 0.0 ? -1.0 : 1.0;
    return toSingle(momentGradientFactor(sign * smaller, larger));
}

std::optional<MemberWorking>
designMemberWorking(const MemberEndForces& forces, StructureKind checkedAs,
                    const DesignLengths& lengths, const SectionProperties& section,
                    const SectionSteel& steel, float momentFactor, double stressFactor) {
    const std::int16_t yieldStress = steel.yieldStress;
    if (!positive(section.area) || !positive(section.radiusX) || !positive(section.radiusY) ||
        !positive(section.minimumRadius) || !positive(lengths.lx) || !positive(lengths.ly) ||
        (lengths.bends && !positive(section.sectionModulus))) {
        return std::nullopt;
    }
    MemberWorking working;
    working.stressFactor = stressFactor;
    working.yieldStress = steel.yieldStress;
    working.thickness = steel.thickness;
    working.yieldReduced = steel.reduced;
    working.axial = toSingle(forces.first.axial);
    const PlaneMoments moments = planeMoments(forces, checkedAs);
    working.momentFirst = moments.first;
    working.momentMidspan = moments.midspan;
    working.momentSecond = moments.second;
    working.moment =
        std::max({std::fabs(moments.first), std::fabs(moments.midspan), std::fabs(moments.second)});
    working.kx = lengths.kx;
    working.lx = lengths.lx;
    working.ky = lengths.ky;
    working.ly = lengths.ly;
    working.lb = lengths.lb;
    working.cb = momentGradientOf(forces, checkedAs, lengths.cb);

    checkAxial(working, section, yieldStress);
    if (working.slenderness > working.slendernessLimit) {
        working.kind = MemberCheckKind::SlendernessLimit;
        working.equation = "B7";
        working.ratio =
            toSingle(static_cast<double>(working.slendernessLimit) / working.slenderness);
        return working;
    }
    if (lengths.bends) {
        checkBending(working, section, yieldStress, momentFactor);
        working.ratio = toSingle(stressFactor / working.interaction);
        const double shearRatio = checkShear(working, forces, checkedAs, section, yieldStress);
        if (shearRatio < working.ratio) {
            working.kind = MemberCheckKind::Shear;
            working.equation = working.shearEquation;
            working.ratio = toSingle(shearRatio);
        }
        checkNetArea(working, lengths, section, steel);
        return working;
    }
    // A force of exactly zero is taken as a little tension, as the basic checks take it.
    const double force = working.axial > 0.0f ? working.axial : tensionForce(working.axial);
    working.interaction =
        toSingle(static_cast<double>(working.axialStress == 0.0f ? std::fabs(force) / section.area
                                                                 : working.axialStress) /
                 working.allowableAxialStress);
    working.ratio =
        toSingle(stressFactor * working.allowableAxialStress * section.area / std::fabs(force));
    if (working.axial <= 0.0f) {
        working.sectionClass = {}; // local buckling has no part in tension
    }
    checkNetArea(working, lengths, section, steel);
    return working;
}

} // namespace kav
