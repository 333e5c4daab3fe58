#pragma once
// A verification case: a project of this program beside a text file that says what it is, where
// its answers come from and which of the program's numbers must meet them.
//
// The case file ("STEM.case", UTF-8, lines ended by LF or CR LF) holds "key: value" lines and
// comment lines starting with "#":
//   title: one line
//   source: where the reference answers come from (may repeat; the lines join)
//   model: what the case assumes (may repeat; the lines join)
//   run: extra `kav design` options (--grade SS400, --complete-checks, ...)
//   tolerance: the default of the case's checks ("printed" when not given)
//   check: QUANTITY = REFERENCE [UNIT] [tolerance T] [; how the reference is worked out]
// The project "STEM.SDS" lies beside it.

#include "verification/check_tolerance.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kav::verification {

/// A case file that cannot be read or that breaks the format; the message starts with
/// "FILE:LINE: " (the line left out when the file cannot be read at all).
class CaseFileError : public std::runtime_error {
public:
    explicit CaseFileError(const std::string& what) : std::runtime_error(what) {}
};

/// What a check compares: one number of the program's results (or a section's name).
struct Quantity {
    enum class Kind {
        Axial,         ///< axial M (kg, tension positive)
        Shear,         ///< shear M at N (kg, sign as printed at that end)
        Moment,        ///< moment M at N (kg-m, sign as printed at that end)
        MidspanMoment, ///< moment M mid (kg-m)
        Displacement,  ///< displacement N x|y|z (m)
        Rotation,      ///< rotation N x|y|z (rad)
        Reaction,      ///< reaction N x|y|z (kg, positive along the global axis)
        BeamLoad,      ///< beam load M (kg/m, downward negative)
        ColumnLoad,    ///< column load C (kg, at the lowest level)
        Section,       ///< section M (the chosen section's name)
        Ratio,         ///< ratio M (demand / capacity of the governing check)
        Allowable,     ///< allowable M tension|compression|bending (kg/cm^2)
        Weight,        ///< weight (kg, the report's total)
        Deflection,    ///< deflection (mm, the largest of the complete checks)
        Interaction,   ///< interaction M (the H1 equation's demand / capacity)
        Drift,         ///< drift (mm, the largest column top's of the complete checks)
        Buckling,      ///< buckling (the frame's lowest load factor of the complete checks)
    };
    enum class Axis { X, Y, Z };
    enum class Stress { Tension, Compression, Bending };
    enum class Scope { Analysis, LoadCase, Combination };

    Kind kind = Kind::Axial;
    int subject = 0; ///< the member, node or column number; 0 for weight and deflection
    int endNode = 0; ///< Shear and Moment: the end "at N"
    Axis axis = Axis::X;
    Stress stress = Stress::Tension;
    Scope scope = Scope::Analysis;
    std::string scopeName; ///< the load case or combination of a prefixed quantity

    /// As the case file writes it, words single-spaced: "combination D+L: moment 3 at 2".
    std::string text;
};

/// The unit a quantity is given in ("" for a ratio or a section).
std::string_view unitOf(Quantity::Kind kind);

/// The quantity a text names, e.g. "shear 2 at 3"; nothing for any other text.
std::optional<Quantity> parseQuantity(std::string_view text);

struct CaseCheck {
    Quantity quantity;
    double reference = 0.0;
    std::string referenceText; ///< as written; the whole reference of a section check
    Tolerance tolerance;       ///< its own, else the case's
    bool ownTolerance = false; ///< "tolerance T" written on the check
    std::string workings;      ///< how the reference is worked out (after ";")
    int line = 0;              ///< line of the case file
};

struct VerificationCase {
    std::string stem;               ///< "01-truss-joints"
    std::filesystem::path caseFile; ///< the .case file
    std::filesystem::path project;  ///< the .SDS beside it
    std::string title;
    std::string source;
    std::string model;
    std::vector<std::string> runOptions; ///< the words of "run:"
    Tolerance tolerance;
    std::vector<CaseCheck> checks;
};

/// The case a text holds; fileName names it in messages. Throws CaseFileError naming the line
/// of the first fault.
VerificationCase parseVerificationCase(std::string_view text, const std::string& fileName);

/// The case file read and parsed, its project the ".SDS" of the same stem beside it.
/// Throws CaseFileError.
VerificationCase readVerificationCase(const std::filesystem::path& caseFile);

} // namespace kav::verification
