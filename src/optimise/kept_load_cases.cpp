/*
 * Regenerates a truss into a project that already has load cases while keeping the cases' names,
 * their order and the combinations. generateKeepingCases asks acceptTruss for the dead case and
 * for the live case that rebuiltLiveCase picks. It then adds back every other case by name with no
 * loads. orderAs restores the old order and the current case, and the old combinations are copied
 * back. A project without cases skips all of this and gets one combined set of loads.
 */
#include "optimise/kept_load_cases.h"

#include "input/load_case_operations.h"

#include <algorithm>

namespace kav {

namespace {

bool hasCase(const LoadCases& cases, const std::string& name) {
    return std::any_of(cases.cases.begin(), cases.cases.end(),
                       [&name](const LoadCase& loadCase) { return loadCase.name == name; });
}

/// The place of a case in the project's order; cases the project lacked after all of them.
std::size_t placeIn(const LoadCases& cases, const std::string& name) {
    // When the name is absent, found is end, so the place equals the case count and sorts after
    // every case the project had.
    const auto found =
        std::find_if(cases.cases.begin(), cases.cases.end(),
                     [&name](const LoadCase& loadCase) { return loadCase.name == name; });
    return static_cast<std::size_t>(found - cases.cases.begin());
}

/// Puts the cases in the project's order, keeping which one the force window's tables hold.
void orderAs(Document& document, const LoadCases& before) {
    // The tables are stored into the current case before the sort moves it, and the current index
    // is found again by name afterwards.
    storeCurrentCase(document);
    std::vector<LoadCase>& cases = document.loadCases.cases;
    const std::string current = cases[static_cast<std::size_t>(document.loadCases.current)].name;
    // Generated cases the old project lacked all tie at the same place, so stable_sort leaves them
    // in the order they were added.
    std::stable_sort(cases.begin(), cases.end(), [&before](const LoadCase& a, const LoadCase& b) {
        return placeIn(before, a.name) < placeIn(before, b.name);
    });
    document.loadCases.current = loadCaseIndex(document, current);
    showLoadCase(document, 0);
}

} // namespace

std::string rebuiltLiveCase(const LoadCases& cases) {
    return hasCase(cases, "Lr") && !hasCase(cases, "L") ? "Lr" : "L";
}

std::vector<std::string> casesNotRebuilt(const LoadCases& cases) {
    const std::string live = rebuiltLiveCase(cases);
    std::vector<std::string> names;
    for (const LoadCase& loadCase : cases.cases) {
        if (loadCase.name != "D" && loadCase.name != live) {
            names.push_back(loadCase.name);
        }
    }
    return names;
}

GeneratorCheck generateKeepingCases(Document& document, AdvisorTrussType type,
                                    const GeneratorFields& fields, float baySpacing) {
    if (document.loadCases.cases.empty()) {
        return acceptTruss(document, type, fields, baySpacing, GeneratedLoads::Combined);
    }
    // A copy is needed because acceptTruss replaces document.loadCases; e.g. cases D, Lr and W
    // make Lr the rebuilt live case and leave W to be added back.
    const LoadCases before = document.loadCases;
    const GeneratedLoads loads = rebuiltLiveCase(before) == "Lr" ? GeneratedLoads::DeadAndRoofLive
                                                                 : GeneratedLoads::DeadAndLive;
    GeneratorCheck check = acceptTruss(document, type, fields, baySpacing, loads);
    if (!check) {
        return check;
    }
    for (const std::string& name : casesNotRebuilt(before)) {
        addLoadCase(document, name); // a name the project held once, so never refused
    }
    orderAs(document, before);
    document.loadCases.combinations = before.combinations;
    return check;
}

} // namespace kav
