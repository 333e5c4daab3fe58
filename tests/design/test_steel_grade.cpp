// Steel grades and the grade that is current for the design.

#include "design/steel_grade.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(SteelGrade, GradesInTheOrderOffered) {
    const auto& grades = steelGrades();
    ASSERT_EQ(grades.size(), 4u);
    const SteelGrade expected[] = {
        {"SS400 / SM400", 2350, 4000},
        {"SS490", 2750, 4900},
        {"SM490", 3250, 4900},
        {"SM520", 3550, 5200},
    };
    for (std::size_t index = 0; index < grades.size(); ++index) {
        EXPECT_EQ(grades[index].caption, expected[index].caption);
        EXPECT_EQ(grades[index].yieldStress, expected[index].yieldStress);
        EXPECT_EQ(grades[index].tensileStrength, expected[index].tensileStrength);
        EXPECT_EQ(findSteelGrade(expected[index].caption), &grades[index]);
    }
    EXPECT_EQ(findSteelGrade("SS400"), nullptr);
}

TEST(SteelGrade, NoGradeReadsZeroUntilTheDefaultOrAChoiceApplies) {
    CurrentSteelGrade grade;
    EXPECT_EQ(grade.yieldStress(), 0);
    EXPECT_EQ(grade.caption(), "");
    grade.applyDefaultIfUnset();
    EXPECT_EQ(grade.caption(), "SS400 / SM400");
    EXPECT_EQ(grade.yieldStress(), 2350);
    EXPECT_EQ(grade.tensileStrength(), 4000);

    EXPECT_TRUE(grade.select("SM520"));
    EXPECT_EQ(grade.yieldStress(), 3550);
    grade.applyDefaultIfUnset(); // a chosen grade stays
    EXPECT_EQ(grade.yieldStress(), 3550);
    EXPECT_FALSE(grade.select("SM 520"));
    EXPECT_EQ(grade.caption(), "SM520");
}

} // namespace
} // namespace kav
