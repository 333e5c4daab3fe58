#include "fea/run_checks.h"

#include "model/numbers.h"
#include "model/table_operations.h"

namespace kav {

namespace {

constexpr int elementColumn = 1;
constexpr int node2Column = 3;

bool isAboveZero(std::string_view count) {
    return textValue(count) > 0.0;
}

bool hasCandidateSection(const GridTable& sections) {
    return sections.dataRows() > 0 && sections.cols() > 0 && !sections.textMatrix(0, 0).empty();
}

} // namespace

RunReadiness checkRunReadiness(const Document& document) {
    if (!isAboveZero(document.nodeCount) || !isAboveZero(document.memberCount) ||
        !isAboveZero(document.supportCount)) {
        return RunReadiness::CountsMissing;
    }
    if (!IsComplete(document.nodeTable)) {
        return RunReadiness::NodesIncomplete;
    }
    for (int column = elementColumn; column <= node2Column; ++column) {
        if (!IsColumnComplete(document.memberTable, column)) {
            return RunReadiness::MembersIncomplete;
        }
    }
    if (!hasCandidateSection(document.chosenSectionTable)) {
        return RunReadiness::NoCandidateSection;
    }
    return RunReadiness::Ready;
}

std::string_view runReadinessMessage(RunReadiness readiness) {
    switch (readiness) {
    case RunReadiness::CountsMissing:
        return "Input Data Not Complete!";
    case RunReadiness::NodesIncomplete:
        return "Node Coordinate Data Not Complete!";
    case RunReadiness::MembersIncomplete:
        return "Member Indicated Data Not Complete!";
    case RunReadiness::Ready:
    case RunReadiness::NoCandidateSection:
        break;
    }
    return "";
}

} // namespace kav
