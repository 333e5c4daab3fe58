#include "calculation_sheets.h"

#include "model/numbers.h"
#include "report/calculation_sheet.h"

#include <cmath>
#include <ostream>

namespace kav::cli {

namespace {

std::string cellOf(std::optional<float> value) {
    return value && std::isfinite(*value) ? shortestSingle(*value) : std::string();
}

void printRows(std::ostream& out, const CalculationSheet& sheet) {
    if (!sheet.problem.empty()) {
        printRow(out, {std::to_string(sheet.member), "", "", "", "", "", "", "", "", sheet.problem},
                 TableFormat::Csv);
        return;
    }
    for (const CandidateCalculation& c : sheet.candidates) {
        printRow(out,
                 {std::to_string(sheet.member), c.section, criterionName(c.verdict.criterion),
                  cellOf(c.slenderness), cellOf(c.allowable), cellOf(c.actual),
                  cellOf(c.verdict.ratio), c.verdict.passes() ? "pass" : "fail",
                  c.chosen ? "chosen" : "", c.note},
                 TableFormat::Csv);
    }
}

} // namespace

void printCalculationSheets(std::ostream& out, const Document& document, const DesignState& state,
                            const std::vector<int>& members, TableFormat format) {
    const std::vector<int> chosen =
        members.empty() ? designedMembers(document.memberSectionTable) : members;
    if (format == TableFormat::Csv) {
        printRow(out,
                 {"Member", "Section", "Check", "KL/r", "Allowable (kg/cm^2)", "Actual (kg/cm^2)",
                  "Ratio", "Verdict", "Chosen", "Note"},
                 TableFormat::Csv);
    }
    for (int member : chosen) {
        const CalculationSheet sheet = calculationSheet(document, state, member);
        if (format == TableFormat::Csv) {
            printRows(out, sheet);
        } else {
            out << calculationSheetText(sheet) << '\n';
        }
    }
}

} // namespace kav::cli
