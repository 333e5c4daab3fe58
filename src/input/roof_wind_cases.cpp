#include "input/roof_wind_cases.h"

#include "input/load_case_operations.h"
#include "model/numbers.h"
#include "model/table_layouts.h"

#include <cmath>
#include <limits>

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
    loadCase.pointLoadCount = std::to_string(wind.loads.size());
    applyCountLayout(loadCase.pointLoadTable, layouts::pointLoad, loadCase.pointLoadCount);
    int row = 1;
    for (const RoofNodeLoad& load : wind.loads) {
        loadCase.pointLoadTable.setTextMatrix(row, 1, std::to_string(load.node));
        loadCase.pointLoadTable.setTextMatrix(row, 2, formatMask(load.fx, "0.00"));
        loadCase.pointLoadTable.setTextMatrix(row, 3, formatMask(load.fy, "0.00"));
        ++row;
    }
    applyCountLayout(loadCase.uniformLoadTable, layouts::uniformLoad, loadCase.uniformLoadCount);
    return loadCase;
}

/// Puts the case in the project; true when it replaced one of the same name.
bool putCase(Document& document, LoadCase loadCase) {
    const int index = loadCaseIndex(document, loadCase.name);
    std::vector<LoadCase>& cases = document.loadCases.cases;
    if (index < 0) {
        cases.push_back(std::move(loadCase));
        return false;
    }
    cases[static_cast<std::size_t>(index)] = std::move(loadCase);
    return true;
}

std::string listOrNone(const std::vector<int>& members) {
    return members.empty() ? "none" : compactMemberList(members);
}

std::string directionSummary(const RoofWindLoads& wind, bool replaced) {
    return wind.caseName + (replaced ? " (replaced)" : " (added)") + ": windward members " +
           listOrNone(wind.windwardMembers) + ", leeward members " +
           listOrNone(wind.leewardMembers) + ", internal Cpi " + shortestDouble(wind.internalCpi) +
           ", total uplift " + formatMask(wind.uplift, "0.00") + " kg\n";
}

} // namespace

RoofWindCasesOutcome addRoofWindCases(Document& document, const RoofWindTexts& texts) {
    RoofWindInput input;
    input.pressure = fieldValue(texts.pressure);
    input.baySpacing = fieldValue(texts.spacing);
    input.windwardCpe = fieldValue(texts.windward);
    input.leewardCpe = fieldValue(texts.leeward);
    input.internalCpi = texts.internal.find_first_not_of(" \t") == std::string::npos
                            ? 0.0
                            : fieldValue(texts.internal);

    std::vector<std::string> listMessages;
    std::vector<int> members;
    if (texts.members.find_first_not_of(" \t") == std::string::npos) {
        members = generatedRoofMembers(document);
        if (members.empty()) {
            listMessages.push_back(
                "Members: the model is not a generated roof, so give the members the wind acts on");
        }
    } else {
        members = parseMemberList(texts.members, listMessages);
    }
    if (!listMessages.empty()) {
        RoofWindOutcome refused;
        refused.messages = checkRoofWindInput(input);
        refused.messages.insert(refused.messages.end(), listMessages.begin(), listMessages.end());
        return writeRoofWindCases(document, refused);
    }
    const RoofWindOutcome wind = roofWind(document, input, members);
    return writeRoofWindCases(document, wind);
}

RoofWindCasesOutcome writeRoofWindCases(Document& document, const RoofWindOutcome& wind) {
    if (!wind.ok()) {
        return {wind.messages, ""};
    }
    std::string summary;
    if (document.loadCases.cases.empty()) {
        startLoadCases(document, existingLoadsCase);
        summary = std::string("The loads the project had are now the load case \"") +
                  existingLoadsCase + "\".\n";
    }
    storeCurrentCase(document);
    const bool leftReplaced = putCase(document, windCase(wind.fromLeft));
    const bool rightReplaced = putCase(document, windCase(wind.fromRight));
    summary += directionSummary(wind.fromLeft, leftReplaced);
    summary += directionSummary(wind.fromRight, rightReplaced);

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
    return document.mainTrussBay > 0.0f ? shortestSingle(document.mainTrussBay) : "";
}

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
