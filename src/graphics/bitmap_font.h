#pragma once
// The small bitmap font of the pictures that `kav draw` rasterises: the characters of node,
// member and load numbers.

#include <array>
#include <cstdint>

namespace kav {

/// A glyph of 5 by 7 dots; rows[r] bit 4 is the leftmost dot of row r, row 0 the top.
struct Glyph {
    std::array<std::uint8_t, 7> rows{};
};

constexpr int glyphColumns = 5;
constexpr int glyphRows = 7;
/// Columns from one character to the next: the glyph and one blank column.
constexpr int glyphAdvance = 6;

/// The glyph of a character: digits, "-", "+", ".", "E" (either case); any other character
/// is an open box.
const Glyph& glyphOf(char character);

} // namespace kav
