#pragma once
// The allowable stresses of AISC ASD (9th edition), each in one function named for its
// equation, and the limits they are chosen by. AISC ASD writes them in kips and inches; here
// every stress is in kg/cm^2 and every length in cm, the US constants kept as AISC ASD prints
// them and the units converted on the way in and out (1 ksi =
// 70.307 kg/cm^2, 1 in = 2.54 cm), so each formula can be read against its equation.
//
// Stresses are returned in double precision; the callers round them as their checks do.

#include <cstdint>
#include <string_view>

namespace kav {

/// kg/cm^2 in one ksi.
inline constexpr double kilogramsPerSquareCentimetrePerKsi = 70.30695796;
/// cm in one inch.
inline constexpr double centimetresPerInch = 2.54;

/// KL/r of a member in compression: at most 200 (B7).
inline constexpr float compressionSlendernessLimit = 200.0f;
/// L/r of a member in tension: at most 300 (B7).
inline constexpr float tensionSlendernessLimit = 300.0f;

/// Ft = 0.60 Fy on the gross area (D1)
double tensileAllowableStress(std::int16_t yieldStress);

/// Ft = 0.50 Fu on the effective net area (D1)
double tensileRuptureStress(std::int16_t tensileStrength);

/// Fb = 0.66 Fy, a compact section braced within Lc (F1-1)
double compactBendingStress(std::int16_t yieldStress);

/// Fb = 0.60 Fy, the most a section that is not compact, or not braced within Lc, may take
/// (F1-5, and the limit of F1-6 to F1-8)
double reducedBendingStress(std::int16_t yieldStress);

/// bf / 2tf of a compact flange: at most 65 / sqrt(Fy) (Fy in ksi; B5.1)
double compactFlangeLimit(std::int16_t yieldStress);

/// bf / 2tf of a non-compact flange: at most 95 / sqrt(Fy) (Fy in ksi; B5.1)
double noncompactFlangeLimit(std::int16_t yieldStress);

/// Fb = Fy (0.79 - 0.002 (bf / 2tf) sqrt(Fy)), Fy in ksi: a non-compact flange (F1-3)
double noncompactFlangeBendingStress(std::int16_t yieldStress, double flangeSlenderness);

/// Lc = min(76 bf / sqrt(Fy), 20000 / ((d / Af) Fy)), in and ksi: the longest unbraced length
/// of a compression flange at 0.66 Fy (F1.1); bf, d in cm, Af in cm^2, Lc in cm
double compactBracedLength(double flangeWidth, double depth, double flangeArea,
                           std::int16_t yieldStress);

/// Fb = (2/3 - Fy (l/rT)^2 / (1530e3 Cb)) Fy, Fy in ksi (F1-6)
double inelasticTorsionalBucklingStress(double slenderness, double cb, std::int16_t yieldStress);

/// Fb = 170e3 Cb / (l/rT)^2 ksi (F1-7)
double elasticTorsionalBucklingStress(double slenderness, double cb);

/// Fb = 12e3 Cb / (l d / Af) ksi, l, d in in, Af in in^2 (F1-8); l, d in cm, Af in cm^2
double flangeBucklingStress(double unbracedLength, double depth, double flangeArea, double cb);

/// sqrt(102e3 Cb / Fy), Fy in ksi: l/rT up to which F1-6 does not reduce 0.60 Fy
double inelasticTorsionalLimit(double cb, std::int16_t yieldStress);

/// sqrt(510e3 Cb / Fy), Fy in ksi: l/rT beyond which F1-7 replaces F1-6
double elasticTorsionalLimit(double cb, std::int16_t yieldStress);

/// Cb = 1.75 + 1.05 (M1/M2) + 0.3 (M1/M2)^2, at most 2.3, M1/M2 the ratio of the smaller to
/// the larger end moment, positive in reverse curvature (F1.3); 1 when both are zero
double momentGradientFactor(double smallerEndMoment, double largerEndMoment);

/// F'e = 12 pi^2 E / (23 (KL/rb)^2), rb in the plane of bending (H1); infinite at KL = 0
double eulerBucklingStress(double slenderness);

/// h / tw of a web up to which Fv = 0.40 Fy: 380 / sqrt(Fy), Fy in ksi (F4)
double unstiffenedWebLimit(std::int16_t yieldStress);

/// Fv = 0.40 Fy on the web d tw (F4-1)
double shearAllowableStress(std::int16_t yieldStress);

/// Fv = Fy Cv / 2.89 <= 0.40 Fy, a web beyond 380 / sqrt(Fy) without stiffeners (F4-2):
/// Cv = 45000 kv / (Fy (h/tw)^2) when below 0.8, else 190 / (h/tw) sqrt(kv / Fy), kv = 5.34
double slenderWebShearStress(std::int16_t yieldStress, double webSlenderness);

} // namespace kav
