// The complete checks worked by hand for SS400 (Fy 2350 kg/cm^2): axial force with bending by
// the interaction equations, and single angles in compression on rv, each on a design member
// whose compression flange is braced within Lc (Fb = 0.66 Fy) with K = 1 on its length.
//
// Constants of the working: Cc = sqrt(2 pi^2 E / Fy) = 130.90, 0.6 Fy = 1410,
// Fb = 0.66 Fy = 1551, 12 pi^2 E / 23 = 10 504 692 (E = 2 040 000).

#include "design/capacity_ratios.h"
#include "design/design_member_checks.h"
#include "design/section_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace kav {
namespace {

constexpr std::int16_t ss400 = 2350;

TEST(SectionProperties, ReadFromTheFieldsOfEachSeries) {
    struct Case {
        std::string name;
        float area, weight, inertiaX, inertiaY, radiusX, radiusY, minimumRadius, modulus;
        bool singleAngle;
    };
    const Case cases[] = {
        // r,min = iy.
        {"H-150X75X14(kg/m)", 17.85f, 14.0f, 666.0f, 49.5f, 6.11f, 1.66f, 1.66f, 88.8f, false},
        {"C-180X75X21.4(kg/m)", 27.2f, 21.4f, 1380.0f, 131.0f, 7.12f, 2.19f, 2.19f, 153.0f, false},
        // r,min = rv 0.96, below rx = ry = 1.5 about the legs.
        {"L-50X50X4.43(kg/m)", 5.64f, 4.43f, 12.6f, 12.6f, 1.5f, 1.5f, 0.96f, 3.55f, true},
        // Iy printed "1,100.0"; r,min = ix 2.45 < iy 5.13; Sx to the stem tip.
        {"T-100X200X32.85(kg/m)*", 41.85f, 32.85f, 251.0f, 1100.0f, 2.45f, 5.13f, 2.45f, 29.5f,
         false},
    };
    for (const Case& test : cases) {
        const std::optional<SectionProperties> found = findSectionProperties(test.name);
        ASSERT_TRUE(found) << test.name;
        EXPECT_FLOAT_EQ(found->area, test.area) << test.name;
        EXPECT_FLOAT_EQ(found->weight, test.weight) << test.name;
        EXPECT_FLOAT_EQ(found->inertiaX, test.inertiaX) << test.name;
        EXPECT_FLOAT_EQ(found->inertiaY, test.inertiaY) << test.name;
        EXPECT_FLOAT_EQ(found->radiusX, test.radiusX) << test.name;
        EXPECT_FLOAT_EQ(found->radiusY, test.radiusY) << test.name;
        EXPECT_FLOAT_EQ(found->minimumRadius, test.minimumRadius) << test.name;
        EXPECT_FLOAT_EQ(found->sectionModulus, test.modulus) << test.name;
        EXPECT_EQ(found->singleAngle, test.singleAngle) << test.name;
    }
    EXPECT_FALSE(findSectionProperties("H-150X75X14"));
    EXPECT_FALSE(findSectionProperties(""));
}

/*
 * H-150X75X14: Ag 17.85 cm^2, Sx 88.8 cm^3, rx 6.11 cm, r,min = ry = 1.66 cm; Lb = 0.5 m.
 * Column, P 2880 kg, M 1500 kg-m, L 3 m:
 *   fa = 161.34;  fb = 150 000 / 88.8 = 1689.19, fb/Fb = 1.0891
 *   KL/r,min = 300 / 1.66 = 180.72 > Cc:  Fa = 10 504 692 / 180.72^2 = 321.63;  fa/Fa = 0.5016
 *   KL/rx = 300 / 6.11 = 49.10:  F'e = 10 504 692 / 49.10^2 = 4357.4;  1 - fa/F'e = 0.96297
 *   H1-1 = 0.5016 + 0.85 x 1.0891 / 0.96297 = 1.463;  H1-2 = 161.34/1410 + 1.0891 = 1.204
 *   H1-1 governs: ratio 1 / 1.463 = 0.684
 * Stocky, P 5000 kg, M 1500 kg-m, L 1 m:
 *   fa = 280.11;  KL/r,min = 60.24, q = 0.4602:  Fa = 2350 (1 - q^2/2) / (5/3 + 3q/8 - q^3/8)
 *   = 1150.0;  fa/Fa = 0.2436;  KL/rx = 16.37:  F'e = 39 216;  1 - fa/F'e = 0.99286
 *   H1-1 = 0.2436 + 0.85 x 1.0891 / 0.99286 = 1.176;  H1-2 = 280.11/1410 + 1.0891 = 1.288
 *   H1-2 governs: ratio 0.777
 * Small axial, P 2880 kg, M 1000 kg-m, L 1 m:
 *   fa/Fa = 161.34 / 1150.0 = 0.1403 <= 0.15;  fb = 1126.13, fb/Fb = 0.7261
 *   H1-3 = 0.1403 + 0.7261 = 0.866: ratio 1.154
 * Tension, P -5000 kg, M 1000 kg-m, L 4 m:
 *   H2-1 = 280.11/1410 + 0.7261 = 0.1987 + 0.7261 = 0.925: ratio 1.081
 */

MemberEndForces forcesOf(float axial, float moment) {
    MemberEndForces forces;
    forces.member = 1;
    forces.first.axial = axial;
    forces.first.momentZ = moment;
    return forces;
}

DesignLengths braced(float length, bool bends = true) {
    DesignLengths lengths;
    lengths.lx = lengths.ly = length;
    lengths.lb = 0.5f;
    lengths.bends = bends;
    return lengths;
}

std::optional<MemberWorking> check(float force, float moment, float length,
                                   const SectionProperties& section, bool bends = true) {
    return designMemberWorking(forcesOf(force, moment), StructureKind::Frame, braced(length, bends),
                               section, {ss400}, 0.85f);
}

TEST(AxialBendingCheck, WorkedInteractionsOfAnH150) {
    const SectionProperties h150 = *findSectionProperties("H-150X75X14(kg/m)");
    struct Case {
        const char* what;
        float force, moment, length;
        std::string_view equation;
        float axialStress, allowableAxialStress, bendingStress, eulerStress;
        float interaction, ratio;
    };
    const Case cases[] = {
        {"column", 2880.0f, 1500.0f, 3.0f, "H1-1", 161.34f, 321.63f, 1689.19f, 4357.4f, 1.463f,
         0.684f},
        {"stocky", 5000.0f, 1500.0f, 1.0f, "H1-2", 280.11f, 1150.0f, 1689.19f, 39216.0f, 1.288f,
         0.777f},
        {"small axial", 2880.0f, 1000.0f, 1.0f, "H1-3", 161.34f, 1150.0f, 1126.13f, 39216.0f,
         0.866f, 1.154f},
        {"tension", -5000.0f, 1000.0f, 4.0f, "H2-1", 280.11f, 1410.0f, 1126.13f, 0.0f, 0.925f,
         1.081f},
    };
    for (const Case& test : cases) {
        const std::optional<MemberWorking> working =
            check(test.force, test.moment, test.length, h150);
        ASSERT_TRUE(working) << test.what;
        EXPECT_EQ(working->equation, test.equation) << test.what;
        EXPECT_NEAR(working->axialStress, test.axialStress, 0.01f) << test.what;
        EXPECT_NEAR(working->allowableAxialStress, test.allowableAxialStress, 0.05f) << test.what;
        EXPECT_NEAR(working->bendingStress, test.bendingStress, 0.01f) << test.what;
        EXPECT_EQ(working->allowableBendingStress, 1551.0f) << test.what;
        EXPECT_EQ(working->bendingEquation, "F1-1") << test.what;
        EXPECT_NEAR(working->eulerStress, test.eulerStress, 1.0f) << test.what;
        EXPECT_NEAR(working->interaction, test.interaction, 0.001f) << test.what;
        EXPECT_NEAR(working->ratio, test.ratio, 0.001f) << test.what;
        EXPECT_FLOAT_EQ(working->ratio * working->interaction, 1.0f) << test.what;
    }
}

TEST(AxialBendingCheck, AxialStressBeyondTheEulerStressFails) {
    // Kx 4.766 over 2.5 m: KxLx/rx = 1191.5 / 6.11 = 195.0 (within 200), F'e = 10 504 692 /
    // 195.0^2 = 276.2 < fa = 5000 / 17.85 = 280.11: the member buckles in the plane of bending.
    const SectionProperties h150 = *findSectionProperties("H-150X75X14(kg/m)");
    DesignLengths lengths = braced(2.5f);
    lengths.kx = 4.766f;
    const std::optional<MemberWorking> working = designMemberWorking(
        forcesOf(5000.0f, 1500.0f), StructureKind::Frame, lengths, h150, {ss400}, 0.85f);
    ASSERT_TRUE(working);
    EXPECT_NEAR(working->eulerStress, 276.2f, 0.1f);
    EXPECT_EQ(working->equation, "H1-1");
    EXPECT_TRUE(std::isinf(working->interaction));
    EXPECT_EQ(working->ratio, 0.0f);
    EXPECT_FALSE(working->passes());
}

TEST(AxialBendingCheck, ZeroMomentBeyondTheSlendernessLimitAndUnusableSections) {
    const SectionProperties h150 = *findSectionProperties("H-150X75X14(kg/m)");
    // P 0, M 0: tension with M' = 1 kg-m: H2-1 = (100 / 88.8) / 1551 = 7.2607e-4,
    // ratio = 1551 x 88.8 / 100 = 1377.29.
    const std::optional<MemberWorking> idle = check(0.0f, 0.0f, 4.0f, h150);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->equation, "H2-1");
    EXPECT_NEAR(idle->ratio, 1377.29f, 0.05f);
    // L 4 m in compression: KL/r,min = 400 / 1.66 = 241.0 > 200, whatever the moment.
    const std::optional<MemberWorking> slender = check(2880.0f, 1500.0f, 4.0f, h150);
    ASSERT_TRUE(slender);
    EXPECT_EQ(slender->kind, MemberCheckKind::SlendernessLimit);
    EXPECT_NEAR(slender->ratio, 200.0f / (400.0f / 1.66f), 1e-5f);

    SectionProperties noModulus = h150;
    noModulus.sectionModulus = 0.0f;
    SectionProperties noRadius = h150;
    noRadius.radiusX = 0.0f;
    EXPECT_FALSE(check(2880.0f, 1500.0f, 3.0f, noModulus));
    EXPECT_TRUE(check(2880.0f, 1500.0f, 3.0f, noModulus, false)); // no bending: no Sx needed
    EXPECT_FALSE(check(2880.0f, 1500.0f, 3.0f, noRadius));
    EXPECT_FALSE(check(2880.0f, 1500.0f, -1.0f, h150));
    EXPECT_FALSE(check(2880.0f, 1500.0f, NAN, h150));
}

/*
 * L-50X50X4.43: Ag 5.64 cm^2, ry 1.50 cm, rv 0.96 cm; P 3000 kg over L 1.5 m.
 *   On rv: KL/rv = 150 / 0.96 = 156.25 > Cc:  Fa = 10 504 692 / 156.25^2 = 430.27;
 *          ratio = 430.27 x 5.64 / 3000 = 0.809: fails
 *   On ry: KL/ry = 150 / 1.5 = 100:  Fa = 877.13;  ratio = 877.13 x 5.64 / 3000 = 1.649
 */
TEST(SingleAngleCompression, BucklesOnTheMinorPrincipalRadius) {
    const SectionProperties angle = *findSectionProperties("L-50X50X4.43(kg/m)");
    const std::optional<MemberWorking> working = check(3000.0f, 0.0f, 1.5f, angle, false);
    ASSERT_TRUE(working);
    EXPECT_EQ(working->kind, MemberCheckKind::Compression);
    EXPECT_FLOAT_EQ(working->slenderness, 156.25f);
    EXPECT_NEAR(working->allowableAxialStress, 430.27f, 0.01f);
    EXPECT_NEAR(working->ratio, 0.809f, 0.001f);
    const float onLegAxis = CompressionRatio(3000.0f, angle.area, 150.0f, angle.radiusY, ss400);
    EXPECT_NEAR(onLegAxis, 1.649f, 0.001f);
    EXPECT_LT(working->ratio, onLegAxis);
    // An H section on its own radii: KL/ry = 150 / 1.66.
    const std::optional<MemberWorking> h150 =
        check(3000.0f, 0.0f, 1.5f, *findSectionProperties("H-150X75X14(kg/m)"), false);
    ASSERT_TRUE(h150);
    EXPECT_NEAR(h150->slenderness, 150.0f / 1.66f, 0.01f);
}

} // namespace
} // namespace kav
