#pragma once
// What the buckling analysis of a design found under one combination: the lowest load factor
// lambda of its loads at which the frame buckles in its plane, the amplification of its
// first-order moments 1 / (1 - 1 / lambda), and the mode. Below 10 second-order effects
// matter; at 1 or below the frame buckles under its loads and the design is refused.

#include <array>
#include <map>
#include <string>

namespace kav {

/// Lambda below which the report warns that second-order effects matter.
inline constexpr double secondOrderLoadFactor = 10.0;

struct BucklingCheck {
    std::string loads; ///< the combination's name; "" for the one set of loads
    double loadFactor = 0.0;
    std::string failure;    ///< why there is no load factor ("" when there is one)
    bool compressed = true; ///< false when no member is in compression: nothing to buckle
    /// X, Y and the rotation about Z of each node, the largest translation 1.
    std::map<int, std::array<double, 3>> mode;

    bool found() const { return failure.empty(); }
    /// 1 / (1 - 1 / lambda); infinite at lambda <= 1.
    double amplification() const;
    bool buckles() const { return found() && loadFactor <= 1.0; }
};

/// "Buckling load factor 8.45 under "D + L": moments amplified 1.13, below 10, second-order
/// effects matter"; "... buckles under its loads: the design is refused"; or why none.
std::string describeBuckling(const BucklingCheck& check);

} // namespace kav
