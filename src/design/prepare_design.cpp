#include "design/prepare_design.h"

#include "design/section_record.h"
#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/typed_readers.h"

#include <cmath>

namespace kav {

namespace {

/// Member lengths from the node and member tables, read by the first row of each number.
class LengthReader {
public:
    LengthReader(const GridTable& nodeTable, const GridTable& memberTable)
        : m_nodeTable(nodeTable), m_memberTable(memberTable),
          m_nodeRows(nodeTable, columns::node::number),
          m_memberRows(memberTable, columns::member::element) {}

    float length(int member) const {
        std::optional<int> row = m_memberRows.find(member);
        int first = row ? nodeNumber(*row, columns::member::node1) : 0;
        int second = row ? nodeNumber(*row, columns::member::node2) : 0;
        double dx = static_cast<double>(coordinate(second, columns::node::x)) -
                    coordinate(first, columns::node::x);
        double dy = static_cast<double>(coordinate(second, columns::node::y)) -
                    coordinate(first, columns::node::y);
        return toSingle(std::sqrt(dx * dx + dy * dy));
    }

private:
    // A node number beyond 16 bits names no node: it reads as node 0.
    int nodeNumber(int memberRow, int column) const {
        return readWholeNumber(m_memberTable.textMatrix(memberRow, column)).value_or(0);
    }
    float coordinate(int node, int column) const {
        std::optional<int> row = m_nodeRows.find(node);
        return row ? singleValue(m_nodeTable.textMatrix(*row, column)) : 0.0f;
    }

    const GridTable& m_nodeTable;
    const GridTable& m_memberTable;
    FirstRowIndex m_nodeRows;
    FirstRowIndex m_memberRows;
};

/// The member numbers of the member table, row by row; throws DesignLimitError for one that
/// the design cannot hold.
std::vector<int> designedMembers(const GridTable& memberTable) {
    std::vector<int> members;
    members.reserve(static_cast<std::size_t>(memberTable.dataRows()));
    for (int row = 1; row < memberTable.rows(); ++row) {
        const std::string& text = memberTable.textMatrix(row, columns::member::element);
        std::optional<int> member = readWholeNumber(text);
        if (!member || !DesignMatrix::holdsMember(*member)) {
            throw DesignLimitError("Member number " + text + " is outside 0 to 10000");
        }
        members.push_back(*member);
    }
    return members;
}

} // namespace

void sortCandidatesByWeight(GridTable& chosenSectionTable) {
    if (chosenSectionTable.cols() <= CandidateRow::WeightColumn) {
        return;
    }
    chosenSectionTable.setCol(CandidateRow::WeightColumn);
    chosenSectionTable.sort();
}

std::vector<CandidateProperties> readCandidateProperties(const GridTable& chosenSectionTable) {
    std::vector<CandidateProperties> candidates;
    candidates.reserve(static_cast<std::size_t>(chosenSectionTable.dataRows()));
    for (int row = 1; row < chosenSectionTable.rows(); ++row) {
        const auto value = [&](int column) {
            return column < chosenSectionTable.cols()
                       ? singleValue(chosenSectionTable.textMatrix(row, column))
                       : 0.0f;
        };
        candidates.push_back({value(CandidateRow::AreaColumn),
                              value(CandidateRow::MinimumRadiusColumn),
                              value(CandidateRow::ModulusColumn)});
    }
    return candidates;
}

float MemberLength(const GridTable& nodeTable, const GridTable& memberTable, int member) {
    return LengthReader(nodeTable, memberTable).length(member);
}

bool PrepareDesign(Document& document, DesignState& state) {
    GridTable& chosen = document.chosenSectionTable;
    sortCandidatesByWeight(chosen);

    const bool hasFirstName = chosen.dataRows() > 0 && chosen.cols() > 0 &&
                              !chosen.textMatrix(1, CandidateRow::SectionColumn).empty();
    if (!hasFirstName || !(textValue(document.nodeCount) > 0.0)) {
        return false; // nothing is prepared: the design of the last Run stays as it was
    }
    if (chosen.dataRows() > DesignMatrix::maximumCandidateCount) {
        throw DesignLimitError("More than 1000 candidate sections");
    }
    const std::vector<int> members = designedMembers(document.memberTable);

    std::vector<std::string> names;
    for (int row = 1; row < chosen.rows(); ++row) {
        names.push_back(chosen.textMatrix(row, CandidateRow::SectionColumn));
    }
    state.clear();
    state.revision = document.revision();
    state.candidates = readCandidateProperties(chosen);
    state.designMatrix.reset(std::move(names));

    const LengthReader lengths(document.nodeTable, document.memberTable);
    for (int member : members) {
        state.memberLengths.setLength(member, lengths.length(member));
        state.designMatrix.prepareMember(member);
    }
    return true;
}

} // namespace kav
