#pragma once
// Reading the fields of a line: the family of field readers and the splitting they share.
//
// A text is split at a delimiter character. With the blank, consecutive blanks separate one
// field only and a field never holds a blank. With "E" or "X", every delimiter ends a field,
// even right after another, and a field's value is its piece without the opening delimiter
// (for field 1, without the first character of the text).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

/// The pieces of the text that make fields, in order, each trimmed of blanks and still
/// beginning with its delimiter (except the first). Field n is element n - 1.
std::vector<std::string> splitFieldPieces(std::string_view text, char delimiter);

/// The blank-delimited fields of a text, trimmed.
std::vector<std::string> splitFields(std::string_view text);

/// Field n (from 1) of the blank-split text; "" (or 0) when there are fewer fields.
std::string TextField(std::string_view text, int n);
std::int16_t WholeField(std::string_view text, int n);
float RealField(std::string_view text, int n);

/// Field n of the text split at "E": the whole number between its parentheses, made positive
/// (field 2 of "NODE(12)" is "(12)" and gives 12).
int ExponentField(std::string_view text, int n);

/// Field n of the text split at "X", as text ("H-100X100X17.2" gives "17.2" for field 3).
std::string CrossField(std::string_view text, int n);

} // namespace kav
