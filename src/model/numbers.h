#pragma once
// How the system reads numbers out of texts and writes them back.
//
// Every value in the model is text; every Part reads it with textValue() and the whole-number
// and single-precision conversions below, and writes numbers with formatMask() or the shortest
// forms. Nothing here depends on the locale: the decimal separator is always ".".

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kav {

/// Raised where a value does not fit the 16-bit whole numbers of the model (or is not a number).
class NumberOverflow : public std::range_error {
public:
    explicit NumberOverflow(const std::string& what) : std::range_error(what) {}
};

/// The value of a text: blanks, tabs and line feeds anywhere are skipped; then an optional sign,
/// digits with at most one ".", and an optional exponent ("E" or "D", either case, optional
/// sign, digits) are read up to the first character that cannot continue the number.
/// A text without a number reads 0. A value beyond the range of a double reads +-infinity.
double textValue(std::string_view text);

/// True when the whole text, leading and trailing blanks aside, is one number by the rule of
/// textValue ("12", " -3.5 ", "1E3"); false for "", "3.5m", "abc". Used by the table sort.
bool readsAsNumber(std::string_view text);

/// True when the text, leading blanks aside, starts with a number by the rule of textValue
/// ("2.5m", "-3", ".5"); false for "", "abc", "m2", "-". What follows the number is not looked at.
bool beginsWithNumber(std::string_view text);

/// Nearest whole number, halves to the even neighbour, in -32768..32767.
/// Throws NumberOverflow outside that range and for NaN.
std::int16_t toWhole16(double value);

/// toWhole16(textValue(text)).
std::int16_t wholeValue(std::string_view text);

/// The value rounded to single precision (beyond the float range it becomes +-infinity).
float toSingle(double value);

/// toSingle(textValue(text)).
float singleValue(std::string_view text);

/// A setting typed as one number above 0 and finite (Cm, a deflection limit), in single
/// precision; nothing for any other text.
std::optional<float> positiveSetting(std::string_view text);

/// The integer part of a value (truncated toward zero), limited to the range of int so that
/// no conversion is undefined; NaN gives 0.
int integerPart(double value);

/// The decimal text of a single with at most 7 significant digits and no trailing zeros:
/// 28.5 -> "28.5", 13 -> "13", -2.5 -> "-2.5", 1e7 -> "1E+07", 1e-5 -> "1E-05".
std::string shortestSingle(float value);

/// The same for a double with at most 15 significant digits.
std::string shortestDouble(double value);

/// The shortest text that textValue reads back as exactly the same double (4/3 keeps all its
/// digits), for numbers a file must give back unchanged.
std::string exactDouble(double value);

/// A value formatted by one of the system's masks:
///   "0", "0.00", "0.0000", "####0", "#######0.0000"   fixed point, at least one digit before
///                                                    the point ("#" adds nothing);
///   "00", "0#", "0000", "00000000"                    whole numbers with leading zeros up to
///                                                    the count of digit places;
///   "0.0000E+00", "#.0000E+00", "+#.0000E+00"          one mantissa digit (none for 0 when the
///                                                    mask starts with "#"), exponent sign and at
///                                                    least two exponent digits; a leading "+"
///                                                    marks values that are not negative.
/// The value is first taken to its 15 significant digits (7 for formatSingleMask) and then
/// rounded half away from zero to the places of the mask. A result that rounds to zero has no
/// minus sign. An empty mask gives shortestDouble (shortestSingle).
std::string formatMask(double value, std::string_view mask);

/// The value a reader finds in formatMask(value, mask) for a scientific mask of that many
/// significant digits ("0.0000E+00" has 5): textValue of the text, without the text. A value
/// that rounds to zero reads +0; one that is not finite stays as it is.
double scientificMaskValue(double value, int significantDigits);

/// formatMask for a single-precision value: its 7-digit decimal form is what gets rounded,
/// so 2.675f gives "2.68" with "0.00".
std::string formatSingleMask(float value, std::string_view mask);

} // namespace kav
