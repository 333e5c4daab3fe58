/*
 * Converts load combinations to and from editable text rows and installs them in the document,
 * either from a named preset or from edited rows. Each change is validated on a copy with
 * checkCombinations and is written back, with a Loads change notice, only when no message returns.
 * A document without load cases is refused before anything else.
 */
#include "design/combination_operations.h"

#include "design/load_combinations.h"
#include "model/numbers.h"

#include <algorithm>
#include <limits>

namespace kav {

namespace {

// The value is compared with == in both directions, so only exactly 4.0 / 3.0 shows as "4/3"; a
// typed 1.3333 stays an ordinary number.
constexpr double thirdIncrease = 4.0 / 3.0;
constexpr std::string_view thirdIncreaseText = "4/3";

// An empty text also counts as blank.
bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// A non-numeric cell becomes NaN rather than being dropped, so that checkCombinations can refuse
// it.
double cellValue(const std::string& text) {
    return readsAsNumber(text) ? textValue(text) : std::numeric_limits<double>::quiet_NaN();
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return "";
    }
    // For example, "  D+L \t" gives "D+L".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

const char* const noCasesMessage =
    "The project holds one set of loads: start load cases before combining them.";

} // namespace

PresetCombinations presetCombinations(std::string_view preset,
                                      const std::vector<std::string>& caseNames) {
    PresetCombinations found;
    if (preset == asce7PresetName) {
        found.combinations = asce7AllowableStressPreset(caseNames);
    } else if (preset == stressIncreasePresetName) {
        found.combinations = stressIncreasePreset(caseNames);
    } else {
        found.refusal = "There is no preset \"" + std::string(preset) + "\": use " +
                        std::string(asce7PresetName) + " or " +
                        std::string(stressIncreasePresetName) + ".";
        return found;
    }
    // An empty result is taken to mean that no dead load case named "D" exists, and the refusal
    // text is worded that way.
    if (found.combinations.empty()) {
        found.refusal = "The preset " + std::string(preset) +
                        " gives no combination: it needs a dead load case named \"D\".";
    }
    return found;
}

std::string stressFactorText(double factor) {
    return factor == thirdIncrease ? std::string(thirdIncreaseText) : exactDouble(factor);
}

double stressFactorOfText(const std::string& text) {
    // "  4/3 " reads as 4/3, but "4 / 3" falls through to cellValue and becomes NaN.
    return trimmed(text) == thirdIncreaseText ? thirdIncrease : cellValue(text);
}

std::vector<CombinationRow> combinationRows(const std::vector<LoadCombination>& combinations,
                                            const std::vector<std::string>& caseNames) {
    std::vector<CombinationRow> rows;
    for (const LoadCombination& combination : combinations) {
        CombinationRow row{combination.name, std::vector<std::string>(caseNames.size()),
                           stressFactorText(combination.allowableStressFactor)};
        for (const CaseFactor& factor : combination.factors) {
            // A factor is placed in the column of the first case with its name; a factor whose
            // case is not in caseNames is left out of the row.
            auto found = std::find(caseNames.begin(), caseNames.end(), factor.caseName);
            if (found != caseNames.end()) {
                row.factors[static_cast<std::size_t>(found - caseNames.begin())] =
                    exactDouble(factor.factor);
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<LoadCombination> combinationsOfRows(const std::vector<CombinationRow>& rows,
                                                const std::vector<std::string>& caseNames) {
    std::vector<LoadCombination> combinations;
    for (const CombinationRow& row : rows) {
        // Only a row blank in every cell is skipped, so a row with factors but no name still
        // becomes a combination.
        const bool blank = isBlank(row.name) && isBlank(row.stressFactor) &&
                           std::all_of(row.factors.begin(), row.factors.end(),
                                       [](const std::string& text) { return isBlank(text); });
        if (blank) {
            continue;
        }
        LoadCombination combination;
        combination.name = trimmed(row.name);
        // Cells beyond the cases are ignored, and missing cells leave those cases out of the
        // combination.
        for (std::size_t index = 0; index < row.factors.size() && index < caseNames.size();
             ++index) {
            if (!isBlank(row.factors[index])) {
                combination.factors.push_back({caseNames[index], cellValue(row.factors[index])});
            }
        }
        // A blank stress factor means no increase, so it becomes 1.
        combination.allowableStressFactor =
            isBlank(row.stressFactor) ? 1.0 : stressFactorOfText(row.stressFactor);
        combinations.push_back(std::move(combination));
    }
    return combinations;
}

std::vector<std::string> replaceCombinations(Document& document,
                                             std::vector<LoadCombination> combinations) {
    if (document.loadCases.cases.empty()) {
        return {noCasesMessage};
    }
    // The check runs on a copy, so a refused edit leaves the document's combinations untouched.
    LoadCases edited = document.loadCases;
    edited.combinations = std::move(combinations);
    std::vector<std::string> messages = checkCombinations(edited);
    if (messages.empty()) {
        document.loadCases.combinations = std::move(edited.combinations);
        // The document is marked changed only when the new combinations are accepted.
        document.changed(DocumentPart::Loads);
    }
    return messages;
}

std::vector<std::string> applyCombinationPreset(Document& document, std::string_view preset) {
    if (document.loadCases.cases.empty()) {
        return {noCasesMessage};
    }
    // The preset is built over the current case names, in their order.
    PresetCombinations found = presetCombinations(preset, caseNamesOf(document.loadCases));
    if (!found.refusal.empty()) {
        return {found.refusal};
    }
    return replaceCombinations(document, std::move(found.combinations));
}

} // namespace kav
