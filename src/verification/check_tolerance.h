#pragma once
// How closely the program's value must meet a check's reference.
//
// Three kinds, as a case file writes them:
//   "printed"  half a unit in the fifth significant figure of the program's value, the last
//              digit the listing prints (-6.6645E+02 is good to 0.005 kg);
//   "N%"       N per cent of the reference;
//   "N UNIT"   N in the unit of the quantity (0.01 kg).
// Differences are worked out in double precision.

#include <optional>
#include <string>
#include <string_view>

namespace kav::verification {

/// The text without blanks and tabs at either end, as case files are read.
std::string_view trimmed(std::string_view text);

struct Tolerance {
    enum class Kind { Printed, Relative, Absolute };
    Kind kind = Kind::Printed;
    double amount = 0.0; ///< per cent for Relative, in unit for Absolute
    std::string unit;    ///< Absolute only

    /// As a case file writes it: "printed", "0.5%", "0.01 kg".
    std::string text() const;
};

/// Significant figures the listing prints (mask 0.0000E+00).
inline constexpr int printedSignificantFigures = 5;

/// The tolerance a text names; nothing for any other text. A number must be finite and not
/// negative; an absolute one needs its unit.
std::optional<Tolerance> parseTolerance(std::string_view text);

/// The largest difference the tolerance admits between reference and program.
/// printed: 0.5 10^(floor(log10 |p|) - 4), 0 when p is 0; N%: N |r| / 100.
double allowedDifference(const Tolerance& tolerance, double reference, double program);

/// |program - reference| <= allowedDifference, with a rounding allowance of a few units in the
/// last place of double precision so that a difference exactly on the limit agrees.
bool withinTolerance(const Tolerance& tolerance, double reference, double program);

} // namespace kav::verification
