// Local buckling and shear, recomputed by hand for SS400 (Fy = 2350 kg/cm^2 = 33.42 ksi,
// sqrt(Fy) = 5.7813): the classes of each shape's elements, Qs and Qa, Fa with Q, and fv
// against Fv.

#include "design/allowable_stresses.h"
#include "design/bending_allowable.h"
#include "design/capacity_ratios.h"
#include "design/design_member_checks.h"
#include "design/local_buckling.h"
#include "design/section_properties.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kav {
namespace {

constexpr std::int16_t ss400 = 2350;
const double rootFy = std::sqrt(2350.0 / kilogramsPerSquareCentimetrePerKsi);

SectionProperties section(std::string_view name) {
    return findSectionProperties(name).value();
}

/*
 *   H-300X300X84.5   bf/2tf = 302/24 = 12.58, 65/5.781 = 11.24 < 12.58 <= 95/5.781 = 16.43
 *   H-600X200X106    h/tw = (600 - 34)/11 = 51.45 > 253/5.781 = 43.76: a slender web
 *   L-100X100X10.7   b/t = 100/7 = 14.29 > 76/5.781 = 13.15: Qs = 1.340 - 0.00447 x 14.29 x
 *                    5.781 = 0.9708 (B5-1)
 *   T-75X75X7.00     bf/2tf = 75/14 = 5.36, d/tw = 75/5 = 15 <= 127/5.781 = 21.97: compact
 */
TEST(LocalBuckling, ClassesAndReductionsOfEachShape) {
    struct Case {
        const char* section;
        ElementClass flange, web;
        double qs;
    };
    const Case cases[] = {
        {"H-150X75X14(kg/m)", ElementClass::Compact, ElementClass::Compact, 1.0},
        {"H-300X300X84.5(kg/m)*", ElementClass::NonCompact, ElementClass::Compact, 1.0},
        {"H-600X200X106(kg/m)", ElementClass::Compact, ElementClass::Slender, 1.0},
        {"L-100X100X10.7(kg/m)", ElementClass::Slender, ElementClass::Compact,
         1.340 - 0.00447 * (100.0 / 7.0) * rootFy},
        {"L-75X75X8.85(kg/m)", ElementClass::Compact, ElementClass::Compact, 1.0},
        {"T-75X75X7.00(kg/m)", ElementClass::Compact, ElementClass::Compact, 1.0},
    };
    for (const Case& c : cases) {
        const LocalBuckling classes = localBuckling(section(c.section), ss400);
        EXPECT_EQ(classes.flange, c.flange) << c.section;
        EXPECT_EQ(classes.web, c.web) << c.section;
        EXPECT_NEAR(classes.qs, c.qs, 1e-5) << c.section;
    }
    EXPECT_EQ(elementClassName(localBuckling(section("H-600X200X106(kg/m)"), ss400).worst()),
              "slender");
}

/*
 * H-600X200X106 in compression at f = 20 ksi (1406.1 kg/cm^2):
 *   be = 253 x 1.1 / sqrt(20) (1 - 50.3 / (51.45 sqrt(20))) = 62.23 x 0.78138 = 48.63 cm
 *   Qa = (134.4 - (56.6 - 48.63) x 1.1) / 134.4 = 0.9348
 * At f = 10 ksi be exceeds h: the whole web works, Qa = 1.
 */
TEST(LocalBuckling, TheEffectiveAreaOfASlenderWeb) {
    const SectionProperties h600 = section("H-600X200X106(kg/m)");
    const LocalBuckling classes = localBuckling(h600, ss400);
    const double f = 20.0;
    const double ratio = 56.6 / 1.1;
    const double be = 253.0 * 1.1 / std::sqrt(f) * (1.0 - 50.3 / (ratio * std::sqrt(f)));
    EXPECT_NEAR(effectiveAreaFactor(h600, classes, f * kilogramsPerSquareCentimetrePerKsi),
                (134.4 - (56.6 - be) * 1.1) / 134.4, 1e-6);
    EXPECT_DOUBLE_EQ(effectiveAreaFactor(h600, classes, 10.0 * kilogramsPerSquareCentimetrePerKsi),
                     1.0);
}

/*
 * The slender angle in compression, KL/r = 50: Q Fy = 0.9708 x 2350 = 2281.4,
 *   Cc' = sqrt(2 pi^2 E / (Q Fy)) = 132.86, Fa = Q Fy (1 - c^2/2) / (5/3 + 3c/8 - c^3/8),
 *   c = 50 / Cc' (Appendix B5); with Q = 1 the column formula of E2-1 exactly.
 */
TEST(LocalBuckling, FaOfASlenderAngleTakesQ) {
    const double q = 1.340 - 0.00447 * (100.0 / 7.0) * rootFy;
    const double yield = q * 2350.0;
    const double limit = std::sqrt(2.0 * designPi * designPi * elasticModulus / yield);
    const double c = 50.0 / limit;
    const double fa = yield * (1.0 - c * c / 2.0) / (5.0 / 3.0 + 3.0 * c / 8.0 - c * c * c / 8.0);
    EXPECT_NEAR(reducedCompressiveStress(50.0f, ss400, q), fa, 0.01);
    EXPECT_EQ(reducedCompressiveStress(50.0f, ss400, 1.0),
              allowableCompressiveStress(50.0f, ss400));
    // Elastic buckling is not reduced.
    EXPECT_EQ(reducedCompressiveStress(180.0f, ss400, q),
              allowableCompressiveStress(180.0f, ss400));
    // In bending a slender leg takes 0.60 Fy Qs.
    const BendingAllowance bending =
        bendingAllowance(section("L-100X100X10.7(kg/m)"), 100.0f, 1.0f, ss400);
    EXPECT_EQ(bending.equation, "0.60FyQs");
    EXPECT_NEAR(bending.stress, 0.6 * 2350.0 * q, 0.01);
}

/*
 * A short beam, H-150X75X14 (d 15 cm, tw 0.5 cm), V = 2000 kg, M = 500 kg-m over 1 m:
 *   fv = 2000 / (15 x 0.5) = 266.67 kg/cm^2 against Fv = 0.40 Fy = 940 (h/tw = 27.2 within
 *   380/5.781 = 65.7: F4-1); shear ratio 940 / 266.67 = 3.525, bending governs.
 * V = 8000 kg: fv = 1066.67 > 940: shear governs, ratio 0.881.
 */
TEST(ShearCheck, FvOfTheWebAgainstF41) {
    const SectionProperties h150 = section("H-150X75X14(kg/m)");
    DesignLengths lengths;
    lengths.lx = lengths.ly = lengths.lb = 1.0f;
    lengths.bends = true;
    MemberEndForces forces;
    forces.first.momentZ = 500.0;
    forces.first.shearY = 2000.0;
    forces.second.shearY = -2000.0;
    const auto light =
        designMemberWorking(forces, StructureKind::Frame, lengths, h150, {ss400}, 0.85f);
    ASSERT_TRUE(light);
    EXPECT_NEAR(light->shearStress, 266.67, 0.01);
    EXPECT_EQ(light->allowableShearStress, 940.0f);
    EXPECT_EQ(light->shearEquation, "F4-1");
    EXPECT_EQ(light->kind, MemberCheckKind::AxialBending);

    forces.first.shearY = 8000.0;
    const auto heavy =
        designMemberWorking(forces, StructureKind::Frame, lengths, h150, {ss400}, 0.85f);
    ASSERT_TRUE(heavy);
    EXPECT_EQ(heavy->kind, MemberCheckKind::Shear);
    EXPECT_EQ(heavy->equation, "F4-1");
    EXPECT_NEAR(heavy->ratio, 940.0 / (8000.0 / 7.5), 1e-4);
    // A web beyond 380 / sqrt(Fy) takes F4-2, less than 0.40 Fy.
    EXPECT_LT(slenderWebShearStress(ss400, 100.0), shearAllowableStress(ss400));
}

} // namespace
} // namespace kav
