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

/// A project with load cases adds the governing combination of each row at its end.
void printRows(std::ostream& out, const CalculationSheet& sheet, bool combined) {
    if (!sheet.problem.empty()) {
        std::vector<std::string> row = {
            std::to_string(sheet.member), "", "", "", "", "", "", "", "", sheet.problem};
        if (combined) {
            row.emplace_back();
        }
        printRow(out, row, TableFormat::Csv);
        return;
    }
    for (const CandidateCalculation& c : sheet.candidates) {
        std::vector<std::string> row = {std::to_string(sheet.member),
                                        c.section,
                                        std::string(criterionName(c.verdict.criterion)),
                                        cellOf(c.slenderness),
                                        cellOf(c.allowable),
                                        cellOf(c.actual),
                                        cellOf(c.verdict.utilisation()),
                                        c.verdict.passes() ? "pass" : "fail",
                                        c.chosen ? "chosen" : "",
                                        c.note};
        if (combined) {
            const auto index = static_cast<std::size_t>(c.verdict.combination);
            row.push_back(index < sheet.combinations.size() ? sheet.combinations[index].name : "");
        }
        printRow(out, row, TableFormat::Csv);
    }
}

} // namespace

void printCalculationSheets(std::ostream& out, const Document& document, const DesignState& state,
                            const std::vector<int>& members, TableFormat format) {
    const std::vector<int> chosen =
        members.empty() ? designedMembers(document.memberSectionTable) : members;
    const bool combined = !state.combinations.empty();
    if (format == TableFormat::Csv) {
        std::vector<std::string> header = {"Member",
                                           "Section",
                                           "Check",
                                           "KL/r",
                                           "Allowable (kg/cm^2)",
                                           "Actual (kg/cm^2)",
                                           "Ratio (demand / capacity)",
                                           "Verdict",
                                           "Chosen",
                                           "Note"};
        if (combined) {
            header.emplace_back("Combination");
        }
        printRow(out, header, TableFormat::Csv);
    }
    for (int member : chosen) {
        const CalculationSheet sheet = calculationSheet(document, state, member);
        if (format == TableFormat::Csv) {
            printRows(out, sheet, combined);
        } else {
            out << calculationSheetText(sheet) << '\n';
        }
    }
}

} // namespace kav::cli
