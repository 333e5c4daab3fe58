// kav floor-wizard: the floor wizard's boxes typed by their captions, its bay tables laid out
// from the spans given or by "Create", then "Apply", and the project saved as a Floor Design.

#include "command.h"
#include "generator_support.h"

#include "floor/floor_wizard.h"
#include "floor/floor_wizard_captions.h"
#include "model/numbers.h"
#include "workflow/floor_steps.h"

#include <algorithm>
#include <optional>
#include <ostream>

namespace kav::cli {

namespace {

/// The spans of --lengths or --widths.
struct BayOption {
    // The command-line word, compared whole against each argument.
    std::string_view option;
    // The bay table the spans are typed into, and the table whose count caption argumentsAgree
    // checks.
    FloorBayTable table;
    // Stays empty when the option is not given, which tells runFloorWizard to leave that table to
    // "Create".
    std::optional<std::vector<std::string>> spans{};
};

struct FloorWizardArguments {
    std::optional<std::string> project;
    std::vector<TypedField> fields; ///< in the order they are typed
    // Always both options, lengths first, so argumentsAgree and runFloorWizard each visit both
    // tables.
    std::vector<BayOption> bays{{"--lengths", FloorBayTable::Length},
                                {"--widths", FloorBayTable::Width}};
    // The first argument that is neither an option nor CAPTION=TEXT; when it stays empty there is
    // no OUT.SDS and parsing fails.
    std::string output;
};

/// "4,4.5,3": every span a number above 0; nothing otherwise.
std::optional<std::vector<std::string>> spansOf(const std::string& text) {
    std::vector<std::string> spans;
    std::size_t start = 0;
    // Each comma ends a piece: "4,4.5,3" gives "4", "4.5" and "3", and text with no comma gives
    // one piece; empty pieces from ",," or a trailing comma are checked like any other.
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos;
         start = comma + 1) {
        spans.push_back(text.substr(start, comma - start));
    }
    spans.push_back(text.substr(start));
    // A single piece that does not read as a number, or is not above 0, discards the whole list,
    // so "4,0,3" yields nothing.
    const bool allSpans = std::all_of(spans.begin(), spans.end(), [](const std::string& span) {
        return readsAsNumber(span) && textValue(span) > 0.0;
    });
    if (!allSpans) {
        return std::nullopt;
    }
    return spans;
}

std::optional<FloorWizardArguments> parseArguments(const std::vector<std::string>& arguments,
                                                   std::ostream& err) {
    FloorWizardArguments parsed;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // Without a following argument, "--project" or "--lengths" falls through to the "--"
        // branch and the parse fails.
        const bool hasValue = index + 1 < arguments.size();
        // The iterator points into parsed.bays, so assigning bay->spans fills the parsed result
        // directly.
        const auto bay =
            std::find_if(parsed.bays.begin(), parsed.bays.end(),
                         [&](const BayOption& each) { return each.option == argument; });
        if (argument == "--project" && hasValue) {
            parsed.project = arguments[++index];
        } else if (bay != parsed.bays.end() && hasValue) {
            // A repeated option replaces the spans given earlier.
            bay->spans = spansOf(arguments[++index]);
            if (!bay->spans) {
                err << "kav: " << argument << " takes the spans of the bays (m), numbers above 0 "
                    << "separated by commas\n";
                return std::nullopt;
            }
        } else if (argument.starts_with("--")) {
            // Unknown options and options missing their value fail without a message;
            // runFloorWizard then prints the usage.
            return std::nullopt;
        } else if (const std::optional<TypedField> field = typedField(argument)) {
            parsed.fields.push_back(*field);
        } else if (parsed.output.empty()) {
            parsed.output = argument;
        } else {
            return std::nullopt;
        }
    }
    if (parsed.output.empty()) {
        return std::nullopt;
    }
    return parsed;
}

/// Every caption names a box, and a bay count typed beside its spans agrees with them.
bool argumentsAgree(const FloorWizardArguments& arguments, std::ostream& err) {
    // A scratch document, so every caption is tried before any project is opened or created.
    Document typedAlone;
    for (const auto& [caption, text] : arguments.fields) {
        if (!setFloorWizardBoxByCaption(typedAlone, caption, text)) {
            err << "kav: the floor wizard has no box captioned \"" << caption << "\"\n";
            return false;
        }
    }
    for (const BayOption& bay : arguments.bays) {
        const std::string_view countCaption = bayCountCaption(bay.table);
        // Searched from the end because the last text typed into a box is the one that stays.
        const auto typed = std::find_if(
            arguments.fields.rbegin(), arguments.fields.rend(),
            [countCaption](const TypedField& field) { return field.first == countCaption; });
        if (bay.spans && typed != arguments.fields.rend() &&
            textValue(typed->second) != static_cast<double>(bay.spans->size())) {
            err << "kav: \"" << countCaption << "=" << typed->second << "\" and " << bay.option
                << " of " << bay.spans->size() << " bays disagree\n";
            return false;
        }
    }
    return true;
}

int runFloorWizard(const Command& command, const std::vector<std::string>& arguments,
                   std::ostream& out, std::ostream& err) {
    const std::optional<FloorWizardArguments> parsed = parseArguments(arguments, err);
    // argumentsAgree prints its reason before the usage; a failed parse prints only the usage.
    if (!parsed || !argumentsAgree(*parsed, err)) {
        return usageError(command, err);
    }
    Document document;
    if (!startProject(document, parsed->project, err)) {
        return ExitFileError;
    }
    walkToFloorWizard(document);
    for (const auto& [caption, text] : parsed->fields) {
        // The result is not checked because every caption already passed on the scratch document.
        setFloorWizardBoxByCaption(document, caption, text);
    }
    // "Create" lays out the bays whose spans are not given; a pair of boxes it refuses
    // stops the command, as the window says why.
    const EqualSpansCreation created = createEqualSpans(document);
    // Collected over both tables so that each refusal is printed before the command stops.
    bool refused = false;
    for (const BayOption& bay : parsed->bays) {
        if (bay.spans) {
            typeFloorBays(document, bay.table, *bay.spans);
        } else if (const std::string& refusal = created.of(bay.table).refusal; !refusal.empty()) {
            err << "kav: " << refusal << '\n';
            refused = true;
        }
    }
    if (refused) {
        return ExitModelError;
    }
    const FloorWizardApplication applied = applyFloorWizard(document);
    if (!applied.generated) {
        err << "kav: " << applied.refusal << '\n';
        return ExitModelError;
    }
    // The geometry window's count rule lays the tables out before saving, so the saved project
    // holds those layouts.
    returnToGeometryWindow(document);
    if (const int saved = saveProjectOrReport(document, parsed->output, err);
        saved != ExitSuccess) {
        return saved;
    }
    // Printed only after the save succeeds, so output always means a written project.
    out << applied.caption << ": " << applied.nodes << " nodes, " << applied.members
        << " members\n";
    return ExitSuccess;
}

const CommandRegistration registerFloorWizard(
    {"floor-wizard",
     "[--project IN.SDS] [--lengths A,B,...] [--widths A,B,...] "
     "\"CAPTION=TEXT\"... OUT.SDS",
     "Types the floor wizard's boxes by their captions (\"Length\", \"No. Bay\", "
     "\"Width\", \"No Bay\", \"Apply to Floor Level\", \"To\", \"Level Height\", "
     "\"Floor DataBase\"), lays out the bays, presses \"Apply\" and saves the "
     "project, its kind Floor Design.",
     runFloorWizard});

} // namespace

} // namespace kav::cli
