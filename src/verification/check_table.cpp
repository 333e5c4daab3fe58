#include "verification/check_table.h"

#include <cmath>
#include <sstream>

namespace kav::verification {

std::vector<std::string> checkTableHeadingRow() {
    return {checkTableHeadings.begin(), checkTableHeadings.end()};
}

std::string verdictText(bool agrees) {
    return agrees ? "agrees" : "DISAGREES";
}

std::string shortNumber(double value) {
    std::ostringstream text;
    text.precision(6);
    text << (value == 0.0 ? 0.0 : value); // no "-0"
    return text.str();
}

namespace {

std::string differenceText(const CheckResult& result) {
    const CaseCheck& check = *result.check;
    if (!result.program.unavailable.empty()) {
        return result.program.unavailable;
    }
    if (check.quantity.kind == Quantity::Kind::Section) {
        return result.agrees ? "same" : "other section";
    }
    if (result.difference == 0.0) {
        return "0";
    }
    std::ostringstream difference;
    difference.precision(3);
    difference << result.difference;
    std::string text = difference.str();
    // The share of the reference, when it shows in two decimals.
    const double percent =
        check.reference != 0.0 ? 100.0 * result.difference / std::fabs(check.reference) : 0.0;
    if (std::fabs(percent) >= 0.005) {
        std::ostringstream share;
        share.setf(std::ios::fixed);
        share.precision(2);
        share << percent;
        text += " (" + share.str() + "%)";
    }
    return text;
}

} // namespace

std::vector<std::array<std::string, 6>> checkTableRows(const CaseResult& result) {
    std::vector<std::array<std::string, 6>> rows;
    for (const CheckResult& checked : result.checks) {
        const CaseCheck& check = *checked.check;
        const std::string unit(unitOf(check.quantity.kind));
        const std::string quantity = check.quantity.text + (unit.empty() ? "" : " (" + unit + ")");
        std::string program = "-";
        if (checked.program.number) {
            program = shortNumber(*checked.program.number);
        } else if (!checked.program.text.empty()) {
            program = checked.program.text;
        }
        const std::string tolerance =
            check.quantity.kind == Quantity::Kind::Section ? "exact" : check.tolerance.text();
        rows.push_back({quantity, check.referenceText, program, differenceText(checked), tolerance,
                        verdictText(checked.agrees)});
    }
    return rows;
}

} // namespace kav::verification
