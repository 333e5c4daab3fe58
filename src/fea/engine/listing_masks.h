#pragma once
// The masks by which the listing prints the results that are read back from it.

#include <string_view>

namespace kav::fea::listingMasks {

/// Member end forces and the midspan moment about the local 2-axis.
inline constexpr std::string_view endForce = "0.0000E+00";
/// The midspan moment about the local 3-axis (no mantissa digit for 0).
inline constexpr std::string_view midspanMomentZ = "#.0000E+00";
/// Node displacements.
inline constexpr std::string_view displacement = "0.0000E+00";

} // namespace kav::fea::listingMasks
