#include "workflow/load_case_checks.h"

#include "design/load_combinations.h"
#include "fea/model_checks.h"
#include "fea/run_checks.h"
#include "input/load_case_operations.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace kav {

namespace {

constexpr std::string_view beforeRun = " before \"4. Run\".";

std::string caseLabel(const LoadCase& loadCase) {
    return "Load case \"" + loadCase.name + "\"";
}

/// A factor this small turns any load into less than the listing's last digit.
constexpr double negligibleFactor = 1e-6;

/// "Load case 3 has no name" or "Load cases 1 and 4 are both named "D""; "" when every case
/// has a name of its own.
std::string nameFault(const LoadCases& loadCases) {
    std::unordered_map<std::string_view, std::size_t> firstOfName;
    for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
        const std::string& name = loadCases.cases[index].name;
        if (name.find_first_not_of(' ') == std::string::npos) {
            return "Load case " + std::to_string(index + 1) + " has no name";
        }
        if (const auto [earlier, first] = firstOfName.emplace(name, index); !first) {
            return "Load cases " + std::to_string(earlier->second + 1) + " and " +
                   std::to_string(index + 1) + " are both named \"" + name + "\"";
        }
    }
    return {};
}

} // namespace

std::string loadCasesRefusal(const Document& document) {
    const LoadCases& loadCases = document.loadCases;
    if (loadCases.cases.empty()) {
        return {};
    }
    if (std::string fault = nameFault(loadCases); !fault.empty()) {
        return fault + ": give each case a name of its own" + std::string(beforeRun);
    }
    if (std::vector<std::string> faults = checkCombinations(loadCases); !faults.empty()) {
        return faults.front() + ". Correct it" + std::string(beforeRun);
    }
    LoadCaseModels models(document);
    for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
        if (static_cast<int>(index) == loadCases.current) {
            continue; // the current case's cells are the force window's, checked with the model
        }
        const Document& model = models.model(static_cast<int>(index));
        if (findUnreadableCell(model)) {
            return caseLabel(loadCases.cases[index]) + ": " +
                   runRefusalMessage(model, RunReadiness::CellNotANumber);
        }
        if (std::optional<std::string> fault = findLoadFault(model)) {
            return caseLabel(loadCases.cases[index]) + ": " + *fault;
        }
    }
    for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
        if (!modelCarriesLoad(models.model(static_cast<int>(index)))) {
            return caseLabel(loadCases.cases[index]) +
                   " carries no load: give it loads or delete it" + std::string(beforeRun);
        }
    }
    // A free motion the current case leaves alone may be one another case moves. A structure
    // without one (nothing held for the current case) needs no look at the other cases.
    if (heldFreedomsNote(document).empty()) {
        return {};
    }
    for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
        if (static_cast<int>(index) == loadCases.current) {
            continue;
        }
        if (std::optional<std::string> fault =
                findStructureFault(models.model(static_cast<int>(index)))) {
            return caseLabel(loadCases.cases[index]) + ": " + *fault;
        }
    }
    return {};
}

std::vector<std::string> unloadedCombinationWarnings(const Document& document) {
    std::vector<std::string> warnings;
    const LoadCases& loadCases = document.loadCases;
    if (loadCases.cases.empty()) {
        return warnings;
    }
    // Whether each case carries load, by name (the names are unique by now).
    std::unordered_map<std::string_view, bool> loaded;
    LoadCaseModels models(document);
    for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
        loaded.emplace(loadCases.cases[index].name,
                       modelCarriesLoad(models.model(static_cast<int>(index))));
    }
    for (const LoadCombination& combination : designCombinations(loadCases)) {
        const bool loads = std::any_of(combination.factors.begin(), combination.factors.end(),
                                       [&](const CaseFactor& factor) {
                                           const auto found = loaded.find(factor.caseName);
                                           return found != loaded.end() && found->second &&
                                                  std::fabs(factor.factor) >= negligibleFactor;
                                       });
        if (!loads) {
            warnings.push_back("Combination \"" + combination.name +
                               "\" carries no load: its members are designed for no force.");
        }
    }
    return warnings;
}

} // namespace kav
