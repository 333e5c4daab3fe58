// The steel of a section: Fy by the thickness of its thickest element, and tension on the
// effective net area of a bolted connection, recomputed by hand.

#include "design/design_member_checks.h"
#include "design/section_steel.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

const SteelGrade& grade(std::string_view caption) {
    return *findSteelGrade(caption);
}

SectionProperties section(std::string_view name) {
    return findSectionProperties(name).value();
}

TEST(SectionSteel, FyByTheThickestElementNeverAboveTheGrades) {
    struct Case {
        const char* grade;
        const char* section;
        std::int16_t fy;
        bool reduced;
    };
    const Case cases[] = {
        // tf 12 mm: within 16 mm, every grade's own Fy.
        {"SM490", "H-300X300X84.5(kg/m)*", 3250, false},
        {"SS400 / SM400", "H-300X300X84.5(kg/m)*", 2350, false},
        // tf 21 mm: SM490 falls to its 16 to 40 mm value; SS400's own Fy is that value.
        {"SM490", "H-400X400X172(kg/m)", 3150, true},
        {"SS400 / SM400", "H-400X400X172(kg/m)", 2350, false},
        {"SM520", "H-400X400X172(kg/m)", 3550, false},
    };
    for (const Case& c : cases) {
        const SectionSteel steel = sectionSteel(grade(c.grade), section(c.section));
        EXPECT_EQ(steel.yieldStress, c.fy) << c.grade << " " << c.section;
        EXPECT_EQ(steel.reduced, c.reduced) << c.grade << " " << c.section;
        EXPECT_EQ(steel.tensileStrength, grade(c.grade).tensileStrength);
    }
    EXPECT_FLOAT_EQ(sectionSteel(grade("SM490"), section("H-400X400X172(kg/m)")).thickness, 21.0f);
}

/*
 * L-75X75X8.85 (t 8 mm, Ag 11.36 cm^2) in tension, P = -10000 kg, one hole of 22 mm in a
 * cross-section, U = 0.75, SS400 (Fu 4000 kg/cm^2):
 *   An = 11.36 - 1 x 2.2 x 0.8 = 9.60 cm^2;  Ae = 0.75 x 9.60 = 7.20 cm^2
 *   gross: 0.60 Fy Ag / P = 1410 x 11.36 / 10000 = 1.602
 *   net:   0.50 Fu Ae / P = 2000 x 7.20 / 10000 = 1.440, which governs
 */
TEST(SectionSteel, TensionOnTheEffectiveNetAreaOfABoltedConnection) {
    DesignLengths lengths;
    lengths.lx = lengths.ly = lengths.lb = 1.0f;
    lengths.holes = 1;
    lengths.holeDiameter = 22.0f;
    lengths.shearLag = 0.75f;
    MemberEndForces forces;
    forces.first.axial = -10000.0;
    const SectionSteel ss400 = sectionSteel(grade("SS400 / SM400"), section("L-75X75X8.85(kg/m)"));
    const auto working = designMemberWorking(forces, StructureKind::Truss, lengths,
                                             section("L-75X75X8.85(kg/m)"), ss400, 0.85f);
    ASSERT_TRUE(working);
    EXPECT_NEAR(working->effectiveNetArea, 7.20, 1e-4);
    EXPECT_NEAR(working->netStress, 10000.0 / 7.2, 0.01);
    EXPECT_EQ(working->allowableNetStress, 2000.0f);
    EXPECT_EQ(working->equation, "D1 net");
    EXPECT_NEAR(working->ratio, 1.44, 1e-4);
    // Welded: the gross area alone.
    lengths.holes = 0;
    const auto welded = designMemberWorking(forces, StructureKind::Truss, lengths,
                                            section("L-75X75X8.85(kg/m)"), ss400, 0.85f);
    ASSERT_TRUE(welded);
    EXPECT_EQ(welded->equation, "D1");
    EXPECT_NEAR(welded->ratio, 1410.0 * 11.36 / 10000.0, 1e-4);
}

} // namespace
} // namespace kav
