/*
 * Builds preset combination lists from a project's case names, validates a project's own
 * combinations, and gives the combinations a design is checked for. Preset rows name roles, not
 * cases. buildPreset expands each row over every wind case and every roof live case it uses.
 * addPresetRow then maps roles to names, drops the row or an optional term when a case is missing,
 * and names the result from its terms. Validation collects every fault instead of stopping at the
 * first.
 */
#include "design/load_combinations.h"

#include "model/numbers.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

namespace kav {

namespace {

enum class Role { Dead, Live, RoofLive, Wind };

struct PresetTerm {
    Role role;
    double factor;
    /// An optional term is left out when its case is missing; any other leaves out the row.
    bool optional = false;
};

struct PresetRow {
    std::vector<PresetTerm> terms;
    double allowableStressFactor;
};

bool isWindCase(const std::string& name) {
    // Any name starting with W counts, so "Wind" and "W left +Cpi" are both wind cases.
    return !name.empty() && name.front() == 'W';
}

/// Roof live load, snow and rain: the "Lr or S or R" of the combinations, one at a time.
bool isRoofLiveCase(const std::string& name) {
    return name == "Lr" || name == "S" || name == "R";
}

bool hasCase(const std::vector<std::string>& caseNames, const std::string& name) {
    return std::find(caseNames.begin(), caseNames.end(), name) != caseNames.end();
}

std::string termName(const CaseFactor& term) {
    // A factor of 1 is left unwritten: {L, 0.75} reads "0.75L" and {D, 1} reads "D".
    return term.factor == 1.0 ? term.caseName : shortestDouble(term.factor) + term.caseName;
}

std::string combinationName(const std::vector<CaseFactor>& factors) {
    std::string name;
    for (const CaseFactor& term : factors) {
        // Terms are joined with " + " in row order, e.g. "D + 0.75L + 0.45W left".
        name += (name.empty() ? "" : " + ") + termName(term);
    }
    return name;
}

bool uses(const PresetRow& row, Role role) {
    return std::any_of(row.terms.begin(), row.terms.end(),
                       [role](const PresetTerm& term) { return term.role == role; });
}

/// The cases one row is formed for: each wind case and each roof live case it takes.
struct RowCases {
    // These are views into the case lists buildPreset holds; addPresetRow copies them into owned
    // strings while those lists still exist.
    std::string_view wind;
    std::string_view roofLive;
};

// The row for one wind and one roof live case (ignored by a row without them); nothing when a
// case it needs is missing.
void addPresetRow(std::vector<LoadCombination>& preset, const PresetRow& row,
                  const std::vector<std::string>& caseNames, const RowCases& rowCases) {
    LoadCombination combination;
    combination.allowableStressFactor = row.allowableStressFactor;
    for (const PresetTerm& term : row.terms) {
        std::string name;
        switch (term.role) {
        case Role::Dead:
            name = "D";
            break;
        case Role::Live:
            name = "L";
            break;
        case Role::RoofLive:
            // A row that does not use a role never reaches that role's case, so the empty name
            // passed for it is never looked up.
            name = std::string(rowCases.roofLive);
            break;
        case Role::Wind:
            name = std::string(rowCases.wind);
            break;
        }
        // A missing required case abandons the whole row with nothing pushed. A missing optional
        // term is skipped, so D + 0.75L + 0.45W + 0.75Lr without L becomes D + 0.45W + 0.75Lr.
        if (!hasCase(caseNames, name)) {
            if (term.optional) {
                continue;
            }
            return;
        }
        combination.factors.push_back({name, term.factor});
    }
    combination.name = combinationName(combination.factors);
    preset.push_back(std::move(combination));
}

std::vector<std::string> casesWhere(const std::vector<std::string>& caseNames,
                                    bool (*role)(const std::string&)) {
    std::vector<std::string> found;
    // These keep the project's order, which sets the order of each row's expansions.
    std::copy_if(caseNames.begin(), caseNames.end(), std::back_inserter(found), role);
    return found;
}

std::vector<LoadCombination> buildPreset(const std::vector<PresetRow>& rows,
                                         const std::vector<std::string>& caseNames) {
    const std::vector<std::string> windCases = casesWhere(caseNames, isWindCase);
    const std::vector<std::string> roofLiveCases = casesWhere(caseNames, isRoofLiveCase);
    // One pass with an empty name runs a row once over a role it does not use. A role the row uses
    // but the project lacks gives an empty list, so the row yields nothing.
    const std::vector<std::string> none{""};
    std::vector<LoadCombination> preset;
    for (const PresetRow& row : rows) {
        // Expansion order is row, then wind case, then roof live case. With W1, W2 and Lr, S, the
        // row D + 0.75L + 0.45W + 0.75X gives W1 with Lr, W1 with S, W2 with Lr, then W2 with S.
        for (const std::string& wind : uses(row, Role::Wind) ? windCases : none) {
            for (const std::string& roofLive : uses(row, Role::RoofLive) ? roofLiveCases : none) {
                addPresetRow(preset, row, caseNames, {wind, roofLive});
            }
        }
    }
    return preset;
}

std::string rowCaption(std::size_t index, const LoadCombination& combination) {
    // Rows are counted from 1 for the user.
    return "Combination " + std::to_string(index + 1) + " \"" + combination.name + "\": ";
}

} // namespace

std::vector<LoadCombination> asce7AllowableStressPreset(const std::vector<std::string>& caseNames) {
    return buildPreset(
        {
            {{{Role::Dead, 1.0}}, 1.0},
            {{{Role::Dead, 1.0}, {Role::Live, 1.0}}, 1.0},
            {{{Role::Dead, 1.0}, {Role::RoofLive, 1.0}}, 1.0},
            {{{Role::Dead, 1.0}, {Role::Live, 0.75}, {Role::RoofLive, 0.75}}, 1.0},
            {{{Role::Dead, 1.0}, {Role::Wind, 0.6}}, 1.0},
            {{{Role::Dead, 1.0}, {Role::Live, 0.75}, {Role::Wind, 0.45}}, 1.0},
            {{{Role::Dead, 1.0},
              {Role::Live, 0.75, true},
              {Role::Wind, 0.45},
              {Role::RoofLive, 0.75}},
             1.0},
            {{{Role::Dead, 0.6}, {Role::Wind, 0.6}}, 1.0},
        },
        caseNames);
}

std::vector<LoadCombination> stressIncreasePreset(const std::vector<std::string>& caseNames) {
    return buildPreset(
        {
            {{{Role::Dead, 1.0}, {Role::Live, 1.0}}, 1.0},
            {{{Role::Dead, 1.0}, {Role::Live, 1.0, true}, {Role::RoofLive, 1.0}}, 1.0},
            {{{Role::Dead, 1.0}, {Role::Wind, 1.0}}, oneThirdIncrease},
            {{{Role::Dead, 1.0}, {Role::Live, 1.0}, {Role::Wind, 1.0}}, oneThirdIncrease},
            {{{Role::Dead, 0.6}, {Role::Wind, 1.0}}, oneThirdIncrease},
        },
        caseNames);
}

std::vector<std::string> caseNamesOf(const LoadCases& loadCases) {
    std::vector<std::string> names;
    for (const LoadCase& loadCase : loadCases.cases) {
        names.push_back(loadCase.name);
    }
    return names;
}

std::vector<std::string> checkCombinations(const LoadCases& loadCases) {
    // These are views into loadCases' names, valid while loadCases is.
    std::set<std::string_view> caseNames;
    for (const LoadCase& loadCase : loadCases.cases) {
        caseNames.insert(loadCase.name);
    }
    std::vector<std::string> messages;
    std::set<std::string> namesSeen;
    for (std::size_t index = 0; index < loadCases.combinations.size(); ++index) {
        const LoadCombination& combination = loadCases.combinations[index];
        const std::string row = rowCaption(index, combination);
        // An empty name is not recorded, so several unnamed rows each report only that they have
        // no name.
        if (combination.name.empty()) {
            messages.push_back(row + "has no name");
        } else if (!namesSeen.insert(combination.name).second) {
            messages.push_back(row + "the name is used by an earlier combination");
        }
        if (combination.factors.empty()) {
            messages.push_back(row + "takes no case");
        }
        // Each term is checked separately, so one row may give several messages.
        for (const CaseFactor& term : combination.factors) {
            if (!caseNames.contains(term.caseName)) {
                messages.push_back(row + "case \"" + term.caseName + "\" does not exist");
            }
            // Infinite and NaN factors are reported as not a number and skip the range check.
            if (!std::isfinite(term.factor)) {
                messages.push_back(row + "the factor of case \"" + term.caseName +
                                   "\" is not a number");
            } else if (std::fabs(term.factor) > largestCaseFactor) {
                messages.push_back(row + "the factor of case \"" + term.caseName + "\", " +
                                   shortestDouble(term.factor) + ", is not within -" +
                                   shortestDouble(largestCaseFactor) + " to " +
                                   shortestDouble(largestCaseFactor));
            }
        }
        const double k = combination.allowableStressFactor;
        // It is written as a negation so that NaN, for which every comparison is false, also
        // fails.
        if (!(std::isfinite(k) && k > 0.0 && k <= largestAllowableStressFactor)) {
            messages.push_back(row +
                               "the allowable-stress factor must be a number above 0 and "
                               "at most " +
                               shortestDouble(largestAllowableStressFactor));
        }
    }
    return messages;
}

std::vector<LoadCombination> designCombinations(const LoadCases& loadCases) {
    if (!loadCases.combinations.empty()) {
        return loadCases.combinations;
    }
    std::vector<LoadCombination> alone;
    for (const LoadCase& loadCase : loadCases.cases) {
        // A case "W left" alone becomes the combination "W left", taking W left at 1 with
        // allowable-stress factor 1.
        alone.push_back({loadCase.name, {{loadCase.name, 1.0}}, 1.0});
    }
    return alone;
}

} // namespace kav
