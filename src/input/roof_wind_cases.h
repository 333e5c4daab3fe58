#pragma once
// The wind tool: the building's wind written into the project as its load cases (see
// roof_wind.h for the cases and their names), from the texts a user gives (the wind window,
// `kav wind`). The coefficients are typed, or derived from the roof's slope and the building's
// proportions by ASCE 7-16 Figure 27.3-1 and Table 26.13-1 (wind_coefficients.h), the external
// ones times the gust factor G = 0.85: q is then the velocity pressure qh at strength level.
//
// Each case's loads become the node loads as point load rows (and no uniform loads): a case of
// that name has its loads replaced, a missing one is added last, and a case the tool wrote
// before (isRoofWindCaseName) that it does not write now is deleted, its factors leaving the
// combinations. A project of one set of loads first has those loads made the case "D". The
// case the force window shows stays the current one (when it was deleted, its neighbour).
// Refused input writes nothing.

#include "input/roof_wind.h"
#include "input/wind_coefficients.h"
#include "model/document.h"

#include <string>
#include <vector>

namespace kav {

/// The wind tool's fields as typed. A blank internal Cpi is 0; blank members are the roof of
/// the generated model (generatedRoofMembers); blank walls the recognised ones
/// (recognisedWallMembers), "none" no walls. A blank second windward or parallel Cpe writes no
/// such cases; a blank leeward wall Cpe is -0.5. With derive, the coefficient texts are not
/// read: the slope (blank: the roof's, roofSlopeDegrees), h/L, L/B and the enclosure
/// ("enclosed" or blank, "partial", "open") give them.
struct RoofWindTexts {
    std::string pressure;       ///< q, kg/m^2
    std::string spacing;        ///< s, m
    std::string windward;       ///< Cpe
    std::string leeward;        ///< Cpe
    std::string internal;       ///< Cpi
    std::string members;        ///< "21-30", see parseMemberList
    std::string windwardSecond; ///< Cpe
    std::string parallel;       ///< Cpe
    std::string leewardWall;    ///< Cpe
    std::string walls;          ///< "5-6", "none"
    bool overhangs = false;
    bool derive = false;
    std::string slope;             ///< degrees
    std::string heightOverLength;  ///< h/L
    std::string lengthOverBreadth; ///< L/B
    std::string enclosure;
};

/// What the wind tool did: refused with one message per fault (each naming its field), or done
/// with the summary for the user.
struct RoofWindCasesOutcome {
    std::vector<std::string> messages;
    std::string summary;

    bool done() const { return messages.empty(); }
};

/// What q is taken as, in the summary and beside the window's field.
inline constexpr const char* strengthLevelNote =
    "q is the velocity pressure qh at strength level (ASCE 7-16), as the combinations' 0.6W "
    "expects: a service-level pressure of an older code is about 40 % low.";

/// Reads the texts, computes the wind (roofWind) and writes its cases.
RoofWindCasesOutcome addRoofWindCases(Document& document, const RoofWindTexts& texts);

/// Writes the cases of a computed wind, after the lines of the summary that say what was
/// loaded with which coefficients; the outcome's messages when it was refused, with nothing
/// written.
RoofWindCasesOutcome writeRoofWindCases(Document& document, const RoofWindOutcome& wind,
                                        const std::string& preamble);

/// The bay spacing of the generated model: for a portal (isGeneratedPortal) the portal
/// window's "Bay Spancing" (as the project file gives it, too) when above 0; otherwise that of
/// the truss a truss window built in this run ("" when none did).
std::string knownBaySpacing(const Document& document);

/// The members in the short form parseMemberList reads: runs of consecutive numbers as ranges,
/// "21-30" or "1-4, 7".
std::string compactMemberList(const std::vector<int>& members);

} // namespace kav
