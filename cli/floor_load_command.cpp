// kav floor-load: the floor loading window's "Create Load" and "OK" on the project's floor and
// wall loads; the beam load table printed and the project saved with its new uniform loads.

#include "command.h"
#include "generator_support.h"
#include "table_printer.h"

#include "floor/floor_loading.h"
#include "workflow/main_workflow.h"

#include <ostream>

namespace kav::cli {

namespace {

/// "2. Loading" opens the floor loading window: false after telling err why it does not.
bool floorLoadingOpens(const Document& document, const std::string& project, std::ostream& err) {
    switch (loadingTarget(document)) {
    case LoadingTarget::FloorLoadingWindow:
        return true;
    case LoadingTarget::MainWindow:
        err << "kav: the node table of " << project
            << " is not complete: \"2. Loading\" opens nothing\n";
        return false;
    case LoadingTarget::ForceWindow:
        break;
    }
    err << "kav: " << project
        << " is no Floor Design: \"2. Loading\" opens the force window, not \"Floor Loading\"\n";
    return false;
}

/// What "Create Load" left out, which the window shows only in its picture.
void tellSkipped(const FloorLoadCreation& creation, std::ostream& err) {
    const std::pair<int, const char*> skipped[] = {
        {creation.panelsNotRectangles, "panels that are no rectangles of listed nodes"},
        {creation.edgesWithoutMember, "panel edges that no member joins"},
        {creation.wallsWithoutMember, "walls on a member the member table does not list"},
    };
    for (const auto& [count, what] : skipped) {
        if (count > 0) {
            err << "kav: " << count << ' ' << what << " carry nothing\n";
        }
    }
}

int runFloorLoad(const Command& command, const std::vector<std::string>& arguments,
                 std::ostream& out, std::ostream& err) {
    if (arguments.size() != 2 || arguments[0].starts_with("--") || arguments[1].starts_with("--")) {
        return usageError(command, err);
    }
    const std::string& project = arguments[0];
    Document document;
    if (!openProjectOrReport(document, project, err)) {
        return ExitFileError;
    }
    if (!floorLoadingOpens(document, project, err)) {
        return ExitModelError;
    }
    prepareFloorLoadingWindow(document);
    const FloorLoadCreation created = createFloorLoads(document);
    tellSkipped(created, err);
    if (!acceptFloorLoads(document).handedOver) {
        err << "kav: " << noBeamLoadMessage << '\n';
        return ExitModelError;
    }
    if (const int saved = saveProjectOrReport(document, arguments[1], err); saved != ExitSuccess) {
        return saved;
    }
    printTableRows(out, document.beamLoadTable);
    return ExitSuccess;
}

const CommandRegistration
    registerFloorLoad({"floor-load", "IN.SDS OUT.SDS",
                       "Presses \"Create Load\" and \"OK\" in the floor loading window, prints the "
                       "load of every beam (kg/m) and saves the project with its uniform loads.",
                       runFloorLoad});

} // namespace

} // namespace kav::cli
