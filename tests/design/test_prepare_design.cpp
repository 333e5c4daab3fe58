// Preparing a design: candidate order, member lengths, the DesignMatrix and its limits.

#include "design/prepare_design.h"

#include "design_test_model.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using testing::candidate;
using testing::setChosenSections;
using testing::setGeometry;

// The fixture lists candidates out of weight order (21.3, 3.06, 17.2, 8.60) so the sort can be
// seen. Candidate texts are name, area, weight, minimum radius and section modulus, as the
// property checks below confirm.
class PrepareDesignTest : public ::testing::Test {
protected:
    // Only fills the tables; each test calls PrepareDesign itself, so it may change the tables
    // first.
    void SetUp() override {
        // Members 3 and 7 (not 1 and 2): the design works by member number, not by row.
        setGeometry(document, {{"1", "0", "0"}, {"2", "3", "4"}, {"4", "3", "0"}},
                    {{"3", "1", "2"}, {"7", "2", "4"}});
        setChosenSections(document.chosenSectionTable,
                          {candidate("H-200X100X21.3(kg/m)", "27.16", "21.3", "2.22", "184"),
                           candidate("L-50X50X3.06(kg/m)", "3.89", "3.06", "1.53", "2.49"),
                           candidate("H-100X100X17.2(kg/m)", "21.9", "17.2", "2.47", "77"),
                           candidate("T-50X100X8.60(kg/m)", "10.95", "8.60", "1.21", "4.03")});
    }

    Document document;
    DesignState state;
};

TEST(MemberLength, FirstRowsOfMembersAndNodesAndMissingOnesAtTheOrigin) {
    Document document;
    // Node rows are number, x, y, and member rows are number, first node, second node. The
    // repeated node 1 and member 5 test which row is read.
    setGeometry(document, {{"1", "3", "4"}, {"2", "6", "8"}, {"1", "100", "100"}},
                {{"5", "1", "2"}, {"5", "2", "2"}, {"6", "1", "9"}, {"8", "2.5", "0.5"}});
    const auto length = [&](int member) {
        return MemberLength(document.nodeTable, document.memberTable, member);
    };
    EXPECT_FLOAT_EQ(length(5), 5.0f);  // the first row of member 5, node 1 its upper row
    EXPECT_FLOAT_EQ(length(6), 5.0f);  // node 9 is not listed: it sits at 0, 0
    EXPECT_FLOAT_EQ(length(8), 10.0f); // node texts read as whole numbers: 2.5 -> 2, 0.5 -> 0
    EXPECT_FLOAT_EQ(length(42), 0.0f); // not listed: nodes 0 and 0
}

// Sorted as numbers the weights run 3.06, 8.60, 17.2, 21.3; sorted as text, "17.2" would come
// before "3.06".
TEST_F(PrepareDesignTest, OrdersCandidatesByWeightAsNumbersAndFillsTheMatrix) {
    ASSERT_TRUE(PrepareDesign(document, state));

    const char* expectedOrder[] = {"L-50X50X3.06(kg/m)", "T-50X100X8.60(kg/m)",
                                   "H-100X100X17.2(kg/m)", "H-200X100X21.3(kg/m)"};
    const DesignMatrix& matrix = state.designMatrix;
    ASSERT_EQ(matrix.candidateCount(), 4);
    for (int candidate = 1; candidate <= 4; ++candidate) {
        // PrepareDesign reorders the document's chosen-section table itself, not just the
        // candidate list in the state.
        EXPECT_EQ(document.chosenSectionTable.textMatrix(candidate, 0),
                  expectedOrder[candidate - 1]);
        EXPECT_EQ(matrix.text(3, candidate), expectedOrder[candidate - 1]);
        EXPECT_EQ(matrix.text(7, candidate), expectedOrder[candidate - 1]);
        EXPECT_EQ(matrix.text(5, candidate), "") << "member 5 is not listed";
    }
    // Candidate columns are numbered from 1, so column 0 and a column past the count read as
    // empty.
    EXPECT_EQ(matrix.text(3, 0), "");
    EXPECT_EQ(matrix.text(3, 5), "");

    // Member 3 runs from (0, 0) to (3, 4), length 5, and member 7 from (3, 4) to (3, 0), length 4.
    // Member 1 is not listed and reads 0.
    EXPECT_FLOAT_EQ(state.memberLengths.length(3), 5.0f);
    EXPECT_FLOAT_EQ(state.memberLengths.length(7), 4.0f);
    EXPECT_FLOAT_EQ(state.memberLengths.length(1), 0.0f);

    // Properties of the candidates in their new order.
    ASSERT_EQ(state.candidates.size(), 4u);
    // state.candidates is indexed from 0, while the matrix counts candidates from 1.
    EXPECT_FLOAT_EQ(state.candidates[0].area, 3.89f);
    EXPECT_FLOAT_EQ(state.candidates[1].minimumRadius, 1.21f);
    EXPECT_FLOAT_EQ(state.candidates[3].sectionModulus, 184.0f);
}

// Weights are 10, 9 and 10. A moves first, and B and C, equal at 10, keep their table order.
// Property texts keep only a leading number: "abc" gives 0, "4.5cm" gives 4.5 and an empty radius
// gives 0.
TEST_F(PrepareDesignTest, EqualWeightsKeepTheirOrderAndTextsReadByTheNumberRule) {
    setChosenSections(document.chosenSectionTable,
                      {candidate("B", "abc", "10", "2", "3"), candidate("A", "1", "9", "2", "3"),
                       candidate("C", "4.5cm", "10", "", "3")});
    ASSERT_TRUE(PrepareDesign(document, state));
    EXPECT_EQ(state.designMatrix.candidateName(1), "A"); // 9 before 10, not after
    EXPECT_EQ(state.designMatrix.candidateName(2), "B");
    EXPECT_EQ(state.designMatrix.candidateName(3), "C");
    EXPECT_FLOAT_EQ(state.candidates[1].area, 0.0f);
    EXPECT_FLOAT_EQ(state.candidates[2].area, 4.5f);
    EXPECT_FLOAT_EQ(state.candidates[2].minimumRadius, 0.0f);
}

TEST_F(PrepareDesignTest, NothingToPrepareKeepsTheDesignOfTheLastRun) {
    ASSERT_TRUE(PrepareDesign(document, state));
    // The X is set after preparing, so finding it again shows that a refused run did not rebuild
    // the matrix.
    state.designMatrix.markFailed(3, 1);
    const auto keptLastDesign = [&](const DesignState& kept) {
        return kept.designMatrix.candidateCount() == 4 &&
               kept.designMatrix.text(3, 1) == "XL-50X50X3.06(kg/m)" &&
               kept.memberLengths.length(3) == 5.0f && kept.candidates.size() == 4u &&
               kept.candidates[0].area == 3.89f;
    };
    // A node count that is zero, negative, empty or not a number makes PrepareDesign return false
    // on a copy of the state, which must stay as it was.
    for (const char* nodeCount : {"0", "-2", "", "abc"}) {
        Document stopped = document;
        stopped.nodeCount = nodeCount;
        DesignState kept = state;
        EXPECT_FALSE(PrepareDesign(stopped, kept)) << nodeCount;
        EXPECT_TRUE(keptLastDesign(kept)) << nodeCount;
    }
    // The lightest candidate without a name: the table is still ordered, nothing else.
    setChosenSections(document.chosenSectionTable,
                      {candidate("A", "1", "2", "1", "1"), candidate("", "1", "1", "1", "1")});
    // Weight 1 sorts the nameless candidate first, which moves A to row 2.
    EXPECT_FALSE(PrepareDesign(document, state));
    EXPECT_EQ(document.chosenSectionTable.textMatrix(2, 0), "A");
    EXPECT_TRUE(keptLastDesign(state));
}

// Member numbers 0 and 10000 are the two ends the matrix accepts. Member 10000 runs from node 2
// back to node 1, length 5.
TEST_F(PrepareDesignTest, MemberNumbersFromZeroToTenThousand) {
    setGeometry(document, {{"1", "0", "0"}, {"2", "3", "4"}},
                {{"0", "1", "2"}, {"10000", "2", "1"}});
    ASSERT_TRUE(PrepareDesign(document, state));
    EXPECT_EQ(state.designMatrix.text(0, 1), "L-50X50X3.06(kg/m)");
    EXPECT_EQ(state.designMatrix.text(10000, 4), "H-200X100X21.3(kg/m)");
    EXPECT_FLOAT_EQ(state.memberLengths.length(10000), 5.0f);

    // Beyond the matrix: refused, and the design already made stays as it was.
    for (const char* member : {"10001", "-1", "40000"}) {
        // Each try edits a copy, so the valid document stays for the next number. The throw leaves
        // the state's existing design untouched.
        Document beyond = document;
        beyond.memberTable.setTextMatrix(2, 1, member);
        EXPECT_THROW(PrepareDesign(beyond, state), DesignLimitError) << member;
        EXPECT_EQ(state.designMatrix.text(10000, 4), "H-200X100X21.3(kg/m)");
        EXPECT_FLOAT_EQ(state.memberLengths.length(10000), 5.0f);
    }
}

TEST_F(PrepareDesignTest, AtMostAThousandCandidates) {
    // A thousand identical rows are accepted. Adding one more raises DesignLimitError, and the
    // earlier count of 1000 remains.
    std::vector<CandidateRow> rows(1000,
                                   candidate("H-100X100X17.2(kg/m)", "21.9", "17.2", "2.47", "77"));
    setChosenSections(document.chosenSectionTable, rows);
    ASSERT_TRUE(PrepareDesign(document, state));
    EXPECT_EQ(state.designMatrix.candidateCount(), 1000);

    rows.push_back(rows.front());
    setChosenSections(document.chosenSectionTable, rows);
    EXPECT_THROW(PrepareDesign(document, state), DesignLimitError);
    EXPECT_EQ(state.designMatrix.candidateCount(), 1000);
}

TEST(DesignMatrix, MarksGoInFrontOfTheNameAndUnpreparedCellsAreEmpty) {
    DesignMatrix matrix;
    matrix.reset({"L-50X50X3.06(kg/m)", "H-100X100X17.2(kg/m)"});
    matrix.prepareMember(4);
    matrix.markFailed(4, 2);
    // Each markFailed puts one more X in front of the name, so marking twice gives XX. A candidate
    // beyond the count and a member beyond 10000 are passed over without an exception.
    matrix.markFailed(4, 2);
    matrix.markFailed(4, 3); // no candidate 3
    // Marking a member never prepared leaves a cell holding X alone, which counts as failed. Its
    // other cells stay empty, and an empty cell passes nothing.
    matrix.markFailed(9, 1); // a member that was never prepared
    matrix.markFailed(10001, 1);

    EXPECT_EQ(matrix.text(4, 1), "L-50X50X3.06(kg/m)");
    EXPECT_EQ(matrix.text(4, 2), "XXH-100X100X17.2(kg/m)");
    EXPECT_EQ(matrix.text(9, 1), "X");
    EXPECT_EQ(matrix.text(9, 2), "");
    EXPECT_EQ(matrix.text(10001, 1), "");
    EXPECT_TRUE(matrix.passes(4, 1));
    EXPECT_TRUE(matrix.fails(4, 2));
    EXPECT_TRUE(matrix.fails(9, 1));
    EXPECT_FALSE(matrix.passes(9, 2)) << "an empty cell names no section";
}

} // namespace
} // namespace kav
