#include "design/section_steel.h"

#include <algorithm>
#include <array>

namespace kav {

namespace {

constexpr float thinLimit = 16.0f;   // mm
constexpr float middleLimit = 40.0f; // mm

struct ThicknessTable {
    std::string_view caption;
    std::array<std::int16_t, 3> yieldStress; ///< up to 16 mm, up to 40 mm, beyond
};

constexpr std::array<ThicknessTable, 4> tables{{
    {"SS400 / SM400", {2450, 2350, 2150}},
    {"SS490", {2850, 2750, 2550}},
    {"SM490", {3250, 3150, 2950}},
    {"SM520", {3650, 3550, 3350}},
}};

} // namespace

SectionSteel sectionSteel(const SteelGrade& grade, const SectionProperties& section) {
    SectionSteel steel{grade.yieldStress, grade.tensileStrength};
    steel.thickness = std::max(section.flangeThickness, section.webThickness) * 10.0f;
    const auto table = std::find_if(tables.begin(), tables.end(), [&](const ThicknessTable& t) {
        return t.caption == grade.caption;
    });
    if (table == tables.end()) {
        return steel;
    }
    const std::size_t range = steel.thickness <= thinLimit     ? 0
                              : steel.thickness <= middleLimit ? 1
                                                               : 2;
    const std::int16_t byThickness = table->yieldStress[range];
    if (byThickness < grade.yieldStress) {
        steel.yieldStress = byThickness;
        steel.reduced = true;
    }
    return steel;
}

} // namespace kav
