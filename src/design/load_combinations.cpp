#include "design/load_combinations.h"

#include "model/numbers.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace kav {

namespace {

enum class Role { Dead, Live, Wind };

struct PresetTerm {
    Role role;
    double factor;
};

struct PresetRow {
    std::vector<PresetTerm> terms;
    double allowableStressFactor;
};

bool isWindCase(const std::string& name) {
    return !name.empty() && name.front() == 'W';
}

bool hasCase(const std::vector<std::string>& caseNames, const std::string& name) {
    return std::find(caseNames.begin(), caseNames.end(), name) != caseNames.end();
}

std::string termName(const CaseFactor& term) {
    return term.factor == 1.0 ? term.caseName : shortestDouble(term.factor) + term.caseName;
}

std::string combinationName(const std::vector<CaseFactor>& factors) {
    std::string name;
    for (const CaseFactor& term : factors) {
        name += (name.empty() ? "" : " + ") + termName(term);
    }
    return name;
}

bool usesWind(const PresetRow& row) {
    return std::any_of(row.terms.begin(), row.terms.end(),
                       [](const PresetTerm& term) { return term.role == Role::Wind; });
}

// The row for one wind case (ignored by a row without wind); nothing when a case is missing.
void addPresetRow(std::vector<LoadCombination>& preset, const PresetRow& row,
                  const std::vector<std::string>& caseNames, const std::string& windCase) {
    LoadCombination combination;
    combination.allowableStressFactor = row.allowableStressFactor;
    for (const PresetTerm& term : row.terms) {
        const std::string name = term.role == Role::Dead   ? "D"
                                 : term.role == Role::Live ? "L"
                                                           : windCase;
        if (!hasCase(caseNames, name)) {
            return;
        }
        combination.factors.push_back({name, term.factor});
    }
    combination.name = combinationName(combination.factors);
    preset.push_back(std::move(combination));
}

std::vector<LoadCombination> buildPreset(const std::vector<PresetRow>& rows,
                                         const std::vector<std::string>& caseNames) {
    std::vector<std::string> windCases;
    std::copy_if(caseNames.begin(), caseNames.end(), std::back_inserter(windCases), isWindCase);
    std::vector<LoadCombination> preset;
    for (const PresetRow& row : rows) {
        if (!usesWind(row)) {
            addPresetRow(preset, row, caseNames, "");
            continue;
        }
        for (const std::string& windCase : windCases) {
            addPresetRow(preset, row, caseNames, windCase);
        }
    }
    return preset;
}

std::string rowCaption(std::size_t index, const LoadCombination& combination) {
    return "Combination " + std::to_string(index + 1) + " \"" + combination.name + "\": ";
}

} // namespace

std::vector<LoadCombination> asce7AllowableStressPreset(const std::vector<std::string>& caseNames) {
    return buildPreset(
        {
            {{{Role::Dead, 1.0}}, 1.0},
            {{{Role::Dead, 1.0}, {Role::Live, 1.0}}, 1.0},
            {{{Role::Dead, 1.0}, {Role::Wind, 0.6}}, 1.0},
            {{{Role::Dead, 1.0}, {Role::Live, 0.75}, {Role::Wind, 0.45}}, 1.0},
            {{{Role::Dead, 0.6}, {Role::Wind, 0.6}}, 1.0},
        },
        caseNames);
}

std::vector<LoadCombination> stressIncreasePreset(const std::vector<std::string>& caseNames) {
    return buildPreset(
        {
            {{{Role::Dead, 1.0}, {Role::Live, 1.0}}, 1.0},
            {{{Role::Dead, 1.0}, {Role::Wind, 1.0}}, oneThirdIncrease},
            {{{Role::Dead, 1.0}, {Role::Live, 1.0}, {Role::Wind, 1.0}}, oneThirdIncrease},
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
    const std::vector<std::string> caseNames = caseNamesOf(loadCases);
    std::vector<std::string> messages;
    std::set<std::string> namesSeen;
    for (std::size_t index = 0; index < loadCases.combinations.size(); ++index) {
        const LoadCombination& combination = loadCases.combinations[index];
        const std::string row = rowCaption(index, combination);
        if (combination.name.empty()) {
            messages.push_back(row + "has no name");
        } else if (!namesSeen.insert(combination.name).second) {
            messages.push_back(row + "the name is used by an earlier combination");
        }
        if (combination.factors.empty()) {
            messages.push_back(row + "takes no case");
        }
        for (const CaseFactor& term : combination.factors) {
            if (!hasCase(caseNames, term.caseName)) {
                messages.push_back(row + "case \"" + term.caseName + "\" does not exist");
            }
            if (!std::isfinite(term.factor)) {
                messages.push_back(row + "the factor of case \"" + term.caseName +
                                   "\" is not a number");
            }
        }
        if (!(std::isfinite(combination.allowableStressFactor) &&
              combination.allowableStressFactor > 0.0)) {
            messages.push_back(row + "the allowable-stress factor must be a number above 0");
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
        alone.push_back({loadCase.name, {{loadCase.name, 1.0}}, 1.0});
    }
    return alone;
}

} // namespace kav
