// kav buckling: the frame's buckling load factor under each combination, with the chosen
// sections of its design, and the mode of the lowest.

#include "command.h"
#include "project_design.h"

#include "model/numbers.h"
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
        out << "member\tsection\tK from buckling\tKx of the chart\n";
        for (const BucklingLength& length :
             bucklingLengths(designed.document, designed.state, *lowest)) {
            out << length.member << '\t' << length.section << '\t'
                << formatSingleMask(length.fromBuckling, "0.00") << '\t'
                << formatSingleMask(length.ofTheChart, "0.00") << '\n';
        }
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
