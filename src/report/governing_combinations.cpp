/*
 * Finds the combination named by a member's verdict for a given section, and adds it as a
 * "Combination" column on each row of Design Results. For a design with no combinations, the
 * lookup gives "" and the report is left unchanged.
 */
#include "report/governing_combinations.h"

#include "model/typed_readers.h"

namespace kav {

namespace {
constexpr int memberColumn = 0;
constexpr int sectionColumn = 1;
constexpr int combinationWidth = 2500; // twips, as the section's
} // namespace

std::string governingCombination(const DesignState& state, int member, std::string_view section) {
    const MemberCheck* check = state.checkOf(member);
    if (check == nullptr || state.combinations.empty()) {
        return {};
    }
    // candidateNamed counts from 1. A result of 0 or less becomes, after the unsigned cast, an
    // index past any verdict list, which the size test rejects.
    const auto index = static_cast<std::size_t>(state.designMatrix.candidateNamed(section) - 1);
    if (index >= check->verdicts.size()) {
        return {};
    }
    const auto combination = static_cast<std::size_t>(check->verdicts[index].combination);
    return combination < state.combinations.size() ? state.combinations[combination].name
                                                   : std::string();
}

void addGoverningCombinations(DesignReport& report, const DesignState& state) {
    if (state.combinations.empty()) {
        return;
    }
    GridTable& results = report.designResultsTable;
    const int column = results.cols();
    // The column is appended after the existing ones, with its caption in row 0.
    results.setCols(column + 1);
    results.setColWidth(column, combinationWidth);
    results.setTextMatrix(0, column, std::string(governingCombinationCaption));
    for (int row = 1; row < results.rows(); ++row) {
        const std::optional<int> member = readWholeNumber(results.textMatrix(row, memberColumn));
        // Rows whose member cell is not a whole number get no combination text.
        if (member) {
            results.setTextMatrix(
                row, column,
                governingCombination(state, *member, results.textMatrix(row, sectionColumn)));
        }
    }
}

} // namespace kav
