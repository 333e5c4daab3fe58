#pragma once
// The numbers a user types into the fields of a window (a generator's, the advisor's, the
// floor wizard's). A field holds nothing or one number; a typo such as "1O" or "3,1" is
// refused rather than read as the number it begins with.

#include <optional>
#include <string>
#include <string_view>

namespace kav {

/// True when the text is empty or holds only blanks.
bool isBlankText(std::string_view text);

/// Why a field's text is neither blank nor one number (readsAsNumber), or nothing when it is
/// either: "\"1O\" is not a number"; a text with a comma adds "(use a point for decimals)".
/// What a blank field means is the field's own rule.
std::optional<std::string> notOneNumber(std::string_view text);

/// True when the text is not one number but holds a comma, most likely typed for a decimal
/// point ("6,5"): notOneNumber then adds its hint.
bool hasDecimalComma(std::string_view text);

/// True when the text is one number whose value is whole ("4", " 4.0", "4E0"; not "2.5").
bool isWholeNumberText(std::string_view text);

} // namespace kav
