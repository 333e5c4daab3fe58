#include "steel_grade_option.h"

#include "design/steel_grade.h"

#include <ostream>

namespace kav::cli {

bool knownGradeOrReport(std::string_view caption, std::ostream& err) {
    if (findSteelGrade(caption) != nullptr) {
        return true;
    }
    err << "kav: " << unknownGradeMessage(caption) << '\n';
    err << "kav: the grades are";
    const char* separator = " ";
    for (const SteelGrade& grade : steelGrades()) {
        err << separator << '"' << grade.caption << '"';
        separator = ", ";
    }
    err << '\n';
    return false;
}

} // namespace kav::cli
