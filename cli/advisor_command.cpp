// kav advisor: the advisor's five fields and type filled in, "OK", and the project saved with
// the proposed truss and the advisor's candidate sections.

#include "command.h"
#include "generator_support.h"

#include "generators/advisor.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string_view>

namespace kav::cli {

namespace {

constexpr std::size_t fieldCount = std::tuple_size_v<decltype(AdvisorFields::texts)>;

struct AdvisorArguments {
    std::string typeWord;
    std::optional<AdvisorTrussType> type;
    AdvisorFields fields;
    std::optional<std::string> project;
    std::string output;
    GeneratedLoads loads = GeneratedLoads::Combined;
    std::optional<std::string> bearings; ///< the word after --bearings
};

/// The type, the five texts from "Left Cantilever (L1)" to "Bay Spacing (S)" and OUT.SDS, in
/// this order, with --project, --cases and --bearings anywhere among them.
std::optional<AdvisorArguments> parseArguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> positional;
    AdvisorArguments parsed;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (arguments[index] == "--project" && index + 1 < arguments.size()) {
            parsed.project = arguments[++index];
        } else if (arguments[index] == "--bearings" && index + 1 < arguments.size()) {
            parsed.bearings = arguments[++index];
        } else if (const std::optional<GeneratedLoads> loads =
                       loadCasesOption(arguments[index], parsed.loads)) {
            parsed.loads = *loads;
        } else if (arguments[index].starts_with("--")) {
            return std::nullopt;
        } else {
            positional.push_back(arguments[index]);
        }
    }
    if (positional.size() != fieldCount + 2) {
        return std::nullopt;
    }
    parsed.typeWord = positional.front();
    parsed.type = advisorTypeOfWord(parsed.typeWord, true);
    std::copy_n(positional.begin() + 1, fieldCount, parsed.fields.texts.begin());
    parsed.output = positional.back();
    return parsed;
}

int runAdvisor(const Command& command, const std::vector<std::string>& arguments, std::ostream&,
               std::ostream& err) {
    std::optional<AdvisorArguments> parsed = parseArguments(arguments);
    if (!parsed) {
        return usageError(command, err);
    }
    if (!parsed->type) {
        err << "kav: the advisor has no type \"" << parsed->typeWord << "\"\n";
        return usageError(command, err);
    }
    Bearings bearings = Bearings::Fixed;
    if (parsed->bearings) {
        const GeneratorCheck chosen =
            readBearingsWord(GeneratorWindow::Advisor, *parsed->bearings, bearings);
        if (!chosen) {
            return refuseInput(chosen, err);
        }
    }
    Document document;
    if (!startProject(document, parsed->project, err)) {
        return ExitFileError;
    }
    document.advisor = parsed->fields;
    document.advisor.type = *parsed->type;
    document.advisor.bearings = bearings;
    const GeneratorCheck accepted = acceptAdvice(document, parsed->loads);
    if (!accepted) {
        return refuseInput(accepted, err);
    }
    return saveProjectOrReport(document, parsed->output, err);
}

const CommandRegistration registerAdvisor(
    {"advisor",
     "lattice|howe|arch|none L1 L2 L3 H1 S [--project IN.SDS] [--cases] [--roof-live] "
     "[--bearings fixed|pin-pin|pin-roller] OUT.SDS",
     "Fills the advisor's type and its five fields (cantilevers, span, column "
     "height, bay spacing), presses \"OK\" and saves the project with the "
     "proposed truss and the advisor's 57 candidate sections; \"none\" "
     "generates no truss and only replaces the candidate sections. --cases gives the "
     "truss the load cases D and L (dead 30, live 50 kg/m^2) in place of "
     "their sum; --roof-live names the live load's case Lr (roof live load). "
     "--bearings stands the columns on fixed bases (the default), two pins or a pin "
     "and a roller.",
     runAdvisor});

} // namespace

} // namespace kav::cli
