#pragma once
// The allowable bending stress Fb of a section about its strong axis (AISC ASD F1), from the
// unbraced length of its compression flange Lb and Cb:
//
//   H and I sections  Lb <= Lc: 0.66 Fy with a compact flange (F1-1), F1-3 with a non-compact
//                     one, 0.60 Fy Qs with a slender one (local_buckling.h, Appendix B5);
//                     Lb > Lc: the larger of F1-6 (or F1-7
//                     beyond its limit of l/rT) and F1-8, at most 0.60 Fy
//   channels          Lb <= Lc: 0.60 Fy; Lb > Lc: F1-8, at most 0.60 Fy (F1.3: a channel is
//                     not symmetrical about its web, so F1-1, F1-6 and F1-7 are not open to it)
//   tees              as an H section, but at most 0.60 Fy within Lc (F1.1 is for sections
//                     symmetrical about both axes), rT of the flange and a third of the web
//   angles            0.60 Fy (F1.3 limit); lateral buckling of an angle is not checked
// A section with a slender element takes at most 0.60 Fy Qs.
// rT = sqrt((tf bf^3 / 12 + hc tw^3 / 12) / (bf tf + hc tw)), hc = (d - 2 tf) / 6, the
// flange with one third of the compressed half of the web. Units: kg/cm^2 and cm.

#include "design/section_properties.h"

#include <cstdint>
#include <string_view>

namespace kav {

struct BendingAllowance {
    float stress = 0.0f; ///< Fb, kg/cm^2
    /// "F1-1", "F1-3", "F1-6", "F1-7", "F1-8", "0.60Fy" or "0.60FyQs"
    std::string_view equation;
    float compactLength = 0.0f; ///< Lc, cm (0 where no Lc applies)
    float slenderness = 0.0f;   ///< l / rT (0 where not used)
    bool compactFlange = true;  ///< bf / 2tf within 65 / sqrt(Fy)
};

/// Fb of the section over an unbraced length Lb (cm) with Cb, for Fy (kg/cm^2).
BendingAllowance bendingAllowance(const SectionProperties& section, float unbracedLength, float cb,
                                  std::int16_t yieldStress);

/// rT of the section's compression flange, cm.
double compressionFlangeRadius(const SectionProperties& section);

} // namespace kav
