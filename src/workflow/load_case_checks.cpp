#include "workflow/load_case_checks.h"

#include "design/load_combinations.h"
#include "fea/run_checks.h"
#include "input/load_case_operations.h"

#include <algorithm>
#include <cmath>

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
    for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
        const std::string& name = loadCases.cases[index].name;
        if (name.find_first_not_of(' ') == std::string::npos) {
            return "Load case " + std::to_string(index + 1) + " has no name";
        }
        for (std::size_t earlier = 0; earlier < index; ++earlier) {
            if (loadCases.cases[earlier].name == name) {
                return "Load cases " + std::to_string(earlier + 1) + " and " +
                       std::to_string(index + 1) + " are both named \"" + name + "\"";
            }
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
    for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
        if (static_cast<int>(index) == loadCases.current) {
            continue; // the current case's cells are the force window's, checked with the model
        }
        Document model = loadCaseModel(document, static_cast<int>(index));
        if (findUnreadableCell(model)) {
            return caseLabel(loadCases.cases[index]) + ": " +
                   runRefusalMessage(model, RunReadiness::CellNotANumber);
        }
    }
    for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
        if (!modelCarriesLoad(loadCaseModel(document, static_cast<int>(index)))) {
            return caseLabel(loadCases.cases[index]) +
                   " carries no load: give it loads or delete it" + std::string(beforeRun);
        }
    }
    // A free motion the current case leaves alone may be one another case moves.
    for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
        if (static_cast<int>(index) == loadCases.current) {
            continue;
        }
        if (std::optional<std::string> fault =
                findStructureFault(loadCaseModel(document, static_cast<int>(index)))) {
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
    std::vector<bool> loaded;
    for (std::size_t index = 0; index < loadCases.cases.size(); ++index) {
        loaded.push_back(modelCarriesLoad(loadCaseModel(document, static_cast<int>(index))));
    }
    for (const LoadCombination& combination : designCombinations(loadCases)) {
        const bool loads = std::any_of(
            combination.factors.begin(), combination.factors.end(), [&](const CaseFactor& factor) {
                const int index = loadCaseIndex(document, factor.caseName);
                return index >= 0 && loaded[static_cast<std::size_t>(index)] &&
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
