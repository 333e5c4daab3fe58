// Capacity ratios of tension, compression and bending, with the worked values of the design
// rules for SS400 (Fy 2350 kg/cm^2).

#include "design/capacity_ratios.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kav {
namespace {

constexpr std::int16_t ss400 = 2350;
constexpr std::int16_t sm520 = 3550;

TEST(CapacityRatios, SlendernessLimitAndStressOfAStockyColumn) {
    EXPECT_NEAR(columnSlendernessLimit(ss400), 130.90f, 0.005f);
    EXPECT_NEAR(columnSlendernessLimit(sm520), 106.50f, 0.005f);
    // c = 0 gives Fa = 0.6 Fy.
    EXPECT_NEAR(allowableCompressiveStress(0.0f, ss400), 1410.0f, 0.01f);
    EXPECT_NEAR(allowableCompressiveStress(0.0f, sm520), 2130.0f, 0.01f);
}

TEST(CapacityRatios, AllowableCompressiveStressOnBothSidesOfTheLimit) {
    struct Case {
        std::int16_t yieldStress;
        float slenderness;
        float stress; // hand-computed, kg/cm^2
    };
    const Case cases[] = {
        {ss400, 100.0f, 877.13f},  // inelastic
        {sm520, 100.0f, 1036.48f}, // inelastic, another grade
        {ss400, 200.0f, 262.62f},  // elastic: 12 pi^2 E / (23 x 200^2), any grade
        {sm520, 200.0f, 262.62f},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(allowableCompressiveStress(test.slenderness, test.yieldStress), test.stress,
                    0.01f)
            << "Fy " << test.yieldStress << ", c " << test.slenderness;
    }
}

TEST(CapacityRatios, SlendernessEqualToTheLimitTakesTheInelasticFormula) {
    for (std::int16_t yieldStress : {ss400, sm520}) {
        const float limit = columnSlendernessLimit(yieldStress);
        // q = 1: Fy (1 - 1/2) / (5/3 + 3/8 - 1/8) = 6 Fy / 23.
        const float inelastic = static_cast<float>(yieldStress * 0.5 / (5.0 / 3.0 + 0.25));
        EXPECT_FLOAT_EQ(allowableCompressiveStress(limit, yieldStress), inelastic);
        // Just beyond the limit the elastic formula continues without a step.
        const float beyond = std::nextafter(limit, 1000.0f);
        EXPECT_NEAR(allowableCompressiveStress(beyond, yieldStress), inelastic, 0.01f);
    }
}

TEST(CapacityRatios, WorkedCompressionOfAnH100InATrussMember) {
    // H-100X100X17.2: Ag 21.9 cm^2, r,min 2.47 cm, P = 10 000 kg compression.
    struct Case {
        float lengthCm;
        float slenderness;
        float stress;
        float ratio;
    };
    const Case cases[] = {
        {300.0f, 121.46f, 699.0f, 1.53f}, // passes
        {500.0f, 202.43f, 256.4f, 0.56f}, // fails
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(test.lengthCm / 2.47f, test.slenderness, 0.005f);
        EXPECT_NEAR(allowableCompressiveStress(test.lengthCm / 2.47f, ss400), test.stress, 0.05f);
        EXPECT_NEAR(CompressionRatio(10000.0f, 21.9f, test.lengthCm, 2.47f, ss400), test.ratio,
                    0.005f);
    }
}

TEST(CapacityRatios, ZeroLengthInCompressionCarriesSixTenthsOfYield) {
    EXPECT_NEAR(CompressionRatio(1410.0f, 1.0f, 0.0f, 2.47f, ss400), 1.0f, 1e-6f);
}

TEST(CapacityRatios, TensionIsAbsoluteAndAZeroForceIsATinyTension) {
    EXPECT_NEAR(TensionRatio(-20000.0f, 21.9f, ss400), 1.54f, 0.005f);
    EXPECT_NEAR(TensionRatio(20000.0f, 21.9f, ss400), 1.54f, 0.005f);
    // P = 0 counts as 0.01 kg: 0.6 x 2350 x 21.9 / 0.01.
    EXPECT_NEAR(TensionRatio(0.0f, 21.9f, ss400), 3087900.0f, 1.0f);
    EXPECT_EQ(tensionForce(0.0f), 0.01f);
    EXPECT_EQ(tensionForce(-3.0f), -3.0f);
}

TEST(CapacityRatios, BendingWorkedValueAndZeroMoment) {
    // H-200X100X21.3, Sx 184 cm^3, M = 2000 kg-m.
    EXPECT_NEAR(BendingRatio(2000.0f, 184.0f, ss400), 1.43f, 0.005f);
    // M = 0 counts as 1 kg-m.
    EXPECT_NEAR(BendingRatio(0.0f, 184.0f, ss400), 2853.84f, 0.01f);
    EXPECT_EQ(bendingMoment(0.0f), 1.0f);
    EXPECT_EQ(bendingMoment(-2.5f), -2.5f);
}

TEST(CapacityRatios, RatiosOfExactlyOne) {
    // 0.6 x 2350 = 1410 kg/cm^2 and 0.66 x 2350 = 1551 kg/cm^2.
    EXPECT_EQ(TensionRatio(-14100.0f, 10.0f, ss400), 1.0f);
    EXPECT_EQ(BendingRatio(1551.0f, 100.0f, ss400), 1.0f);
    EXPECT_EQ(CompressionRatio(14100.0f, 10.0f, 0.0f, 2.0f, ss400), 1.0f);
}

} // namespace
} // namespace kav
