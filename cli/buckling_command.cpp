// kav buckling: the frame's buckling load factor under each combination, with the chosen
// sections of its design, and the mode of the lowest.

#include "command.h"
#include "project_design.h"

#include "design/capacity_ratios.h"
#include "design/design_members.h"
#include "design/section_properties.h"
#include "model/numbers.h"
#include "report/calculation_sheet.h"
#include "workflow/buckling_analysis.h"

#include <cmath>
#include <ostream>

namespace kav::cli {

namespace {

struct BucklingArguments {
    std::string project;
    DesignOptions options;
    bool effectiveLengths = false; ///< --k-from-buckling
};

std::optional<BucklingArguments> parseArguments(const std::vector<std::string>& arguments) {
    BucklingArguments parsed;
    bool projectGiven = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (takeDesignOption(arguments, index, parsed.options)) {
            continue;
        }
        if (argument == "--k-from-buckling") {
            parsed.effectiveLengths = true;
        } else if (!argument.starts_with("--") && !projectGiven) {
            parsed.project = argument;
            projectGiven = true;
        } else {
            return std::nullopt;
        }
    }
    if (!projectGiven) {
        return std::nullopt;
    }
    parsed.options.completeChecks = true; // the sections the buckling takes are chosen with them
    return parsed;
}

std::string number(double value) {
    return std::isfinite(value) ? shortestSingle(static_cast<float>(value)) : "inf";
}

/*
 * K of a compressed member from the buckling load: lambda P = pi^2 E I / (K L)^2, so
 *   K = (pi / L) sqrt(E I / (lambda P)),  L = Lx of its design member, I its in-plane inertia
 */
void printEffectiveLengths(std::ostream& out, const DesignedProject& designed,
                           const BucklingCheck& lowest) {
    const DesignState& state = designed.state;
    const std::size_t combination = [&] {
        for (std::size_t index = 0; index < state.combinations.size(); ++index) {
            if (state.combinations[index].name == lowest.loads) {
                return index;
            }
        }
        return std::size_t{0};
    }();
    const AnalysisResults& results = state.combinationResults.empty()
                                         ? designed.document.analysis
                                         : state.combinationResults[combination];
    const DesignMembers designMembers = designMembersOf(designed.document);
    out << "member\tsection\tK from buckling\tKx of the chart\n";
    for (const MemberCheck& check : state.checks) {
        const MemberEndForces* forces = results.find(check.member);
        const std::string section =
            chosenSectionOf(designed.document.memberSectionTable, check.member);
        const std::optional<SectionProperties> properties = findSectionProperties(section);
        const DesignMember* designMember = designMembers.holding(check.member);
        if (forces == nullptr || !(forces->first.axial > 0.0) || !properties ||
            designMember == nullptr || !(designMember->lengths.lx > 0.0f)) {
            continue;
        }
        const double length = designMember->lengths.lx;
        const double stiffness = elasticModulus * properties->inertiaX; // kg-cm^2
        const double critical = lowest.loadFactor * forces->first.axial;
        const double k = designPi / (length * 100.0) * std::sqrt(stiffness / critical);
        out << check.member << '\t' << section << '\t' << formatSingleMask(toSingle(k), "0.00")
            << '\t' << formatSingleMask(designMember->lengths.kx, "0.00") << '\n';
    }
}

int runBuckling(const Command& command, const std::vector<std::string>& arguments,
                std::ostream& out, std::ostream& err) {
    const std::optional<BucklingArguments> parsed = parseArguments(arguments);
    if (!parsed) {
        return usageError(command, err);
    }
    DesignedProject designed;
    const int exitCode = designProject(parsed->project, parsed->options, {}, designed, err);
    if (exitCode != ExitSuccess && exitCode != ExitDesignFailed) {
        return exitCode;
    }
    if (!designed.state.chosenSectionAnalysis) {
        err << "kav: the design made no analysis with chosen sections to buckle\n";
        return ExitModelError;
    }
    const std::vector<BucklingCheck>& checks = designed.state.chosenSectionAnalysis->buckling;
    if (checks.empty()) {
        err << "kav: a floor is loaded across its plane: it has no buckling load in it\n";
        return ExitModelError;
    }
    for (const BucklingCheck& check : checks) {
        out << check.loads << '\t' << (check.found() ? number(check.loadFactor) : "none") << '\n';
        if (!check.found()) {
            err << "kav: " << describeBuckling(check) << '\n';
        }
    }
    const BucklingCheck* lowest = lowestBuckling(checks);
    if (lowest == nullptr) {
        return exitCode;
    }
    out << "node\tX\tY\trotation Z\n";
    for (const auto& [node, moved] : lowest->mode) {
        out << node << '\t' << formatSingleMask(static_cast<float>(moved[0]), "0.0000") << '\t'
            << formatSingleMask(static_cast<float>(moved[1]), "0.0000") << '\t'
            << formatSingleMask(static_cast<float>(moved[2]), "0.0000") << '\n';
    }
    if (parsed->effectiveLengths) {
        printEffectiveLengths(out, designed, *lowest);
    }
    return exitCode;
}

const CommandRegistration registerBuckling(
    {"buckling", "PROJECT.SDS [--grade CAPTION] [--cm VALUE] [--k-from-buckling]",
     "Designs the project with the complete checks, then prints the frame's buckling load "
     "factor in its plane under each combination, tab-separated (the combination's name, then "
     "the factor), and the mode of the lowest (node, X, Y, rotation Z, the largest translation "
     "1); --k-from-buckling adds each compressed member's K from that load beside the chart's.",
     runBuckling});

} // namespace

} // namespace kav::cli
