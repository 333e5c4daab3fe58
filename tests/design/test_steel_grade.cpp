// Steel grades and the default grade of a new document.

#include "design/steel_grade.h"
#include "model/document.h"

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

TEST(SteelGrade, TheDefaultIsTheFirstGrade) {
    EXPECT_EQ(defaultSteelGrade().caption, "SS400 / SM400");
    EXPECT_EQ(defaultSteelGrade().yieldStress, 2350);
    EXPECT_EQ(Document().steelGrade, defaultSteelGrade().caption);
}

} // namespace
} // namespace kav
