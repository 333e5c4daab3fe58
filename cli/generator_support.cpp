/*
 * Implements the steps shared by the generator commands: reading "--cases", "--roof-live" and
 * CAPTION=TEXT arguments, typing field texts by caption, opening or creating the project, walking
 * from the geometry window to a generator window and back, and turning refusals and save failures
 * into kav exit statuses. A command calls startProject, then openFromGeometryWindow, typeFields
 * and the generator's apply, and finally returnToGeometryWindow before saveProjectOrReport.
 * typeFields keeps the bracing window's labels in step with "Bracing to Member" as each text is
 * typed.
 */
#include "generator_support.h"

#include "command.h"

#include "generators/bracing.h"
#include "generators/generator_opening.h"
#include "input/geometry.h"
#include "model/project_file.h"
#include "workflow/main_workflow.h"

#include <ostream>

namespace kav::cli {

namespace {

/// The kind whose option enables the generator's button in the geometry window: Frame Design
/// for "Portal", Truss Design for the trusses and "Bracing".
StructureKind kindEnabling(GeneratorWindow window) {
    return window == GeneratorWindow::Portal ? StructureKind::Frame : StructureKind::Truss;
}

} // namespace

std::optional<GeneratedLoads> loadCasesOption(std::string_view argument, GeneratedLoads asked) {
    if (argument == "--roof-live") {
        return GeneratedLoads::DeadAndRoofLive;
    }
    if (argument == "--cases") {
        // "--cases" only raises Combined to DeadAndLive, so "--roof-live --cases" keeps
        // DeadAndRoofLive rather than falling back to DeadAndLive.
        return asked == GeneratedLoads::Combined ? GeneratedLoads::DeadAndLive : asked;
    }
    return std::nullopt;
}

std::optional<TypedField> typedField(const std::string& argument) {
    // Splits at the first "=", so "A=B=C" gives the caption "A" and the text "B=C"; "=5" gives an
    // empty caption.
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos) {
        return std::nullopt;
    }
    return TypedField{argument.substr(0, equals), argument.substr(equals + 1)};
}

GeneratorCheck typeFields(Document& document, GeneratorWindow window,
                          const std::vector<TypedField>& fields) {
    for (const auto& [caption, text] : fields) {
        // A copy taken before typing, so that a change to "Bracing to Member" made by this text
        // can be detected afterwards.
        const std::string member = document.bracing.bracingToMember;
        GeneratorCheck check = setFieldByCaption(document, window, caption, text);
        if (!check) {
            return check;
        }
        // Labels are refilled only when the member text actually changed, so retyping the same
        // member leaves labels typed earlier alone.
        if (window == GeneratorWindow::Bracing && document.bracing.bracingToMember != member) {
            bracingToMemberChanged(document);
        }
    }
    return GeneratorCheck::pass();
}

bool startProject(Document& document, const std::optional<std::string>& project,
                  std::ostream& err) {
    if (project) {
        return openProjectOrReport(document, *project, err);
    }
    newProject(document);
    return true;
}

void openFromGeometryWindow(Document& document, GeneratorWindow window) {
    // The counts are cleared and the window prepared before the structure kind is chosen, and the
    // kind is chosen before the button is pressed, because the kind's option is what enables that
    // generator's button.
    clearGeometryCountsIfNotNumbers(document);
    prepareGeometryWindow(document);
    chooseStructureKind(document, kindEnabling(window));
    openGeneratorWindow(document, window);
}

void returnToGeometryWindow(Document& document) {
    applyGeometryCountLayouts(document);
}

int refuseInput(const GeneratorCheck& check, std::ostream& err) {
    err << "kav: " << check.message() << '\n';
    return ExitModelError;
}

int saveProjectOrReport(Document& document, const std::string& path, std::ostream& err) {
    try {
        // Only ProjectFileError is turned into ExitFileError here; any other exception reaches
        // main, which reports it.
        SaveProject(document, path);
    } catch (const ProjectFileError& error) {
        err << "kav: " << error.what() << '\n';
        return ExitFileError;
    }
    return ExitSuccess;
}

std::optional<AdvisorTrussType> advisorTypeOfWord(std::string_view word, bool noneAllowed) {
    struct TypeWord {
        std::string_view word;
        AdvisorTrussType type;
    };
    constexpr TypeWord typeWords[] = {{"lattice", AdvisorTrussType::LatticeTruss},
                                      {"howe", AdvisorTrussType::HoweRoof},
                                      {"arch", AdvisorTrussType::ArchTruss},
                                      {"none", AdvisorTrussType::None}};
    for (const TypeWord& each : typeWords) {
        // "none" matches only when noneAllowed is set; otherwise it falls through like an unknown
        // word and yields nothing.
        if (each.word == word && (noneAllowed || each.type != AdvisorTrussType::None)) {
            return each.type;
        }
    }
    return std::nullopt;
}

} // namespace kav::cli
