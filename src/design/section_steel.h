#pragma once
// The steel of one section: the yield stress of its grade for the thickness of its thickest
// element, by the JIS tables of the grades (JIS G3101 for SS400 and SS490, JIS G3106 for SM490
// and SM520), and the tensile strength Fu the net area is checked with.
//
//   thickest element t   SS400   SS490   SM490   SM520      (Fy, kg/cm^2, as N/mm^2 x 10)
//   t <= 16 mm           2450    2850    3250    3650
//   16 < t <= 40 mm      2350    2750    3150    3550
//   t > 40 mm            2150    2550    2950    3350
// A grade's own Fy, the value it is named by, is never raised: Fy = min(the grade's, the
// table's). So SS400, SS490 and SM520, whose own Fy is that of 16 to 40 mm, fall only above
// 40 mm, and SM490 (3250, the value up to 16 mm) above 16 mm.

#include "design/section_properties.h"
#include "design/steel_grade.h"

#include <cstdint>

namespace kav {

struct SectionSteel {
    std::int16_t yieldStress = 0;     ///< Fy, kg/cm^2
    std::int16_t tensileStrength = 0; ///< Fu, kg/cm^2; 0 leaves the net area unchecked
    float thickness = 0.0f;           ///< the section's thickest element, mm
    bool reduced = false;             ///< Fy below the grade's own for that thickness
};

/// Fy and Fu of the grade for the section.
SectionSteel sectionSteel(const SteelGrade& grade, const SectionProperties& section);

} // namespace kav
