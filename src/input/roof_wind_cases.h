#pragma once
// The wind tool: the roof's wind from both sides written into the project as the load cases
// "W left" and "W right", from the texts a user gives (the wind window, `kav wind`).
//
// Each case's loads become the node loads as point load rows (and no uniform loads): a case of
// that name has its loads replaced, a missing one is added last. A project of one set of loads
// first has those loads made the case "D". The case the force window shows stays the current
// one. Refused input writes nothing.

#include "input/roof_wind.h"
#include "model/document.h"

#include <string>
#include <vector>

namespace kav {

/// The wind tool's fields as typed. A blank internal Cpi is 0; blank members are the roof of
/// the generated model (generatedRoofMembers).
struct RoofWindTexts {
    std::string pressure; ///< q, kg/m^2
    std::string spacing;  ///< s, m
    std::string windward; ///< Cpe
    std::string leeward;  ///< Cpe
    std::string internal; ///< Cpi
    std::string members;  ///< "21-30", see parseMemberList
};

/// What the wind tool did: refused with one message per fault (each naming its field), or done
/// with the summary for the user.
struct RoofWindCasesOutcome {
    std::vector<std::string> messages;
    std::string summary;

    bool done() const { return messages.empty(); }
};

/// Reads the texts, computes the wind (roofWind) and writes both cases.
RoofWindCasesOutcome addRoofWindCases(Document& document, const RoofWindTexts& texts);

/// Writes both directions of a computed wind as the cases; the outcome's messages when it was
/// refused, with nothing written.
RoofWindCasesOutcome writeRoofWindCases(Document& document, const RoofWindOutcome& wind);

/// The bay spacing of the model the generators built in this run ("" when none did).
std::string knownBaySpacing(const Document& document);

/// The members in the short form parseMemberList reads: runs of consecutive numbers as ranges,
/// "21-30" or "1-4, 7".
std::string compactMemberList(const std::vector<int>& members);

} // namespace kav
