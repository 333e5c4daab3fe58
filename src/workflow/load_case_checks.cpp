#include "workflow/load_case_checks.h"

#include "design/load_combinations.h"
#include "fea/run_checks.h"
#include "input/load_case_operations.h"

namespace kav {

namespace {

constexpr std::string_view beforeRun = " before \"4. Run\".";

std::string caseLabel(const LoadCase& loadCase) {
    return "Load case \"" + loadCase.name + "\"";
}

} // namespace

std::string loadCasesRefusal(const Document& document) {
    const LoadCases& loadCases = document.loadCases;
    if (loadCases.cases.empty()) {
        return {};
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
    return {};
}

} // namespace kav
