#pragma once
// Unit factors between the model's metres and the catalogue's centimetres.

namespace kav::units {

/// Lengths are typed in metres; the checks work with KL and section properties in cm.
inline constexpr float centimetresPerMetre = 100.0f;

} // namespace kav::units
