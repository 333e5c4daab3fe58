// The complete checks worked by hand for SS400 (Fy 2350 kg/cm^2): axial force with bending by
// the interaction equations, and single angles in compression on rv.
//
// Constants of the working: Cc = sqrt(2 pi^2 E / Fy) = 130.90, 0.6 Fy = 1410,
// Fb = 0.66 Fy = 1551, 12 pi^2 E / 23 = 10 504 692 (E = 2 040 000).

#include "design/capacity_ratios.h"
#include "design/complete_checks.h"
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
 * H-150X75X14: Ag 17.85 cm^2, Sx 88.8 cm^3, rx 6.11 cm, r,min = ry 1.66 cm; Cm 0.85.
 *
 * Column, P 2880 kg, M 1500 kg-m, L 4 m:
 *   fa = 2880 / 17.85 = 161.34;  fb = 150 000 / 88.8 = 1689.19;  fb/Fb = 1.0891
 *   KL/r,min = 400 / 1.66 = 240.96 > Cc:  Fa = 10 504 692 / 240.96^2 = 180.92;  fa/Fa = 0.892
 *   KL/rx = 400 / 6.11 = 65.47:  F'e = 10 504 692 / 65.47^2 = 2451.0;  1 - fa/F'e = 0.9342
 *   H1-1 = 0.892 + 0.85 x 1.0891 / 0.9342 = 1.883;  H1-2 = 161.34/1410 + 1.0891 = 1.204
 *   H1-1 governs: ratio 1 / 1.883 = 0.531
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
TEST(AxialBendingCheck, WorkedInteractionsOfAnH150) {
    const SectionProperties h150 = *findSectionProperties("H-150X75X14(kg/m)");
    struct Case {
        const char* what;
        float force, moment, length;
        InteractionEquation governing;
        float axialStress, allowableAxialStress, bendingStress, eulerStress;
        float stability, yield, smallAxial, tension; // 0: the equation does not apply
        float ratio;
    };
    const Case cases[] = {
        {"column", 2880.0f, 1500.0f, 4.0f, InteractionEquation::H1_1, 161.34f, 180.92f, 1689.19f,
         2451.0f, 1.883f, 1.204f, 0.0f, 0.0f, 0.531f},
        {"stocky", 5000.0f, 1500.0f, 1.0f, InteractionEquation::H1_2, 280.11f, 1150.0f, 1689.19f,
         39216.0f, 1.176f, 1.288f, 0.0f, 0.0f, 0.777f},
        {"small axial", 2880.0f, 1000.0f, 1.0f, InteractionEquation::H1_3, 161.34f, 1150.0f,
         1126.13f, 39216.0f, 0.0f, 0.0f, 0.866f, 0.0f, 1.154f},
        {"tension", -5000.0f, 1000.0f, 4.0f, InteractionEquation::H2_1, 280.11f, 1410.0f, 1126.13f,
         0.0f, 0.0f, 0.0f, 0.0f, 0.925f, 1.081f},
    };
    const auto expectEquation = [](const std::optional<float>& value, float expected,
                                   const char* what) {
        if (expected == 0.0f) {
            EXPECT_FALSE(value) << what;
        } else {
            ASSERT_TRUE(value) << what;
            EXPECT_NEAR(*value, expected, 0.001f) << what;
        }
    };
    for (const Case& test : cases) {
        const std::optional<AxialBendingCheck> check =
            axialBendingCheck(test.force, test.moment, test.length, h150, ss400);
        ASSERT_TRUE(check) << test.what;
        EXPECT_EQ(check->governing, test.governing) << test.what;
        EXPECT_NEAR(check->axialStress, test.axialStress, 0.01f) << test.what;
        EXPECT_NEAR(check->allowableAxialStress, test.allowableAxialStress, 0.05f) << test.what;
        EXPECT_NEAR(check->bendingStress, test.bendingStress, 0.01f) << test.what;
        EXPECT_EQ(check->allowableBendingStress, 1551.0f) << test.what;
        EXPECT_NEAR(check->eulerStress, test.eulerStress, 1.0f) << test.what;
        expectEquation(check->stabilityInteraction, test.stability, test.what);
        expectEquation(check->yieldInteraction, test.yield, test.what);
        expectEquation(check->smallAxialInteraction, test.smallAxial, test.what);
        expectEquation(check->tensionInteraction, test.tension, test.what);
        EXPECT_NEAR(check->ratio, test.ratio, 0.001f) << test.what;
        EXPECT_FLOAT_EQ(check->ratio * check->interaction, 1.0f) << test.what;
    }
}

TEST(AxialBendingCheck, AxialStressBeyondTheEulerStressFails) {
    // L 20 m: KL/rx = 2000 / 6.11 = 327.3, F'e = 10 504 692 / 327.3^2 = 98.0 < fa = 161.34.
    const SectionProperties h150 = *findSectionProperties("H-150X75X14(kg/m)");
    const std::optional<AxialBendingCheck> check =
        axialBendingCheck(2880.0f, 1500.0f, 20.0f, h150, ss400);
    ASSERT_TRUE(check);
    EXPECT_NEAR(check->eulerStress, 98.04f, 0.01f);
    EXPECT_LT(check->eulerMargin, 0.0f);
    EXPECT_EQ(check->governing, InteractionEquation::H1_1);
    EXPECT_TRUE(std::isinf(*check->stabilityInteraction));
    EXPECT_EQ(check->ratio, 0.0f);
    EXPECT_FALSE(check->passes());
}

TEST(AxialBendingCheck, ZeroMomentZeroLengthAndUnusableSections) {
    const SectionProperties h150 = *findSectionProperties("H-150X75X14(kg/m)");
    // P 0, M 0: tension with M' = 1 kg-m: H2-1 = (100 / 88.8) / 1551 = 7.2607e-4,
    // ratio = 1551 x 88.8 / 100 = 1377.29.
    const std::optional<AxialBendingCheck> idle = axialBendingCheck(0.0f, 0.0f, 4.0f, h150, ss400);
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->governing, InteractionEquation::H2_1);
    EXPECT_NEAR(idle->ratio, 1377.29f, 0.05f);
    // L 0: Fa = 0.6 Fy = 1410 and F'e infinite. P 14 100 kg, M 1000 kg-m:
    //   fa/Fa = 789.92 / 1410 = 0.5602;  fb/Fb = 1126.13 / 1551 = 0.7261
    //   H1-1 = 0.5602 + 0.85 x 0.7261 = 1.1774 < H1-2 = 0.5602 + 0.7261 = 1.2863
    const std::optional<AxialBendingCheck> stub =
        axialBendingCheck(14100.0f, 1000.0f, 0.0f, h150, ss400);
    ASSERT_TRUE(stub);
    EXPECT_TRUE(std::isinf(stub->eulerStress));
    EXPECT_EQ(stub->eulerMargin, 1.0f);
    EXPECT_EQ(stub->allowableAxialStress, 1410.0f);
    EXPECT_NEAR(*stub->stabilityInteraction, 1.1774f, 0.001f);
    EXPECT_EQ(stub->governing, InteractionEquation::H1_2);
    EXPECT_NEAR(stub->interaction, 1.2863f, 0.001f);

    SectionProperties noModulus = h150;
    noModulus.sectionModulus = 0.0f;
    SectionProperties noRadius = h150;
    noRadius.radiusX = 0.0f;
    EXPECT_FALSE(axialBendingCheck(2880.0f, 1500.0f, 4.0f, noModulus, ss400));
    EXPECT_FALSE(axialBendingCheck(2880.0f, 1500.0f, 4.0f, noRadius, ss400));
    EXPECT_FALSE(axialBendingCheck(2880.0f, 1500.0f, -1.0f, h150, ss400));
}

/*
 * L-50X50X4.43: Ag 5.64 cm^2, ry 1.50 cm, rv 0.96 cm; P 3000 kg over L 1.5 m.
 *   On rv: KL/rv = 150 / 0.96 = 156.25 > Cc:  Fa = 10 504 692 / 156.25^2 = 430.27;
 *          ratio = 430.27 x 5.64 / 3000 = 0.809: fails
 *   On ry: KL/ry = 150 / 1.5 = 100:  Fa = 877.13;  ratio = 877.13 x 5.64 / 3000 = 1.649
 */
TEST(SingleAngleCompression, BucklesOnTheMinorPrincipalRadius) {
    const SectionProperties angle = *findSectionProperties("L-50X50X4.43(kg/m)");
    const std::optional<SingleAngleCompression> check =
        singleAngleCompression(3000.0f, 1.5f, angle, ss400);
    ASSERT_TRUE(check);
    EXPECT_FLOAT_EQ(check->slenderness, 156.25f);
    EXPECT_NEAR(check->allowableStress, 430.27f, 0.01f);
    EXPECT_NEAR(check->ratio, 0.809f, 0.001f);
    const float onLegAxis = CompressionRatio(3000.0f, angle.area, 150.0f, angle.radiusY, ss400);
    EXPECT_NEAR(onLegAxis, 1.649f, 0.001f);
    EXPECT_LT(check->ratio, onLegAxis);

    // Not an angle, not compression, no length.
    EXPECT_FALSE(
        singleAngleCompression(3000.0f, 1.5f, *findSectionProperties("H-150X75X14(kg/m)"), ss400));
    EXPECT_FALSE(singleAngleCompression(-3000.0f, 1.5f, angle, ss400));
    EXPECT_FALSE(singleAngleCompression(0.0f, 1.5f, angle, ss400));
    EXPECT_FALSE(singleAngleCompression(3000.0f, NAN, angle, ss400));
}

} // namespace
} // namespace kav
