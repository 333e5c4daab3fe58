#include "optimise/search_setup.h"

#include "design/section_choice.h"
#include "optimise/kept_load_cases.h"

#include <utility>

namespace kav {

namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

std::string candidatesText(const Document& document) {
    const std::vector<CandidateRow> held = heldCandidateRows(document);
    if (held == advisorCandidateRows()) {
        return "the advisor's " + std::to_string(held.size()) + " candidate sections";
    }
    return "the project's " + std::to_string(held.size()) + " candidate sections";
}

std::string loadsText(const LoadCases& cases) {
    if (cases.cases.empty()) {
        return "dead and live roof loads as one set of loads";
    }
    std::string text = "cases D and " + rebuiltLiveCase(cases) + " from the roof loads";
    if (const auto empty = casesNotRebuilt(cases); !empty.empty()) {
        text += ", " + joined(empty) + " without loads";
    }
    if (!cases.combinations.empty()) {
        text += ", " + std::to_string(cases.combinations.size()) + " combinations";
    }
    return text;
}

} // namespace

bool projectSetupAtStake(const Document& project) {
    const std::vector<CandidateRow> held = heldCandidateRows(project);
    return !project.loadCases.empty() || (!held.empty() && held != advisorCandidateRows());
}

Document searchProject(const Document& project, const SearchSetup& setup) {
    Document document = project;
    if (!setup.keepProject || heldCandidateRows(document).empty()) {
        chooseAdvisorCandidates(document);
    }
    if (!setup.keepProject) {
        document.loadCases = {};
    }
    if (!setup.grade.empty()) {
        document.steelGrade = setup.grade;
    }
    if (setup.grouping) {
        document.view.grouping = *setup.grouping;
    }
    if (setup.completeChecks) {
        chooseCompleteChecks(document, *setup.completeChecks);
    }
    return document;
}

GeneratorCheck acceptVariant(Document& document, const TrussVariant& variant, float baySpacing,
                             bool keepProject) {
    LoadCases replaced;
    if (!keepProject) {
        std::swap(replaced, document.loadCases); // back if the generator refuses
    }
    GeneratorCheck check = generateKeepingCases(document, variant.type, variant.fields, baySpacing);
    if (!check) {
        if (!keepProject) {
            std::swap(replaced, document.loadCases);
        }
        return check;
    }
    document.advisor.type = variant.type;
    if (!keepProject || heldCandidateRows(document).empty()) {
        chooseAdvisorCandidates(document);
    }
    return check;
}

std::string describeSearchProject(const Document& searchProject) {
    return "Designed with " + candidatesText(searchProject) + ", grade " +
           searchProject.steelGrade + ", " +
           (searchProject.checks.complete ? "complete checks" : "basic checks") + ", " +
           loadsText(searchProject.loadCases) + (searchProject.view.grouping ? ", Grouping" : "") +
           ".";
}

} // namespace kav
