#pragma once
// The fields of the bracing window and the advisor, and what the bracing window captures from
// an analysed main truss. Held by the document for the run only; the project file does not
// save them.

#include <array>
#include <cstdint>
#include <string>

namespace kav {

/// The bracing window's typed field and its four blue value labels.
struct BracingWindowFields {
    std::string mainTruss;       ///< Label12, beside "Main Trusss :"
    std::string bracingToMember; ///< Text1, "Bracing to Member"
    std::string lateralForce;    ///< Label9, "Lateral Force" (Kg.)
    std::string length;          ///< Label1, "Length" (m.)
    std::string bracingDepth;    ///< Label2, "Bracing Depth" (m.)
    /// No main truss was found to give "Length" its bay spacing: the user types it.
    bool lengthTyped = false;
};

/// MainTrussLengths, MainTrussForces and MainTrussCaptureMark: the length and the absolute
/// axial force of every member number 0 to 1000 of the main truss, as last captured.
struct MainTrussCapture {
    static constexpr int lastMember = 1000;
    std::array<float, lastMember + 1> lengths{};
    std::array<float, lastMember + 1> forces{};
    std::int16_t mark = 0; ///< 0 before the first capture, then the members read + 1
};

/// How a generated structure stands on its two supports. Fixed holds X, Y and rotation at both;
/// PinPin holds X and Y at both; PinRoller holds X and Y at the left support and Y only at the
/// right one. The portal's column bases are fixed or pinned (PinPin).
enum class Bearings { Fixed, PinPin, PinRoller };

/// The advisor's truss type option; None until one is chosen.
enum class AdvisorTrussType { None, LatticeTruss, HoweRoof, ArchTruss };

/// The advisor's five fields (Text1 "Left Cantilever (L1)" to Text5 "Bay Spacing (S)") and
/// its type option.
struct AdvisorFields {
    std::array<std::string, 5> texts;
    AdvisorTrussType type = AdvisorTrussType::None;
    Bearings bearings = Bearings::Fixed;

    std::string& text(int controlNumber) { return texts.at(controlNumber - 1); }
    const std::string& text(int controlNumber) const { return texts.at(controlNumber - 1); }
};

} // namespace kav
