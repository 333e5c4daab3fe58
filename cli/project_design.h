#pragma once
// The design of a project as `kav design` and `kav report-db add` run it: the whole road to the
// report with the telling of a step that stopped (the options are workflow/design_options.h).

#include "design/design_state.h"
#include "model/document.h"
#include "report/design_report.h"
#include "workflow/design_options.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace kav::cli {

/// What a design leaves: the model with its forces and sections, the design, the report.
struct DesignedProject {
    Document document;
    DesignState state;
    DesignReport report;
};

/// Opens the project and runs "4. Run", "Design", "Back" (for a floor, appending its levels
/// to the floor database, told on err), "Group / Design" when grouping and "5. Report", the
/// listing in the run file folder unless listing names another file.
/// ExitSuccess with the report filled; otherwise the exit code after telling err why (an
/// unknown grade is a usage error, told with the list of grades).
int designProject(const std::string& project, const DesignOptions& options,
                  const std::optional<std::filesystem::path>& listing, DesignedProject& designed,
                  std::ostream& err);

} // namespace kav::cli
