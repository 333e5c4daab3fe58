#pragma once
// The choices a batch design takes beside the project file: the steel grade, the grouping,
// the floor database "Back" appends to, and the complete checks with their settings. `kav
// design`, `kav report-db add` and the verification cases read them from the same options.

#include "model/document.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kav {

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
    std::optional<float> driftLimit;      ///< --drift-limit N: height / N
};

/// Takes "--grouping", "--no-floor-db", "--complete-checks", or "--grade" / "--floor-db" / "--cm"
/// / "--deflection-limit" / "--drift-limit" (a number above 0) with the text after it (index then moves to that
/// text); false, leaving index as it was, for any other argument or an option whose text is
/// missing.
bool takeDesignOption(const std::vector<std::string>& arguments, std::size_t& index,
                      DesignOptions& options);

/// The options put into an opened project: its grade, "Grouping", the complete checks, Cm and
/// the deflection and drift limits. The grade is taken as given (the caller knows it names a grade).
void applyDesignOptions(Document& document, const DesignOptions& options);

} // namespace kav
