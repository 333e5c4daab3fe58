// The complete checks of a design member, recomputed by hand: Fb of AISC ASD F1 for each
// shape, the slenderness limits, and the interaction equations with Fb of Lb.

#include "design/bending_allowable.h"
#include "design/design_member_checks.h"
#include "design/section_properties.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kav {
namespace {

constexpr std::int16_t ss400 = 2350;
constexpr std::int16_t sm490 = 3250;

SectionProperties section(std::string_view name) {
    const std::optional<SectionProperties> found = findSectionProperties(name);
    if (!found) {
        throw std::invalid_argument(std::string(name));
    }
    return *found;
}

/*
 * H-350X175X49.6 (d 35, bf 17.5, tw 0.7, tf 1.1 cm), SS400 (Fy 2350 kg/cm^2 = 33.42 ksi):
 *   Lc = min(76 bf / sqrt(Fy), 20000 / ((d/Af) Fy)) = min(230.0, 244.0 cm) = 230.05 cm
 *   rT = sqrt((1.1 x 17.5^3/12 + 5.47 x 0.7^3/12) / (19.25 + 3.83)) = 4.6147 cm
 *   Lb = 500 cm: l/rT = 108.35, between sqrt(102e3/Fy) = 55.2 and sqrt(510e3/Fy) = 123.5
 *   F1-6 = (2/3 - 33.42 x 108.35^2 / 1530e3) 33.42 ksi = 963.97 kg/cm^2
 *   F1-8 = 12e3 / (196.85 x 13.78 / 2.984) ksi = 928.05 kg/cm^2; Fb = the larger, F1-6
 * H-300X300X84.5 (bf/2tf = 302/24 = 12.58 > 65/sqrt(33.42) = 11.24): non-compact flange,
 *   F1-3 = 2350 (0.79 - 0.002 x 12.58 x 5.781) = 1514.6 kg/cm^2
 */
TEST(BendingAllowance, EachShapeByTheRuleOfF1ThatFitsIt) {
    struct Case {
        const char* name;
        const char* section;
        std::int16_t fy;
        float lb; ///< cm
        float fb;
        std::string_view equation;
    };
    const Case cases[] = {
        {"compact H within Lc", "H-350X175X49.6(kg/m)", ss400, 200.0f, 1551.0f, "F1-1"},
        {"H braced at its ends only", "H-350X175X49.6(kg/m)", ss400, 500.0f, 963.97f, "F1-6"},
        {"non-compact flange", "H-300X300X84.5(kg/m)*", ss400, 100.0f, 1514.6f, "F1-3"},
        {"compact in SS400 is not in SM490", "H-350X175X49.6(kg/m)", sm490, 100.0f, 2145.0f,
         "F1-1"},
        {"angle", "L-75X75X8.85(kg/m)", ss400, 500.0f, 1410.0f, "0.60Fy"},
        {"channel within Lc", "C-200X80X24.6(kg/m)", ss400, 50.0f, 1410.0f, "0.60Fy"},
    };
    for (const Case& c : cases) {
        const BendingAllowance allowance = bendingAllowance(section(c.section), c.lb, 1.0f, c.fy);
        EXPECT_NEAR(allowance.stress, c.fb, 0.1) << c.name;
        EXPECT_EQ(allowance.equation, c.equation) << c.name;
    }
    const BendingAllowance h350 =
        bendingAllowance(section("H-350X175X49.6(kg/m)"), 500.0f, 1.0f, ss400);
    EXPECT_NEAR(h350.compactLength, 230.05, 0.01);
    EXPECT_NEAR(h350.slenderness, 108.35, 0.01);
    // A long channel: F1-8 alone, 12e3 Cb Af / (l d) ksi with Af = 8 x 1.1 cm^2.
    const BendingAllowance channel =
        bendingAllowance(section("C-200X80X24.6(kg/m)"), 600.0f, 1.0f, ss400);
    EXPECT_EQ(channel.equation, "F1-8");
    EXPECT_NEAR(channel.stress,
                12e3 * 70.30695796 * (8.0 * 1.1 / 6.4516) / (600 / 2.54 * 20 / 2.54), 0.1);
}

MemberEndForces forces(double axial, double firstMoment, double midspan, double secondMoment) {
    MemberEndForces result;
    result.member = 1;
    result.first.axial = axial;
    result.first.momentZ = firstMoment;
    result.midspanMomentZ = midspan;
    result.second.momentZ = secondMoment;
    return result;
}

DesignLengths lengths(float kx, float lx, float ky, float ly, float lb, bool bends) {
    DesignLengths result;
    result.kx = kx;
    result.lx = lx;
    result.ky = ky;
    result.ly = ly;
    result.lb = lb;
    result.bends = bends;
    return result;
}

/*
 * The portal column braced only at its ends: H-350X175X49.6, L = Lb = 5 m, Kx 1.5, Ky 1,
 * P = 5000 kg, M = 4000 kg-m:
 *   KxLx/rx = 750 / 14.7 = 51.02, KyLy/ry = 500 / 3.95 = 126.58 governs (Cc = 130.9):
 *   Fa (E2-1) = 646.4 kg/cm^2, fa = 5000 / 63.14 = 79.19, fa/Fa = 0.1225 <= 0.15: H1-3
 *   fb = 400000 / 775 = 516.13, Fb = 963.97 (F1-6): H1-3 = 0.1225 + 0.5354 = 0.658
 */
TEST(DesignMemberWorking, AColumnBracedAtItsEndsTakesFbOfF16ThroughH13) {
    const auto working = designMemberWorking(forces(5000, 4000, 500, -3000), StructureKind::Frame,
                                             lengths(1.5f, 5.0f, 1.0f, 5.0f, 5.0f, true),
                                             section("H-350X175X49.6(kg/m)"), {ss400}, 0.85f);
    ASSERT_TRUE(working);
    EXPECT_EQ(working->kind, MemberCheckKind::AxialBending);
    EXPECT_EQ(working->equation, "H1-3");
    EXPECT_NEAR(working->slendernessX, 51.02, 0.01);
    EXPECT_NEAR(working->slenderness, 126.58, 0.01);
    EXPECT_FALSE(working->governedByX);
    EXPECT_NEAR(working->axialStress, 79.19, 0.01);
    EXPECT_NEAR(working->bendingStress, 516.13, 0.01);
    EXPECT_EQ(working->bendingEquation, "F1-6");
    EXPECT_NEAR(working->allowableBendingStress, 963.97, 0.01);
    const double fa = 5000.0 / 63.14;
    const double interaction = fa / working->allowableAxialStress + 400000.0 / 775.0 / 963.97;
    EXPECT_NEAR(working->interaction, interaction, 1e-4);
    EXPECT_NEAR(working->ratio, 1.0 / interaction, 1e-4);
    // The same column with P = 30000 kg: fa/Fa > 0.15, H1-1 with F'e of KxLx/rx and Cm.
    const auto heavy = designMemberWorking(forces(30000, 4000, 500, -3000), StructureKind::Frame,
                                           lengths(1.5f, 5.0f, 1.0f, 5.0f, 5.0f, true),
                                           section("H-350X175X49.6(kg/m)"), {ss400}, 0.85f);
    ASSERT_TRUE(heavy);
    const double faHeavy = 30000.0 / 63.14;
    const double eulerStress = 12.0 * M_PI * M_PI * 2040000.0 / (23.0 * std::pow(750.0 / 14.7, 2));
    EXPECT_NEAR(heavy->eulerStress, eulerStress, 0.5);
    const double h11 = faHeavy / heavy->allowableAxialStress +
                       0.85 * (400000.0 / 775.0) / ((1.0 - faHeavy / eulerStress) * 963.97);
    EXPECT_EQ(heavy->equation, "H1-1");
    EXPECT_NEAR(heavy->interaction, h11, 1e-3);
}

TEST(DesignMemberWorking, SlendernessLimitsFailWithTheirReason) {
    // T-75X75X7.00 (r,min 1.66 cm) in compression over 4 m: KL/r = 241 > 200.
    const auto strut = designMemberWorking(forces(100, 0, 0, 0), StructureKind::Truss,
                                           lengths(1.0f, 4.0f, 1.0f, 4.0f, 4.0f, false),
                                           section("T-75X75X7.00(kg/m)"), {ss400}, 0.85f);
    ASSERT_TRUE(strut);
    EXPECT_EQ(strut->kind, MemberCheckKind::SlendernessLimit);
    EXPECT_NEAR(strut->slenderness, 400.0 / 1.66, 0.01);
    EXPECT_NEAR(strut->ratio, 200.0 / (400.0 / 1.66), 1e-5);
    // A 4 m single-angle hanger L-50X50X3.06: L/rv = 400 / rv above 300: refused in tension.
    const SectionProperties angle = section("L-50X50X3.06(kg/m)");
    const auto hanger =
        designMemberWorking(forces(-100, 0, 0, 0), StructureKind::Truss,
                            lengths(1.0f, 4.0f, 1.0f, 4.0f, 4.0f, false), angle, {ss400}, 0.85f);
    ASSERT_TRUE(hanger);
    EXPECT_NEAR(hanger->slenderness, 400.0 / angle.minimumRadius, 0.01);
    EXPECT_EQ(hanger->kind, MemberCheckKind::SlendernessLimit);
    // Within the limit, tension is D1: 0.60 Fy Ag / P.
    const auto tie =
        designMemberWorking(forces(-1000, 0, 0, 0), StructureKind::Truss,
                            lengths(1.0f, 1.0f, 1.0f, 1.0f, 1.0f, false), angle, {ss400}, 0.85f);
    ASSERT_TRUE(tie);
    EXPECT_EQ(tie->equation, "D1");
    EXPECT_NEAR(tie->ratio, 0.6 * 2350 * angle.area / 1000.0, 1e-3);
}

TEST(DesignMemberWorking, CbOfTheEndMomentsAndUnityWhenMidspanIsLarger) {
    // The listing's end moments turn the member's ends (a fixed beam reads +PL/8 at both ends
    // of its first half, hogging then sagging). Opposite senses, equal: single curvature,
    // M1/M2 = -1, Cb = 1.0.
    EXPECT_NEAR(
        momentGradientOf(forces(0, 100, 0, -100), StructureKind::Frame, MomentGradient::EndMoments),
        1.0, 1e-6);
    // One end free of moment: Cb = 1.75.
    EXPECT_NEAR(
        momentGradientOf(forces(0, 100, 50, 0), StructureKind::Frame, MomentGradient::EndMoments),
        1.75, 1e-6);
    // Reverse curvature, M1/M2 = 1: 1.75 + 1.05 + 0.3 = 3.1, at most 2.3.
    EXPECT_NEAR(
        momentGradientOf(forces(0, 100, 0, 100), StructureKind::Frame, MomentGradient::EndMoments),
        2.3, 1e-6);
    EXPECT_EQ(
        momentGradientOf(forces(0, 10, 100, 10), StructureKind::Frame, MomentGradient::EndMoments),
        1.0f);
    EXPECT_EQ(
        momentGradientOf(forces(0, 100, 0, -100), StructureKind::Frame, MomentGradient::Unity),
        1.0f);
}

} // namespace
} // namespace kav
