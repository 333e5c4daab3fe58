#pragma once
// Local buckling of a section's elements (AISC ASD B5.1 and Appendix B5): each element classed
// compact, non-compact or slender for the grade, and the reduction factors of slender elements
// in compression, Qs (unstiffened) and Qa (stiffened, the effective area of a web).
//
//   element                       width / thickness   compact     non-compact   Qs or Qa
//   flange of an H, I or tee      bf / 2tf            65/sqrt(Fy)  95/sqrt(Fy)  B5-3, B5-4
//   flange of a channel           bf / tf             65/sqrt(Fy)  95/sqrt(Fy)  B5-3, B5-4
//   leg of a single angle         b / t (longer leg)  -           76/sqrt(Fy)   B5-1, B5-2
//   stem of a tee (compression)   d / tw              -           127/sqrt(Fy)  B5-5, B5-6
//   web of an H, I or channel     h / tw, h = d-2tf   640/sqrt(Fy) 253/sqrt(Fy) in axial
//                                                                  compression: Qa of B5-8
// Fy in ksi in the limits (the limits in the table are AISC ASD's); a web in bending
// within 640/sqrt(Fy) is compact. Every rolled web of the catalogue is compact in bending.

#include "design/section_properties.h"

#include <cstdint>
#include <string_view>

namespace kav {

enum class ElementClass { Compact, NonCompact, Slender };

/// "compact", "non-compact", "slender".
std::string_view elementClassName(ElementClass elementClass);

struct LocalBuckling {
    ElementClass flange = ElementClass::Compact; ///< the projecting element: flange, leg, stem
    ElementClass web = ElementClass::Compact;    ///< the web of an H, I or channel in compression
    float flangeSlenderness = 0.0f;              ///< its width / thickness
    float webSlenderness = 0.0f;                 ///< h / tw
    float qs = 1.0f;                             ///< Qs of the slender projecting element
    ElementClass worst() const { return flange > web ? flange : web; }
};

/// The classes of the section's elements for Fy (kg/cm^2), and Qs.
LocalBuckling localBuckling(const SectionProperties& section, std::int16_t yieldStress);

/// Qa of a slender web under the axial stress f (kg/cm^2): the effective area over the gross,
///   be = 253 tw / sqrt(f) (1 - 50.3 / ((h/tw) sqrt(f))) <= h   (in, ksi; B5-8)
///   Qa = (Ag - (h - be) tw) / Ag
/// 1 for a web that is not slender.
double effectiveAreaFactor(const SectionProperties& section, const LocalBuckling& classes,
                           double axialStress);

} // namespace kav
