#pragma once
// Unit factors between the model's metres and the catalogue's centimetres.

namespace kav::units {

/// Lengths are typed in metres; the checks work with KL and section properties in cm, and
/// with moments in kg-cm where the analysis gives kg-m.
inline constexpr float centimetresPerMetre = 100.0f;

} // namespace kav::units
