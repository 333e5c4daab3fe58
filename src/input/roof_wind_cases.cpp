/*
 * Turns the wind tool's typed fields into a RoofWindInput and the members the wind acts on, has
 * roofWind compute the cases, and writes each case into the project as point loads.
 * addRoofWindCases reads q, s, the roof and wall members, then fills the coefficients either from
 * ASCE 7-16 (deriveCoefficients) or from the typed fields (typedCoefficients). Any fault up to
 * there refuses before roofWind runs, and decimal-comma hints replace the plain messages.
 * writeRoofWindCases replaces or appends each case, deletes the tool's stale cases, builds the
 * summary, and copies the current case's tables back into the document for the force window.
 */
#include "input/roof_wind_cases.h"

#include "input/load_case_operations.h"
#include "model/numbers.h"
#include "model/table_layouts.h"
#include "model/typed_numbers.h"

#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace kav {

namespace {

/// The name of the case the loads of a project without cases become.
constexpr const char* existingLoadsCase = "D";

/// A field's number; NaN for a text that is not one number, which the checks then refuse.
double fieldValue(const std::string& text) {
    return readsAsNumber(text) ? textValue(text) : std::numeric_limits<double>::quiet_NaN();
}

/// The wind's loads as a case: one point load row per node, no uniform loads.
LoadCase windCase(const RoofWindLoads& wind) {
    LoadCase loadCase;
    loadCase.name = wind.caseName;
    // The count text is set first and the point load table is laid out for it. Rows are then
    // filled from 1, in the order of wind.loads.
    loadCase.pointLoadCount = std::to_string(wind.loads.size());
    applyCountLayout(loadCase.pointLoadTable, layouts::pointLoad, loadCase.pointLoadCount);
    int row = 1;
    for (const RoofNodeLoad& load : wind.loads) {
        loadCase.pointLoadTable.setTextMatrix(row, 1, std::to_string(load.node));
        // Two decimals; roofWind refuses loads at or above largestRoofWindLoad, so this text fits
        // a load cell.
        loadCase.pointLoadTable.setTextMatrix(row, 2, formatMask(load.fx, "0.00"));
        loadCase.pointLoadTable.setTextMatrix(row, 3, formatMask(load.fy, "0.00"));
        ++row;
    }
    // The uniform load table is laid out from the case's untouched count, so the case carries
    // point loads only.
    applyCountLayout(loadCase.uniformLoadTable, layouts::uniformLoad, loadCase.uniformLoadCount);
    return loadCase;
}

/// Puts the case in the project; true when it replaced one of the same name.
bool putCase(Document& document, LoadCase loadCase) {
    // A negative index means no case has the name, and the new one goes last. Otherwise the case
    // is overwritten in place and keeps its position in the list.
    const int index = loadCaseIndex(document, loadCase.name);
    std::vector<LoadCase>& cases = document.loadCases.cases;
    if (index < 0) {
        cases.push_back(std::move(loadCase));
        return false;
    }
    cases[static_cast<std::size_t>(index)] = std::move(loadCase);
    return true;
}

// Lets the summary read, for example, "leeward members none (Cpe -0.5)".
std::string listOrNone(const std::vector<int>& members) {
    return members.empty() ? "none" : compactMemberList(members);
}

// True for an empty text and for one of only spaces and tabs.
bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

/// A coefficient as the summary shows it: six places at most, so 0.85 x 0.8 shows as 0.68.
std::string coefficientText(double value) {
    // Rounding to six places hides binary noise: 0.85 x 0.8 may come out as 0.6799999999999999 and
    // rounds to 0.68. Adding 0.0 turns a -0.0 into 0, so a tiny negative value does not show as
    // "-0".
    constexpr double places = 1e6;
    return shortestDouble(std::round(value * places) / places + 0.0);
}

std::string signedCoefficientText(double value) {
    // Only a positive value gets a "+"; zero shows bare and a negative one keeps its own minus.
    return (value > 0.0 ? "+" : "") + coefficientText(value);
}

// One line per case, such as "W left +Cpi (added): windward members 21-25 (Cpe -0.765), ...,
// internal Cpi +0.18, total uplift 1234.00 kg".
std::string caseSummary(const RoofWindLoads& wind, bool replaced) {
    std::string line = wind.caseName + (replaced ? " (replaced): " : " (added): ");
    const auto withCpe = [](const std::vector<int>& members, double cpe) {
        return listOrNone(members) + " (Cpe " + coefficientText(cpe) + ")";
    };
    // With wind parallel to the ridge, windwardMembers holds the whole roof and windwardWalls both
    // walls, at the side walls' Cpe.
    if (wind.direction == WindDirection::Parallel) {
        line += "roof members " + withCpe(wind.windwardMembers, wind.windwardCpe);
        if (!wind.windwardWalls.empty()) {
            line += ", side walls " + withCpe(wind.windwardWalls, wind.windwardWallCpe);
        }
    } else {
        line += "windward members " + withCpe(wind.windwardMembers, wind.windwardCpe) +
                ", leeward members " + withCpe(wind.leewardMembers, wind.leewardCpe);
        // The walls are mentioned only when the case loaded any.
        if (!wind.windwardWalls.empty() || !wind.leewardWalls.empty()) {
            line += ", windward wall " + withCpe(wind.windwardWalls, wind.windwardWallCpe) +
                    ", leeward wall " + withCpe(wind.leewardWalls, wind.leewardWallCpe);
        }
    }
    if (!wind.overhangs.empty()) {
        line += ", overhangs " + compactMemberList(wind.overhangs);
    }
    return line + ", internal Cpi " + signedCoefficientText(wind.internalCpi) + ", total uplift " +
           formatMask(wind.uplift, "0.00") + " kg\n";
}

// Exact, case-sensitive match; a blank text counts as enclosed, and any other text gives no value
// and is refused by the caller.
std::optional<Enclosure> enclosureOf(const std::string& text) {
    if (isBlank(text) || text == "enclosed") {
        return Enclosure::Enclosed;
    }
    if (text == "partial") {
        return Enclosure::PartiallyEnclosed;
    }
    if (text == "open") {
        return Enclosure::Open;
    }
    return std::nullopt;
}

const char* enclosureName(Enclosure enclosure) {
    switch (enclosure) {
    case Enclosure::PartiallyEnclosed:
        return "partially enclosed";
    case Enclosure::Open:
        return "open";
    case Enclosure::Enclosed:
        break;
    }
    return "enclosed";
}

/// The coefficients of ASCE 7-16 for the shape the texts give, into the input; the summary's
/// line of what was derived. Faults go to the messages.
std::string deriveCoefficients(const Document& document, const RoofWindTexts& texts,
                               const std::vector<int>& roof, RoofWindInput& input,
                               std::vector<std::string>& messages) {
    // A blank slope is measured from the roof members. Their read faults are dropped here, and a
    // roof that cannot be read gives slope 0.
    BuildingShape shape;
    if (isBlank(texts.slope)) {
        std::vector<std::string> roofMessages;
        const std::vector<RoofMember> members = readRoofMembers(document, roof, roofMessages);
        shape.slopeDegrees = members.empty() ? 0.0 : roofSlopeDegrees(members);
    } else {
        shape.slopeDegrees = fieldValue(texts.slope);
    }
    shape.heightOverLength = fieldValue(texts.heightOverLength);
    shape.lengthOverBreadth = fieldValue(texts.lengthOverBreadth);
    std::vector<std::string> shapeMessages = checkBuildingShape(shape);
    const std::optional<Enclosure> enclosure = enclosureOf(texts.enclosure);
    if (!enclosure) {
        shapeMessages.emplace_back("Enclosure: must be enclosed, partial or open");
    }
    // A bad shape or enclosure adds its messages and returns no preamble line; the input keeps its
    // defaults and is refused by the caller.
    if (!shapeMessages.empty()) {
        messages.insert(messages.end(), shapeMessages.begin(), shapeMessages.end());
        return "";
    }
    shape.enclosure = *enclosure;
    // External coefficients are multiplied by G, but the internal one is not, because Table
    // 26.13-1 already gives GCpi. For example, a windward roof of -0.9 becomes -0.765 and GCpi
    // 0.18 stays 0.18. parallelCpe is always set, so derived input always writes the parallel
    // cases. The second windward case comes only when the figure gives a second value, which it
    // does not above 45 degrees.
    const GableCoefficients cp = asce7GableCoefficients(shape);
    const double g = rigidGustFactor;
    input.windwardCpe = g * cp.windwardRoof;
    if (cp.windwardRoofSecond) {
        input.windwardCpeSecond = g * *cp.windwardRoofSecond;
    }
    input.leewardCpe = g * cp.leewardRoof;
    input.parallelCpe = g * cp.parallelRoof;
    input.windwardWallCpe = g * cp.windwardWall;
    input.leewardWallCpe = g * cp.leewardWall;
    input.sideWallCpe = g * cp.sideWall;
    input.internalCpi = cp.internal;
    // The summary shows each Cp before multiplying by G, then G itself.
    std::string windward = coefficientText(cp.windwardRoof);
    if (cp.windwardRoofSecond) {
        windward += " and " + coefficientText(*cp.windwardRoofSecond);
    }
    return "Coefficients of ASCE 7-16 Figure 27.3-1 for slope " +
           formatMask(shape.slopeDegrees, "0.00") + " degrees, h/L " +
           coefficientText(shape.heightOverLength) + ", L/B " +
           coefficientText(shape.lengthOverBreadth) + ": Cp windward roof " + windward +
           ", leeward roof " + coefficientText(cp.leewardRoof) + ", roof parallel to the ridge " +
           coefficientText(cp.parallelRoof) + ", walls " + coefficientText(cp.windwardWall) +
           " windward, " + coefficientText(cp.leewardWall) + " leeward, " +
           coefficientText(cp.sideWall) + " side; each times G " + coefficientText(g) +
           ". Table 26.13-1, " + enclosureName(shape.enclosure) + ": GCpi +/-" +
           coefficientText(cp.internal) + ".\n";
}

/// The typed coefficients into the input: blanks as the header says.
void typedCoefficients(const RoofWindTexts& texts, RoofWindInput& input) {
    // Only these fields exist for typing. The windward and side wall Cpe keep the input's defaults
    // of 0.8 and -0.7.
    input.windwardCpe = fieldValue(texts.windward);
    input.leewardCpe = fieldValue(texts.leeward);
    // A blank Cpi of 0 gives one case per wind with no "+Cpi" or "-Cpi" suffix.
    input.internalCpi = isBlank(texts.internal) ? 0.0 : fieldValue(texts.internal);
    if (!isBlank(texts.windwardSecond)) {
        input.windwardCpeSecond = fieldValue(texts.windwardSecond);
    }
    if (!isBlank(texts.parallel)) {
        input.parallelCpe = fieldValue(texts.parallel);
    }
    if (!isBlank(texts.leewardWall)) {
        input.leewardWallCpe = fieldValue(texts.leewardWall);
    }
}

/// The wall members the texts name; messages name the field "Walls".
std::vector<int> wallMembers(const Document& document, const std::string& text,
                             const std::vector<int>& roof, std::vector<std::string>& messages) {
    // Blank means the recognised walls and "none" means no walls. A list's messages from
    // parseMemberList name "Members" and are renamed from the colon on, so "Members: ..." becomes
    // "Walls: ...".
    if (isBlank(text)) {
        return recognisedWallMembers(document, roof);
    }
    if (text == "none") {
        return {};
    }
    std::vector<std::string> listMessages;
    std::vector<int> walls = parseMemberList(text, listMessages);
    for (const std::string& message : listMessages) {
        messages.push_back("Walls" + message.substr(message.find(':')));
    }
    return walls;
}

/// A field typed with a decimal comma ("6,5") is refused as the other windows refuse it, with
/// the hint to use a point, rather than for the value it does not have.
void nameTypos(const RoofWindTexts& texts, std::vector<std::string>& messages) {
    // For each message that opens with a field's caption followed directly by ":", the message is
    // swapped for notOneNumber's hint. This happens only when that field's text holds a decimal
    // comma and is not one number. The colon check keeps a caption from matching a message that
    // merely starts with the same words.
    const std::pair<std::string_view, const std::string*> fields[] = {
        {"Wind pressure q", &texts.pressure},
        {"Bay spacing s", &texts.spacing},
        {"Windward Cpe", &texts.windward},
        {"Leeward Cpe", &texts.leeward},
        {"Internal Cpi", &texts.internal},
        {"Second windward Cpe", &texts.windwardSecond},
        {"Parallel Cpe", &texts.parallel},
        {"Leeward wall Cpe", &texts.leewardWall},
        {"Slope", &texts.slope},
        {"h/L", &texts.heightOverLength},
        {"L/B", &texts.lengthOverBreadth},
    };
    for (std::string& message : messages) {
        for (const auto& [caption, text] : fields) {
            const std::optional<std::string> typo = notOneNumber(*text);
            if (typo && hasDecimalComma(*text) && message.starts_with(caption) &&
                std::string_view(message).substr(caption.size()).starts_with(":")) {
                message = std::string(caption) + ": " + *typo;
            }
        }
    }
}

} // namespace

RoofWindCasesOutcome addRoofWindCases(Document& document, const RoofWindTexts& texts) {
    RoofWindInput input;
    // q and s are read on both paths, since deriving fills only the coefficients.
    input.pressure = fieldValue(texts.pressure);
    input.baySpacing = fieldValue(texts.spacing);

    std::vector<std::string> messages;
    RoofWindMembers members;
    // Blank members work only for a model generatedRoofMembers recognises; an empty result is
    // refused.
    if (isBlank(texts.members)) {
        members.roof = generatedRoofMembers(document);
        if (members.roof.empty()) {
            messages.emplace_back(
                "Members: the model is not a generated roof, so give the members the wind acts on");
        }
    } else {
        members.roof = parseMemberList(texts.members, messages);
    }
    members.walls = wallMembers(document, texts.walls, members.roof, messages);
    members.overhangs = texts.overhangs;
    // The preamble opens with the strength-level note, then the derived coefficients' line when
    // there is one.
    std::string preamble = std::string(strengthLevelNote) + "\n";
    if (texts.derive) {
        preamble += deriveCoefficients(document, texts, members.roof, input, messages);
    } else {
        typedCoefficients(texts, input);
    }
    // A fault so far refuses before roofWind runs. checkRoofWindInput's faults of the numbers come
    // first, then those of members, walls and shape.
    if (!messages.empty()) {
        RoofWindOutcome refused;
        refused.messages = checkRoofWindInput(input);
        refused.messages.insert(refused.messages.end(), messages.begin(), messages.end());
        nameTypos(texts, refused.messages);
        return writeRoofWindCases(document, refused, preamble);
    }
    // roofWind runs its own checks and may refuse, too; writeRoofWindCases then writes nothing.
    RoofWindOutcome wind = roofWind(document, input, members);
    nameTypos(texts, wind.messages);
    return writeRoofWindCases(document, wind, preamble);
}

RoofWindCasesOutcome writeRoofWindCases(Document& document, const RoofWindOutcome& wind,
                                        const std::string& preamble) {
    // Refused: the messages go back with an empty summary and the project is untouched.
    if (!wind.ok()) {
        return {wind.messages, ""};
    }
    std::string summary;
    // A project with no cases first has its loads made the case "D", so the wind cases follow it.
    if (document.loadCases.cases.empty()) {
        startLoadCases(document, existingLoadsCase);
        summary = std::string("The loads the project had are now the load case \"") +
                  existingLoadsCase + "\".\n";
    }
    summary += preamble;
    storeCurrentCase(document);
    std::set<std::string> written;
    for (const RoofWindLoads& loads : wind.cases) {
        const bool replaced = putCase(document, windCase(loads));
        summary += caseSummary(loads, replaced);
        written.insert(loads.caseName);
    }
    // The cases the tool wrote before and writes no more, such as "W left" before the signs
    // of Cpi were cases of their own.
    std::vector<std::string> deleted;
    // Walking backwards keeps the indexes still to visit valid after each deletion. Inserting at
    // the front restores the list order in the summary: with stale "W left" and "W right", it
    // reads "W left, W right".
    for (int index = static_cast<int>(document.loadCases.cases.size()) - 1; index >= 0; --index) {
        const std::string name = document.loadCases.cases[static_cast<std::size_t>(index)].name;
        if (isRoofWindCaseName(name) && !written.contains(name)) {
            deleteLoadCase(document, index);
            deleted.insert(deleted.begin(), name);
        }
    }
    if (!deleted.empty()) {
        std::string names;
        for (const std::string& name : deleted) {
            names += (names.empty() ? "" : ", ") + name;
        }
        summary += "Deleted, as the tool no longer writes them: " + names +
                   "; their factors left the combinations.\n";
    }

    // The current case may be one just replaced: the force window shows its new loads.
    const LoadCase& shown =
        document.loadCases.cases.at(static_cast<std::size_t>(document.loadCases.current));
    document.pointLoadCount = shown.pointLoadCount;
    document.pointLoadTable = shown.pointLoadTable;
    document.uniformLoadCount = shown.uniformLoadCount;
    document.uniformLoadTable = shown.uniformLoadTable;
    document.changed(DocumentPart::Loads);
    return {{}, summary};
}

std::string knownBaySpacing(const Document& document) {
    // The portal window leaves MainTrussBay to the last truss: a portal has its own field.
    if (isGeneratedPortal(document)) {
        // The portal's bay is its field at index 10, read as a float. It is used only when finite
        // and above 0.
        const float bay = singleValue(document.portal.text(10));
        if (bay > 0.0f && std::isfinite(bay)) {
            return shortestSingle(bay);
        }
    }
    // Falls back to the truss window's bay, or "" when that is not above 0.
    return document.mainTrussBay > 0.0f ? shortestSingle(document.mainTrussBay) : "";
}

// Each run of numbers rising by exactly 1 becomes a range, so {1, 2, 3, 4, 7} gives "1-4, 7".
// Other orders stay as given: {3, 2} gives "3, 2", and an empty list gives "".
std::string compactMemberList(const std::vector<int>& members) {
    std::string text;
    for (std::size_t first = 0; first < members.size();) {
        std::size_t last = first;
        while (last + 1 < members.size() && members[last + 1] == members[last] + 1) {
            ++last;
        }
        text += (text.empty() ? "" : ", ") + std::to_string(members[first]);
        if (last > first) {
            text += "-" + std::to_string(members[last]);
        }
        first = last + 1;
    }
    return text;
}

} // namespace kav
