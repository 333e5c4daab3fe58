#pragma once
// The steel grades the design can use. The grade of a design is the document's steelGrade
// caption, chosen in the section selection window and held for the run.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kav {

struct SteelGrade {
    std::string_view caption;     ///< as the section selection window offers it
    std::int16_t yieldStress;     ///< Fy, kg/cm^2: the only grade value the checks read
    std::int16_t tensileStrength; ///< Fu, kg/cm^2: recorded with the grade, read by nothing
};

/// "SS400 / SM400", "SS490", "SM490", "SM520", in the order the window offers them.
const std::array<SteelGrade, 4>& steelGrades();

/// The grade of that caption (exactly), or nullptr.
const SteelGrade* findSteelGrade(std::string_view caption);

/// "SS400 / SM400", the grade that applies until the user chooses one.
const SteelGrade& defaultSteelGrade();

/// The grade a design takes from a document's caption: the default grade while none is named,
/// else the grade of that caption; nullptr for a caption that names none.
const SteelGrade* designGrade(std::string_view caption);

/// The one refusal of a caption that names no grade: no steel grade is named "...".
std::string unknownGradeMessage(std::string_view caption);

} // namespace kav
