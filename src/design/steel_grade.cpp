#include "design/steel_grade.h"

namespace kav {

namespace {

// Fy and Fu are the JIS minimum yield and tensile strengths in N/mm^2, times ten.
// SM490: 325 N/mm^2 (thickness up to 16 mm) gives 3250.
constexpr std::array<SteelGrade, 4> grades{{
    {"SS400 / SM400", 2350, 4000},
    {"SS490", 2750, 4900},
    {"SM490", 3250, 4900},
    {"SM520", 3550, 5200},
}};

} // namespace

const std::array<SteelGrade, 4>& steelGrades() {
    return grades;
}

const SteelGrade* findSteelGrade(std::string_view caption) {
    for (const auto& grade : grades) {
        if (grade.caption == caption) {
            return &grade;
        }
    }
    return nullptr;
}

const SteelGrade& defaultSteelGrade() {
    return grades.front();
}

const SteelGrade* designGrade(std::string_view caption) {
    return caption.empty() ? &defaultSteelGrade() : findSteelGrade(caption);
}

std::string unknownGradeMessage(std::string_view caption) {
    return "no steel grade is named \"" + std::string(caption) + "\"";
}

} // namespace kav
