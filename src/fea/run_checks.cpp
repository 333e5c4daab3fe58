#include "fea/run_checks.h"

#include "fea/deck_writer.h"
#include "fea/model_checks.h"
#include "fea/stability_check.h"
#include "model/numbers.h"
#include "model/table_operations.h"
#include "model/typed_numbers.h"

#include <algorithm>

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
    if (findUnreadableCell(document)) {
        return RunReadiness::CellNotANumber;
    }
    if (findStructureFault(document)) {
        return RunReadiness::ModelFaulty;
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
    case RunReadiness::CellNotANumber:
    case RunReadiness::ModelFaulty:
        break;
    }
    return "";
}

std::optional<UnreadableCell> findUnreadableCell(const Document& document) {
    struct NumberTable {
        std::string_view name;
        const GridTable* table;
        int firstNumberColumn; ///< the columns before it hold names, not numbers
    };
    const NumberTable tables[] = {
        {"Node", &document.nodeTable, 0},
        {"Member", &document.memberTable, 0},
        {"Support", &document.supportTable, 0},
        {"Point load", &document.pointLoadTable, 0},
        {"Uniform load", &document.uniformLoadTable, 0},
        {"Floor load", &document.floorLoadTable, 0},
        {"Wall load", &document.wallLoadTable, 0},
        {"Candidate section", &document.chosenSectionTable, 1},
    };
    for (const auto& [name, table, firstNumberColumn] : tables) {
        for (int row = table->fixedRows(); row < table->rows(); ++row) {
            for (int col = std::max(table->fixedCols(), firstNumberColumn); col < table->cols();
                 ++col) {
                const std::string& text = table->textMatrix(row, col);
                if (notOneNumber(text)) {
                    return UnreadableCell{name, row, table->textMatrix(0, col), text};
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> findStructureFault(const Document& document) {
    if (std::optional<std::string> fault = findModelFault(document)) {
        return fault;
    }
    StructureStability stability;
    try {
        stability = structureStability(document);
    } catch (const AnalysisDeckError&) {
        return std::nullopt;
    }
    if (stability.unstable) {
        return unstableMessage(*stability.unstable);
    }
    return std::nullopt;
}

std::string heldFreedomsNote(const Document& document) {
    try {
        const StructureStability stability = structureStability(document);
        return stability.unstable ? std::string() : heldFreedomsNote(stability.held);
    } catch (const AnalysisDeckError&) {
        return {};
    }
}

bool modelCarriesLoad(const Document& document) {
    try {
        return deckCarriesLoad(analysisInput(document));
    } catch (const AnalysisDeckError&) {
        return true;
    }
}

std::string runRefusalMessage(const Document& document, RunReadiness readiness) {
    if (readiness == RunReadiness::CellNotANumber) {
        if (std::optional<UnreadableCell> cell = findUnreadableCell(document)) {
            return std::string(cell->table) + " table, row " + std::to_string(cell->row) + ", \"" +
                   cell->column + "\": " + notOneNumber(cell->text).value_or("") +
                   ". Correct it before \"4. Run\".";
        }
    }
    if (readiness == RunReadiness::ModelFaulty) {
        if (std::optional<std::string> fault = findStructureFault(document)) {
            return *fault;
        }
    }
    return std::string(runReadinessMessage(readiness));
}

} // namespace kav
