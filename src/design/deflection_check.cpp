#include "design/deflection_check.h"

#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/typed_readers.h"

#include <algorithm>
#include <limits>

namespace kav {

namespace {

constexpr double millimetresPerMetre = 1000.0;

bool isFloor(const Document& document) {
    return analysedKind(document.structureKind) == StructureKind::Floor;
}

std::string fixed(double value, const char* mask) {
    return formatSingleMask(static_cast<float>(value), mask);
}

} // namespace

float deflectionLimitOf(const Document& document) {
    if (document.checks.deflectionLimit > 0.0f) {
        return document.checks.deflectionLimit;
    }
    return isFloor(document) ? floorDeflectionLimit : roofDeflectionLimit;
}

std::optional<double> supportedSpan(const Document& document) {
    const FirstRowIndex nodeRows(document.nodeTable, columns::node::number);
    const GridTable& supports = document.supportTable;
    constexpr double none = std::numeric_limits<double>::infinity();
    double lowX = none;
    double highX = -none;
    double lowY = none;
    double highY = -none;
    for (int row = 1; row <= supports.dataRows(); ++row) {
        const std::optional<int> node = numberInCell(supports, row, columns::support::node);
        const std::optional<int> nodeRow = node ? nodeRows.find(*node) : std::nullopt;
        if (!nodeRow) {
            continue;
        }
        const double x = singleValue(document.nodeTable.textMatrix(*nodeRow, columns::node::x));
        const double y = singleValue(document.nodeTable.textMatrix(*nodeRow, columns::node::y));
        lowX = std::min(lowX, x);
        highX = std::max(highX, x);
        lowY = std::min(lowY, y);
        highY = std::max(highY, y);
    }
    if (lowX > highX) {
        return std::nullopt;
    }
    const double span = isFloor(document) ? std::max(highX - lowX, highY - lowY) : highX - lowX;
    return span > 0.0 && std::isfinite(span) ? std::optional<double>(span) : std::nullopt;
}

DeflectionCheck largestDeflection(const Document& document, const AnalysisResults& results,
                                  std::string loads, double span) {
    DeflectionCheck check{std::move(loads), 0, 0.0, span, deflectionLimitOf(document)};
    const bool floor = isFloor(document);
    const FirstRowIndex nodeRows(document.nodeTable, columns::node::number);
    for (const auto& [node, displacement] : results.displacements) {
        if (!nodeRows.find(node)) {
            continue; // the deck's reference node
        }
        const double vertical = floor ? displacement.z : displacement.y;
        if (check.node == 0 || std::fabs(vertical) > std::fabs(check.displacement)) {
            check.node = node;
            check.displacement = vertical;
        }
    }
    return check;
}

std::vector<DeflectionCheck>
deflectionChecks(const Document& document, const std::vector<LoadCombination>& combinations,
                 const std::vector<AnalysisResults>& combinationResults,
                 const AnalysisResults& analysis) {
    std::vector<DeflectionCheck> checks;
    // A cantilever's supports stand at one place: its deflection is still said, unchecked.
    const double span = supportedSpan(document).value_or(0.0);
    if (combinationResults.empty()) {
        checks.push_back(largestDeflection(document, analysis, {}, span));
    }
    for (std::size_t index = 0; index < combinationResults.size() && index < combinations.size();
         ++index) {
        checks.push_back(
            largestDeflection(document, combinationResults[index], combinations[index].name, span));
    }
    return checks;
}

std::string describeDeflection(const DeflectionCheck& check) {
    std::string text =
        "Deflection " + fixed(std::fabs(check.displacement) * millimetresPerMetre, "0.0") + " mm " +
        (check.displacement > 0.0 ? "up" : "down") + " at node " + std::to_string(check.node);
    if (!check.loads.empty()) {
        text += " under \"" + check.loads + "\"";
    }
    if (!check.hasSpan()) {
        return text + ": not checked, as the supports do not stand apart to give a span";
    }
    text += ": limit " + fixed(check.allowed() * millimetresPerMetre, "0.0") + " mm (span " +
            fixed(check.span, "0.00") + " m / " + shortestSingle(check.limit) + "), " +
            (check.passes() ? "passes" : "exceeds its limit");
    return text;
}

} // namespace kav
