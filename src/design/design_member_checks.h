#pragma once
// The complete check of one analysis member in one section, as a part of its design member:
// its slenderness against the limits, its axial force on the design member's KL/r about each
// axis, and, where the design member bends, the interaction equations with Fb from its
// unbraced length. Returns the working (member_working.h).
//
//   compression  KL/r = max(Kx Lx / rx, Ky Ly / ry); a single angle max(Kx Lx, Ky Ly) / rv;
//                above 200 the check fails (B7, ratio 200 / (KL/r)); else Fa (E2-1, E2-2)
//   tension      L/r = max(Lx / rx, Ly / ry) (a single angle on rv); above 300 the check
//                fails (B7, ratio 300 / (L/r)); else Ft = 0.60 Fy on Ag (D1)
//   bending      fb = 100 |M| / Sx, Fb (bending_allowable.h) of Lb and Cb; compression:
//                fa/Fa <= 0.15 H1-3, else the larger of H1-1 (F'e of Kx Lx / rx, Cm) and
//                H1-2; tension: H2-1; and shear, fv = V / (d tw) against Fv = 0.40 Fy (F4-1),
//                or F4-2 for a web beyond h/tw = 380 / sqrt(Fy), V the larger end shear in
//                the plane of bending; the smaller ratio governs
//   net area     a bolted connection (holes in the design member's lengths): in tension also
//                k 0.50 Fu Ae / |P| (D1), Ae = U (Ag - n d t), t the leg of an angle, else the
//                flange; Fu of the grade
//   Fy           of the grade for the section's thickest element (section_steel.h)
//   slender      elements of the section in compression (local_buckling.h) take Q = Qs Qa:
//                Fa of Q Fy with Cc' = sqrt(2 pi^2 E / (Q Fy)) (Appendix B5)
// P is the axial force at the member's first end (kg, + compression), M the largest moment of
// its ends and midspan in the plane of bending (about the local 2-axis for a floor, the local
// 3-axis otherwise); M = 0 counts as 1 kg-m. Lengths m, radii cm, stresses kg/cm^2, single
// precision. The ratio is k / interaction (k the combination's allowable-stress factor) or
// k Fa Ag / P, k Ft Ag / P; a slenderness limit takes no k.

#include "design/design_members.h"
#include "design/member_working.h"
#include "design/section_properties.h"
#include "design/section_steel.h"
#include "model/analysis_results.h"
#include "model/document.h"

#include <cstdint>
#include <optional>

namespace kav {

/// Cb of the member's own ends: 1 unless the lengths ask for the end moments, and 1 when the
/// moment at midspan is larger than at both ends.
float momentGradientOf(const MemberEndForces& forces, StructureKind checkedAs, MomentGradient rule);

/// The working above; nothing when a property the check needs is not positive.
std::optional<MemberWorking>
designMemberWorking(const MemberEndForces& forces, StructureKind checkedAs,
                    const DesignLengths& lengths, const SectionProperties& section,
                    const SectionSteel& steel, float momentFactor, double stressFactor = 1.0);

} // namespace kav
