// kav wind: the wind tool on a project, its wind cases ("W left +Cpi", ...) saved.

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
    std::map<std::string, std::string> options; ///< "--pressure" -> "60"; a flag -> ""
};

const char* const typedOptions[] = {"--windward",  "--leeward",  "--internal",
                                    "--windward2", "--parallel", "--leeward-wall"};
const char* const derivedOptions[] = {"--h-over-l", "--l-over-b", "--slope", "--enclosure"};
const char* const otherOptions[] = {"--pressure", "--spacing", "--members", "--walls"};
const char* const flags[] = {"--derive", "--overhangs"};

template <std::size_t n>
bool isOneOf(const char* const (&names)[n], const std::string& argument) {
    return std::find(std::begin(names), std::end(names), argument) != std::end(names);
}

// Typed coefficients or derived ones, never both: --derive takes h/L and L/B, the typed way
// the windward and leeward Cpe.
bool isComplete(const std::map<std::string, std::string>& options) {
    const auto given = [&options](const char* name) { return options.contains(name); };
    if (!given("--pressure")) {
        return false;
    }
    if (given("--derive")) {
        return given("--h-over-l") && given("--l-over-b") &&
               std::none_of(std::begin(typedOptions), std::end(typedOptions), given);
    }
    return given("--windward") && given("--leeward") &&
           std::none_of(std::begin(derivedOptions), std::end(derivedOptions), given);
}

std::optional<WindArguments> parseArguments(const std::vector<std::string>& arguments) {
    WindArguments parsed;
    std::vector<std::string> files;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (!argument.starts_with("--")) {
            files.push_back(argument);
            continue;
        }
        if (parsed.options.contains(argument)) {
            return std::nullopt;
        }
        if (isOneOf(flags, argument)) {
            parsed.options[argument] = "";
            continue;
        }
        const bool takesValue = isOneOf(typedOptions, argument) ||
                                isOneOf(derivedOptions, argument) ||
                                isOneOf(otherOptions, argument);
        if (!takesValue || index + 1 >= arguments.size()) {
            return std::nullopt;
        }
        parsed.options[argument] = arguments[++index];
    }
    if (files.size() != 2 || !isComplete(parsed.options)) {
        return std::nullopt;
    }
    parsed.input = files[0];
    parsed.output = files[1];
    return parsed;
}

RoofWindTexts textsOf(std::map<std::string, std::string>& options) {
    RoofWindTexts texts;
    texts.pressure = options["--pressure"];
    texts.spacing = options["--spacing"];
    texts.windward = options["--windward"];
    texts.leeward = options["--leeward"];
    texts.internal = options["--internal"];
    texts.members = options["--members"];
    texts.windwardSecond = options["--windward2"];
    texts.parallel = options["--parallel"];
    texts.leewardWall = options["--leeward-wall"];
    texts.walls = options["--walls"];
    texts.overhangs = options.contains("--overhangs");
    texts.derive = options.contains("--derive");
    texts.slope = options["--slope"];
    texts.heightOverLength = options["--h-over-l"];
    texts.lengthOverBreadth = options["--l-over-b"];
    texts.enclosure = options["--enclosure"];
    return texts;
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
    RoofWindTexts texts = textsOf(options);
    if (texts.spacing.empty()) {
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
     "IN.SDS OUT.SDS --pressure Q (--windward CPE --leeward CPE [--internal CPI] "
     "[--windward2 CPE] [--parallel CPE] [--leeward-wall CPE] | --derive --h-over-l R "
     "--l-over-b R [--slope DEG] [--enclosure enclosed|partial|open]) [--spacing S] "
     "[--members LIST] [--walls LIST|none] [--overhangs]",
     "Puts the wind on the roof, the walls and the overhangs into the load cases \"W left +Cpi\", "
     "\"W left -Cpi\", ... (a project without cases gets its loads as case \"D\"), the "
     "coefficients typed or derived by ASCE 7-16 Figure 27.3-1; q is the strength-level "
     "velocity pressure qh. Saves OUT and prints what was loaded and the uplift of each case.",
     runWind});

} // namespace

} // namespace kav::cli
