#pragma once
// Capacity ratios of the allowable-stress member checks (AISC ASD).
//
// A capacity ratio is what the section can carry divided by what it must carry: 1 or more
// passes, below 1 fails. Forces are in kg, moments in kg-m, areas in cm^2, lengths and radii
// in cm, section moduli in cm^3 and stresses in kg/cm^2. Results are single precision; the
// yield stress Fy is the whole number of the steel grade.

#include <cstdint>

namespace kav {

/// The ten-digit pi the design formulas use (deliberately not a more precise value).
inline constexpr double designPi = 3.141592654;
/// Modulus of elasticity of steel, kg/cm^2.
inline constexpr double elasticModulus = 2040000.0;

/// Cc = sqrt(2 pi^2 E / Fy), rounded to single precision
float columnSlendernessLimit(std::int16_t yieldStress);

/// Fa = 12 pi^2 E / (23 c^2) when c > Cc, else Fy (1 - q^2/2) / (5/3 + 3q/8 - q^3/8), q = c/Cc
float allowableCompressiveStress(float slenderness, std::int16_t yieldStress);

/// Cc' = sqrt(2 pi^2 E / (Q Fy)), rounded to single precision: Cc of a section with slender
/// elements (AISC ASD Appendix B5); Q = 1 gives columnSlendernessLimit
float reducedSlendernessLimit(std::int16_t yieldStress, double q);

/// The same with slender elements (AISC ASD Appendix B5): Q Fy in place of Fy, and Cc' in
/// place of Cc; Q = 1 gives allowableCompressiveStress exactly
float reducedCompressiveStress(float slenderness, std::int16_t yieldStress, double q);

// A caller that goes on checking the same member keeps P' in its own variable.
/// P' = 0.01 kg when P = 0, else P
float tensionForce(float force);

/// M' = 1 kg-m when M = 0, else M
float bendingMoment(float moment);

/// ratio = |0.6 Fy Ag / P'|, P' = tensionForce(P)
float TensionRatio(float force, float area, std::int16_t yieldStress);

/// ratio = Fa Ag / P with Fa of c = KL / r (P > 0 is compression; no guard for P = 0)
/// = compressionRatioOfStress(columnAllowableStress(KL, r), Ag, P)
float CompressionRatio(float force, float area, float effectiveLength, float radius,
                       std::int16_t yieldStress);

/// Fa of the slenderness c = KL / r, c rounded to single precision; KL and r in cm
float columnAllowableStress(float effectiveLength, float radius, std::int16_t yieldStress);

/// ratio = Fa Ag / P for an allowable stress Fa already found (many columns of one section
/// and one length share it)
float compressionRatioOfStress(float allowableStress, float area, float force);

/// ratio = 0.66 Fy Sx / 100 / M', M' = bendingMoment(M)
float BendingRatio(float moment, float sectionModulus, std::int16_t yieldStress);

} // namespace kav
