#pragma once
// The steel grades the design can use, and the one grade that is current for the whole run.

#include <array>
#include <cstdint>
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

/// The grade chosen for the design. It is not saved with the project: it lasts as long as the
/// program runs. Before any choice it reads Fy = 0, which tells the main window to apply the
/// default grade when it first loads.
class CurrentSteelGrade {
public:
    /// Makes the grade of that caption current; an unknown caption changes nothing (false).
    bool select(std::string_view caption);
    /// Applies the default grade when none has been chosen yet (Fy still 0).
    void applyDefaultIfUnset();

    bool isSet() const { return m_grade != nullptr; }
    std::string_view caption() const;
    std::int16_t yieldStress() const;
    std::int16_t tensileStrength() const;

private:
    const SteelGrade* m_grade = nullptr;
};

/// The system-wide current grade.
CurrentSteelGrade& currentSteelGrade();

} // namespace kav
