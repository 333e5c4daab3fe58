/*
 * Builds two projects from the one SearchSetup: the copy a truss search designs in, and the
 * project that applying a chosen variant produces. setUpProject takes the advisor's candidates or
 * clears the load cases unless the project is kept. It then overrides grade, grouping and checks
 * when they are given. searchProject further drops the cases that are not regenerated, along with
 * their combinations. acceptVariant generates into the live document, and describeSearch words the
 * same setup as one line.
 */
#include "optimise/search_setup.h"

#include "design/section_choice.h"
#include "optimise/kept_load_cases.h"

#include <algorithm>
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
    // An exact comparison in row order, whereas projectSetupAtStake compares in text order; the
    // advisor's rows held in another order are counted here as the project's.
    if (held == advisorCandidateRows()) {
        return "the advisor's " + std::to_string(held.size()) + " candidate sections";
    }
    return "the project's " + std::to_string(held.size()) + " candidate sections";
}

LoadCases withoutCases(const LoadCases& cases, const std::vector<std::string>& names);

std::string loadsText(const LoadCases& cases) {
    if (cases.cases.empty()) {
        return "dead and live roof loads as one set of loads";
    }
    // E.g. cases D, Lr and W with combinations D+Lr and D+W give "cases D and Lr from the roof
    // loads, 1 of 2 combinations (without W, which Apply keeps without loads)".
    std::string text = "cases D and " + rebuiltLiveCase(cases) + " from the roof loads";
    const std::vector<std::string> left = casesNotRebuilt(cases);
    const LoadCases searched = withoutCases(cases, left);
    if (!cases.combinations.empty()) {
        text += ", " + std::to_string(searched.combinations.size()) + " of " +
                std::to_string(cases.combinations.size()) + " combinations";
    }
    if (!left.empty()) {
        text += " (without " + joined(left) + ", which Apply keeps without loads)";
    }
    return text;
}

/// The cases without those named and the combinations that take any of them.
LoadCases withoutCases(const LoadCases& cases, const std::vector<std::string>& names) {
    const auto named = [&names](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    LoadCases kept; // the first case current: each variant's loads are written anew anyway
    for (const LoadCase& loadCase : cases.cases) {
        if (!named(loadCase.name)) {
            kept.cases.push_back(loadCase);
        }
    }
    // A combination survives only when none of its factors names a dropped case, so no kept
    // combination refers to a missing case.
    for (const LoadCombination& combination : cases.combinations) {
        if (std::none_of(combination.factors.begin(), combination.factors.end(),
                         [&named](const CaseFactor& factor) { return named(factor.caseName); })) {
            kept.combinations.push_back(combination);
        }
    }
    return kept;
}

/// The rows in the order of their texts: a design lists the candidates by weight, which makes
/// them no other candidates.
std::vector<CandidateRow> inTextOrder(std::vector<CandidateRow> rows) {
    // Sorting both sides lets the same candidates held in another order compare equal.
    std::sort(rows.begin(), rows.end(), [](const CandidateRow& left, const CandidateRow& right) {
        return left.texts < right.texts;
    });
    return rows;
}

} // namespace

bool projectSetupAtStake(const Document& project) {
    const std::vector<CandidateRow> held = heldCandidateRows(project);
    // Any load case puts the setup at stake; candidates do only when some are held and they differ
    // from the advisor's as a set of rows.
    return !project.loadCases.empty() ||
           (!held.empty() && inTextOrder(held) != inTextOrder(advisorCandidateRows()));
}

Document setUpProject(const Document& project, const SearchSetup& setup) {
    Document document = project;
    // A project that is not kept always gets the advisor's candidates; a kept one gets them only
    // when it holds none.
    if (!setup.keepProject || heldCandidateRows(document).empty()) {
        chooseAdvisorCandidates(document);
    }
    if (!setup.keepProject) {
        document.loadCases = {};
    }
    // An empty grade keeps the project's; grouping and checks change only when they are given.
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

Document searchProject(const Document& project, const SearchSetup& setup) {
    Document document = setUpProject(project, setup);
    // Each variant's cases are made anew from these names: a case without loads would stop
    // its design, so the cases not rebuilt and their combinations stay out of the search.
    document.loadCases = withoutCases(document.loadCases, casesNotRebuilt(document.loadCases));
    return document;
}

GeneratorCheck acceptVariant(Document& document, const TrussVariant& variant, float baySpacing,
                             bool keepProject) {
    LoadCases replaced;
    if (!keepProject) {
        // With the cases moved out, generateKeepingCases takes its no-cases branch and generates
        // one combined set of loads.
        std::swap(replaced, document.loadCases); // back if the generator refuses
    }
    GeneratorCheck check = generateKeepingCases(document, variant.type, variant.fields, baySpacing);
    if (!check) {
        // Swapping again puts the project's cases back when the generator refuses.
        if (!keepProject) {
            std::swap(replaced, document.loadCases);
        }
        return check;
    }
    document.advisor.type = variant.type;
    // Candidates are chosen after generation, so they are set only for an accepted variant.
    if (!keepProject || heldCandidateRows(document).empty()) {
        chooseAdvisorCandidates(document);
    }
    return check;
}

std::string describeSearch(const Document& project, const SearchSetup& setup) {
    // Uses the same setUpProject as Apply, so the line names what both use; loadsText itself
    // counts the combinations the search keeps.
    const Document document = setUpProject(project, setup);
    return "Designed with " + candidatesText(document) + ", grade " + document.steelGrade + ", " +
           (document.checks.complete ? "complete checks" : "basic checks") + ", " +
           loadsText(document.loadCases) + (document.view.grouping ? ", Grouping" : "") + ".";
}

} // namespace kav
