// kav wind: the wind tool on a project, its cases "W left" and "W right" saved.

#include "command.h"
#include "generator_support.h"

#include "input/roof_wind_cases.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>

namespace kav::cli {

namespace {

struct WindArguments {
    std::string input;
    std::string output;
    std::map<std::string, std::string> options; ///< "--pressure" -> "60"
};

std::optional<WindArguments> parseArguments(const std::vector<std::string>& arguments) {
    static const char* const known[] = {"--pressure", "--windward", "--leeward",
                                        "--internal", "--spacing",  "--members"};
    WindArguments parsed;
    std::vector<std::string> files;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (!argument.starts_with("--")) {
            files.push_back(argument);
            continue;
        }
        const bool isKnown =
            std::find(std::begin(known), std::end(known), argument) != std::end(known);
        if (!isKnown || index + 1 >= arguments.size() || parsed.options.contains(argument)) {
            return std::nullopt;
        }
        parsed.options[argument] = arguments[++index];
    }
    const bool required = parsed.options.contains("--pressure") &&
                          parsed.options.contains("--windward") &&
                          parsed.options.contains("--leeward");
    if (files.size() != 2 || !required) {
        return std::nullopt;
    }
    parsed.input = files[0];
    parsed.output = files[1];
    return parsed;
}

int runWind(const Command& command, const std::vector<std::string>& arguments, std::ostream& out,
            std::ostream& err) {
    std::optional<WindArguments> parsed = parseArguments(arguments);
    if (!parsed) {
        return usageError(command, err);
    }
    Document document;
    if (!openProjectOrReport(document, parsed->input, err)) {
        return ExitFileError;
    }
    std::map<std::string, std::string>& options = parsed->options;
    RoofWindTexts texts{options["--pressure"], options["--spacing"],  options["--windward"],
                        options["--leeward"],  options["--internal"], options["--members"]};
    if (!options.contains("--spacing") || texts.spacing.empty()) {
        texts.spacing = knownBaySpacing(document);
        if (texts.spacing.empty()) {
            err << "kav: --spacing: give the bay spacing s (m); the project does not hold it\n";
            return ExitModelError;
        }
    }
    const RoofWindCasesOutcome outcome = addRoofWindCases(document, texts);
    if (!outcome.done()) {
        for (const std::string& message : outcome.messages) {
            err << "kav: " << message << '\n';
        }
        return ExitModelError;
    }
    if (const int saved = saveProjectOrReport(document, parsed->output, err);
        saved != ExitSuccess) {
        return saved;
    }
    out << outcome.summary;
    return ExitSuccess;
}

const CommandRegistration registerWind(
    {"wind",
     "IN.SDS OUT.SDS --pressure Q --windward CPE --leeward CPE [--internal CPI] "
     "[--spacing S] [--members LIST]",
     "Puts the wind on the roof from both sides into the load cases \"W left\" and \"W right\" "
     "(a project without cases gets its loads as case \"D\"), saves OUT and prints what was "
     "loaded and the uplift.",
     runWind});

} // namespace

} // namespace kav::cli
