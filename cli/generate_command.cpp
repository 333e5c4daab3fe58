// kav generate: a generator window of the geometry window filled by its captions, then
// "Apply", and the project saved.

#include "command.h"
#include "generator_support.h"
#include "main_truss_analysis.h"

#include "generators/arch_truss.h"
#include "generators/bracing.h"
#include "generators/howe_roof.h"
#include "generators/lattice_truss.h"
#include "generators/portal.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string_view>

namespace kav::cli {

namespace {

// One generator named on the command line: its word, the window it opens and the function that
// presses "Apply".
struct Generator {
    std::string_view word;
    GeneratorWindow window;
    // Every generator takes the load choice, so the bracing needs the wrapper below to fit this
    // table.
    GeneratorCheck (*apply)(Document&, GeneratedLoads);
};

/// The bracing carries no roof loads to separate.
GeneratorCheck applyBracingWindow(Document& document, GeneratedLoads) {
    return applyBracing(document);
}

// findGenerator takes the first row whose word matches; the words differ, so at most one row can
// match.
const std::array<Generator, 5> generators{{
    {"lattice", GeneratorWindow::LatticeTruss, applyLatticeTruss},
    {"howe", GeneratorWindow::HoweRoof, applyHoweRoof},
    {"arch", GeneratorWindow::ArchTruss, applyArchTruss},
    {"portal", GeneratorWindow::Portal, applyPortal},
    {"bracing", GeneratorWindow::Bracing, applyBracingWindow},
}};

struct GenerateArguments {
    // Null when the first argument names no generator; the rest is still parsed, so syntax errors
    // are reported first.
    const Generator* generator = nullptr;
    std::optional<std::string> project;
    std::vector<TypedField> fields; ///< in the order they are typed
    std::string output;
    // Combined unless "--cases" or "--roof-live" is given.
    GeneratedLoads loads = GeneratedLoads::Combined;
    std::optional<std::string> bearings; ///< the word after --bearings
};

const Generator* findGenerator(std::string_view word) {
    const auto found = std::find_if(generators.begin(), generators.end(),
                                    [word](const Generator& each) { return each.word == word; });
    return found == generators.end() ? nullptr : &*found;
}

/// The arguments after the generator's word. "--columns" ticks "Including Column",
/// "--cases" asks for the dead and live load cases ("--roof-live" with the live load as roof live
/// load), "--bearings WORD" chooses the bearings, and "--member N" types N into
/// "Bracing to Member" before the other fields, "1" when not given.
std::optional<GenerateArguments> parseArguments(const std::vector<std::string>& arguments) {
    GenerateArguments parsed;
    // Needs a non-empty list; runGenerate checks for that before calling.
    parsed.generator = findGenerator(arguments.front());
    std::optional<std::string> member;
    // Starts at 1 because the generator's word was read above.
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        const bool hasValue = index + 1 < arguments.size();
        if (argument == "--columns") {
            // Added at its place among the typed fields, so a later "Including Column=..."
            // replaces it.
            parsed.fields.emplace_back("Including Column", "1");
        } else if (const std::optional<GeneratedLoads> loads =
                       loadCasesOption(argument, parsed.loads)) {
            parsed.loads = *loads;
        } else if (argument == "--bearings" && hasValue) {
            parsed.bearings = arguments[++index];
        } else if ((argument == "--project" || argument == "--member") && hasValue) {
            (argument == "--project" ? parsed.project : member) = arguments[++index];
        } else if (argument.starts_with("--")) {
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
    // Inserted first so that typing it refills the bracing labels before any label is typed,
    // letting typed labels win; any generator gets it when "--member" is given.
    if (member || (parsed.generator && parsed.generator->window == GeneratorWindow::Bracing)) {
        parsed.fields.insert(parsed.fields.begin(), {"Bracing to Member", member.value_or("1")});
    }
    return parsed;
}

/// The bracing's "Length" comes from the main truss's bay spacing, which only a project whose
/// truss a truss window generated gives (findMainTruss): otherwise it must be typed.
bool lengthTyped(const GenerateArguments& arguments) {
    // Any "Length" field counts, whatever its text.
    return std::any_of(arguments.fields.begin(), arguments.fields.end(),
                       [](const TypedField& field) { return field.first == "Length"; });
}

int runGenerate(const Command& command, const std::vector<std::string>& arguments, std::ostream&,
                std::ostream& err) {
    if (arguments.empty()) {
        return usageError(command, err);
    }
    const std::optional<GenerateArguments> parsed = parseArguments(arguments);
    if (!parsed) {
        return usageError(command, err);
    }
    // Checked after parsing, so a malformed command line gets the usage alone and a wrong name
    // also gets its own message.
    if (parsed->generator == nullptr) {
        err << "kav: no generator is named \"" << arguments.front() << "\"\n";
        return usageError(command, err);
    }
    const Generator& generator = *parsed->generator;
    const bool bracing = generator.window == GeneratorWindow::Bracing;
    Document typedAlone;
    // A scratch document checks every caption and text before any file is opened, reporting the
    // first that is refused.
    const GeneratorCheck typed = typeFields(typedAlone, generator.window, parsed->fields);
    if (!typed) {
        err << "kav: " << typed.message() << '\n';
        return usageError(command, err);
    }
    if (bracing && parsed->loads != GeneratedLoads::Combined) {
        err << "kav: the bracing has no dead and live loads to separate\n";
        return usageError(command, err);
    }
    // A new project has no main truss to give the bay spacing, so "Length" must be typed; with
    // --project the check waits until the window has opened.
    if (bracing && !parsed->project && !lengthTyped(*parsed)) {
        err << "kav: the bracing needs \"Length=H\"\n";
        return usageError(command, err);
    }
    // Fixed stays unless a bearings word is given; the word is read before the project is opened,
    // so a bad word costs no file work.
    Bearings bearings = Bearings::Fixed;
    if (parsed->bearings) {
        const GeneratorCheck chosen =
            readBearingsWord(generator.window, *parsed->bearings, bearings);
        if (!chosen) {
            return refuseInput(chosen, err);
        }
    }

    Document document;
    if (!startProject(document, parsed->project, err)) {
        return ExitFileError;
    }
    if (bracing && parsed->project) {
        // Only a bracing added to an existing project analyses the main truss first, since that is
        // where the bay spacing comes from.
        if (const int stopped = analyseMainTruss(document, err); stopped != ExitSuccess) {
            return stopped;
        }
    }
    openFromGeometryWindow(document, generator.window);
    // After the window opens, lengthTyped set on the document means the window left "Length" to be
    // typed, the main truss having given no spacing.
    if (bracing && document.bracing.lengthTyped && !lengthTyped(*parsed)) {
        err << "kav: the bracing needs \"Length=H\": the project's main truss gives no bay "
               "spacing\n";
        return usageError(command, err);
    }
    // The result is not checked because the same texts already passed on the scratch document.
    typeFields(document, generator.window, parsed->fields);
    if (parsed->bearings) {
        // Written after the typed fields, so the bearings word settles the bearings.
        generatorFields(document, generator.window).bearings = bearings;
    }
    const GeneratorCheck applied = generator.apply(document, parsed->loads);
    if (!applied) {
        return refuseInput(applied, err);
    }
    returnToGeometryWindow(document);
    // The save's status is the command's status; nothing is printed to standard output.
    return saveProjectOrReport(document, parsed->output, err);
}

const CommandRegistration registerGenerate(
    {"generate",
     "lattice|howe|arch|portal|bracing [--project IN.SDS] [--columns] [--cases] [--roof-live] "
     "[--bearings fixed|pin-pin|pin-roller|pinned] [--member N] \"CAPTION=TEXT\"... OUT.SDS",
     "Types the fields of a generator window by their captions (\"L1\", "
     "\"No.Web2\", \"Bay Spancing\" or \"Bay Spacing\", ...; \"Length\", "
     "\"Bracing Depth\", \"Lateral Force\" for the bracing), presses \"Apply\" and "
     "saves the project. --cases gives a truss or portal the load cases D and L, "
     "one for Dead Load and one for Live Load, in place of their sum; --roof-live "
     "names the live load's case Lr, roof live load, which the combinations take "
     "apart from a floor's live load L. --bearings stands a truss on fixed supports "
     "(the default), two pins or a pin and a roller, and a portal's column bases "
     "fixed or pinned.",
     runGenerate});

} // namespace

} // namespace kav::cli
