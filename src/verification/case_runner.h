#pragma once
// A verification case run the whole road a user takes: the project file read, for a floor the
// floor loading's "Create Load" and "OK", then "4. Run" (its checks and the deck), the
// analysis, "Design" (the forces read from the listing), "Back" and "5. Report" with the
// case's design options; for a floor with column checks, the column design on the levels
// "Back" gave. Each check is then met by the program's value.
//
// A run writes its own deck and listing in the run file folder and removes them after; it
// leaves the engineer's kav.dat, kav.out and floor database alone.

#include "verification/case_quantities.h"
#include "verification/verification_case.h"
#include "workflow/printed_report.h"

#include <string>
#include <vector>

namespace kav::verification {

/// One check met by the program.
struct CheckResult {
    const CaseCheck* check = nullptr;
    ProgramValue program;
    double difference = 0.0; ///< program - reference
    double allowed = 0.0;    ///< the largest difference the tolerance admits
    bool agrees = false;
};

struct CaseResult {
    const VerificationCase* verificationCase = nullptr;
    std::vector<CheckResult> checks;
    /// Why the road stopped before its report ("" when it went through); the checks it left
    /// without a value disagree.
    std::string roadStop;
    bool projectUnreadable = false; ///< the project file could not be read: nothing ran
    /// The model as the report draws it, with the loads the case ran with.
    PrintedPicture model;

    int disagreeing() const;
};

/// Runs the case. Throws std::filesystem::filesystem_error when the run file folder cannot be
/// made.
CaseResult runVerificationCase(const VerificationCase& verificationCase);

/// A check against its program value (no road: a test or a report may call it alone).
CheckResult meetCheck(const CaseCheck& check, ProgramValue program);

/// "20 cases, 134 checks: all agree", or "20 cases, 134 checks: 2 checks disagree:
/// 07-portal-sway moment 3 at 2, 09-floor weight".
std::string verificationSummary(const std::vector<CaseResult>& results);

/// The same without the names: "20 cases, 134 checks: 2 checks disagree".
std::string verificationCounts(const std::vector<CaseResult>& results);

} // namespace kav::verification
