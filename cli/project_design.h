#pragma once
// The design of a project as `kav design` and `kav report-db add` run it: the options that
// choose the steel grade and the grouping, and the whole road to the report with the telling
// of a step that stopped.

#include "design/design_state.h"
#include "model/document.h"
#include "report/design_report.h"

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace kav::cli {

struct DesignOptions {
    std::optional<std::string> grade; ///< --grade CAPTION: the project's own grade otherwise
    bool grouping = false;            ///< --grouping: "Group / Design" with "Grouping" ticked
    /// --floor-db FILE: where "Back" appends a floor's levels; the project's "Floor DataBase"
    /// otherwise.
    std::optional<std::string> floorDatabase;
    bool appendFloorLevels = true;        ///< --no-floor-db: the floor database is left alone
    bool completeChecks = false;          ///< --complete-checks: the project's own choice otherwise
    std::optional<float> momentFactor;    ///< --cm VALUE: Cm of the interaction equations
    std::optional<float> deflectionLimit; ///< --deflection-limit N: span / N
};

/// What a design leaves: the model with its forces and sections, the design, the report.
struct DesignedProject {
    Document document;
    DesignState state;
    DesignReport report;
};

/// Takes "--grouping", "--no-floor-db", "--complete-checks", or "--grade" / "--floor-db" / "--cm"
/// (a number above 0) with the text after it
/// (index then moves to that text); false, leaving index as it was, for any other argument
/// or an option whose text is missing.
bool takeDesignOption(const std::vector<std::string>& arguments, std::size_t& index,
                      DesignOptions& options);

/// Opens the project and runs "4. Run", "Design", "Back" (for a floor, appending its levels
/// to the floor database, told on err), "Group / Design" when grouping and "5. Report", the
/// listing in the run file folder unless listing names another file.
/// ExitSuccess with the report filled; otherwise the exit code after telling err why (an
/// unknown grade is a usage error, told with the list of grades).
int designProject(const std::string& project, const DesignOptions& options,
                  const std::optional<std::filesystem::path>& listing, DesignedProject& designed,
                  std::ostream& err);

} // namespace kav::cli
