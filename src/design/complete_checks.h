#pragma once
// The complete member checks an engineer adds to the allowable-stress checks (AISC ASD):
// axial force with bending by the interaction equations, and single angles in compression on
// their minor principal radius. Formulas only: nothing here reads a model or a design.
//
// Forces are in kg (P positive in compression), moments in kg-m, lengths in m, radii in cm,
// areas in cm^2, section moduli in cm^3 and stresses in kg/cm^2; K = 1. Every number is
// single precision and every ratio is a capacity ratio: 1 or more passes.

#include "design/section_properties.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kav {

/// Cm of a member of a frame free to sway.
inline constexpr float swayMomentFactor = 0.85f;

/// The interaction equations of AISC ASD chapter H.
enum class InteractionEquation {
    H1_1, ///< compression, stability: fa/Fa + Cm fb / ((1 - fa/F'e) Fb)
    H1_2, ///< compression, yield at the supports: fa/(0.6 Fy) + fb/Fb
    H1_3, ///< compression with fa/Fa <= 0.15: fa/Fa + fb/Fb
    H2_1, ///< tension: fa/(0.6 Fy) + fb/Fb
};

/// "H1-1", "H1-2", "H1-3" or "H2-1".
std::string_view interactionEquationName(InteractionEquation equation);

/// Every number of one axial-with-bending check. The slenderness, Fa, F'e and 1 - fa/F'e are
/// worked out for compression only and read 0 in tension.
struct AxialBendingCheck {
    bool compression = false;            ///< P > 0
    float slenderness = 0.0f;            ///< KL / r,min, the buckling slenderness
    float bendingSlenderness = 0.0f;     ///< KL / rb, rb = rx in the plane of bending
    float axialStress = 0.0f;            ///< fa = |P| / Ag
    float allowableAxialStress = 0.0f;   ///< Fa of KL / r,min; 0.6 Fy in tension
    float axialRatio = 0.0f;             ///< fa / Fa (or fa / 0.6 Fy in tension)
    float bendingStress = 0.0f;          ///< fb = 100 |M| / Sx
    float allowableBendingStress = 0.0f; ///< Fb = 0.66 Fy
    float eulerStress = 0.0f;            ///< F'e = 12 pi^2 E / (23 (KL/rb)^2); infinite at L = 0
    float eulerMargin = 0.0f;            ///< 1 - fa / F'e
    std::optional<float> stabilityInteraction;  ///< H1-1; infinite when 1 - fa/F'e <= 0
    std::optional<float> yieldInteraction;      ///< H1-2
    std::optional<float> smallAxialInteraction; ///< H1-3
    std::optional<float> tensionInteraction;    ///< H2-1
    InteractionEquation governing = InteractionEquation::H2_1; ///< the largest value
    float interaction = 0.0f;                                  ///< the governing equation's value
    float ratio = 0.0f; ///< 1 / interaction (0 when the interaction is infinite)

    bool passes() const { return ratio >= 1.0f; }
};

/// Axial force P (kg, + compression) with the governing moment M (kg-m) about the strong
/// axis, over a member of length L (m, K = 1), for the section with yield stress Fy and the
/// factor Cm. P > 0 takes H1-3 when fa/Fa <= 0.15, else the larger of H1-1 and H1-2; P <= 0
/// takes H2-1. M = 0 counts as 1 kg-m, as in the bending check, so the ratio stays finite.
/// Nothing when Ag, Sx, r,min or rx is not positive, or L is negative or not finite.
std::optional<AxialBendingCheck> axialBendingCheck(float axialForce, float moment,
                                                   float lengthMetres,
                                                   const SectionProperties& section,
                                                   std::int16_t yieldStress,
                                                   float momentFactor = swayMomentFactor);

/// A single angle in compression, checked about its minor principal axis.
struct SingleAngleCompression {
    float slenderness = 0.0f;     ///< KL / rv
    float allowableStress = 0.0f; ///< Fa of KL / rv, kg/cm^2
    float ratio = 0.0f;           ///< Fa Ag / P
};

/// The compression check of CompressionRatio with r = rv, the smallest principal radius, over
/// a member of length L (m, K = 1). Nothing when the section is not a single angle, P (kg) is
/// not compression, Ag or rv is not positive, or L is negative or not finite.
std::optional<SingleAngleCompression> singleAngleCompression(float axialForce, float lengthMetres,
                                                             const SectionProperties& section,
                                                             std::int16_t yieldStress);

} // namespace kav
