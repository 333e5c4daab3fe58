#pragma once
// The working of one complete check: every number the check took and found, kept so that the
// report, the calculation sheet, the workings for a spreadsheet and the verification read it
// and none works the check out again.
//
// Forces kg (P positive in compression), moments kg-m, lengths m, stresses kg/cm^2. The
// allowable stresses are those of AISC ASD; a combination's allowable-stress factor
// k stands beside them, and the ratio (capacity over demand, 1 or more passes) includes it.

#include <string_view>

namespace kav {

/// What the check judged.
enum class MemberCheckKind {
    Tension,          ///< D1 on the gross area, with L/r <= 300
    Compression,      ///< E2-1 / E2-2 on the largest KL/r, with KL/r <= 200
    AxialBending,     ///< H1-1 with H1-2, H1-3, or H2-1
    SlendernessLimit, ///< KL/r > 200 in compression or L/r > 300 in tension (B7)
    Shear,            ///< fv = V / (d tw) against Fv (F4-1, F4-2)
};

/// "tension", "compression", "axial force with bending", "slenderness limit".
std::string_view memberCheckName(MemberCheckKind kind);

struct MemberWorking {
    MemberCheckKind kind = MemberCheckKind::Tension;
    /// "D1", "D1 net", "E2-1", "E2-2", "H1-1", "H1-2", "H1-3", "H2-1", "F4-1", "F4-2", "B7"
    std::string_view equation;
    int combination = -1;      ///< index into the design's combinations; -1 without
    double stressFactor = 1.0; ///< k

    float axial = 0.0f;         ///< P
    float momentFirst = 0.0f;   ///< M at the first end, in the plane of bending
    float momentMidspan = 0.0f; ///< M at midspan
    float momentSecond = 0.0f;  ///< M at the second end
    float moment = 0.0f;        ///< the governing |M|

    float kx = 1.0f, lx = 0.0f, ky = 1.0f, ly = 0.0f; ///< factors, m
    float lb = 0.0f;                                  ///< m
    float cb = 1.0f;
    float slendernessX = 0.0f;     ///< Kx Lx / rx (/ rv for a single angle)
    float slendernessY = 0.0f;     ///< Ky Ly / ry (/ rv for a single angle)
    bool governedByX = false;      ///< the larger is about x
    float slenderness = 0.0f;      ///< the larger: KL/r in compression, L/r in tension
    float slendernessLimit = 0.0f; ///< 200 or 300

    std::int16_t yieldStress = 0;  ///< Fy taken, kg/cm^2
    float thickness = 0.0f;        ///< the section's thickest element, mm
    bool yieldReduced = false;     ///< Fy below the grade's own for that thickness
    std::string_view sectionClass; ///< its most slender element: compact, non-compact, slender
    float q = 1.0f;                ///< Q = Qs Qa of slender elements in compression (App. B5)

    float axialStress = 0.0f;            ///< fa = |P| / Ag
    float allowableAxialStress = 0.0f;   ///< Fa, or Ft = 0.60 Fy in tension
    bool bends = false;                  ///< bending was checked
    float bendingStress = 0.0f;          ///< fb = 100 |M| / Sx
    float allowableBendingStress = 0.0f; ///< Fb
    std::string_view bendingEquation;    ///< "F1-1", "F1-3", "F1-6" ... (bending_allowable.h)
    float compactLength = 0.0f;          ///< Lc, m
    float momentFactor = 0.0f;           ///< Cm
    float eulerStress = 0.0f;            ///< F'e of Kx Lx / rx
    float shear = 0.0f;                  ///< V, kg, the larger end shear in the plane
    float shearStress = 0.0f;            ///< fv = V / (d tw)
    float allowableShearStress = 0.0f;   ///< Fv
    std::string_view shearEquation;      ///< "F4-1" or "F4-2"
    float effectiveNetArea = 0.0f;       ///< Ae of a bolted connection, cm^2 (0 welded)
    float netStress = 0.0f;              ///< |P| / Ae
    float allowableNetStress = 0.0f;     ///< 0.50 Fu
    float interaction = 0.0f;            ///< the governing equation's value (k = 1)
    float ratio = 0.0f;                  ///< capacity / demand, k included

    bool passes() const { return ratio >= 1.0f; }
    /// K and L of the governing axis.
    float governingFactor() const { return governedByX ? kx : ky; }
    float governingLength() const { return governedByX ? lx : ly; }
};

} // namespace kav
