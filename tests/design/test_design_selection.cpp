// Choosing sections from the DesignMatrix: per member, per group under the kind rules, the
// passing candidates of one member and the test that guards the report.

#include "design/design_selection.h"

#include "design_test_model.h"

#include <gtest/gtest.h>

#include <tuple>

namespace kav {
namespace {

using testing::analysisOf;
using testing::setGeometry;

/// Candidates, lightest first.
const std::vector<std::string> candidateNames{"L-50X50X3.06(kg/m)",   "T-50X100X8.60(kg/m)",
                                              "H-100X100X17.2(kg/m)", "C-180X75X21.4(kg/m)",
                                              "I-150X75X17.1(kg/m)*", "L-65X65X5.91(kg/m)"};

/// Prepares the member and marks it as the letters say: "P" passes, "X" fails.
void setVerdicts(DesignMatrix& matrix, int member, std::string_view letters) {
    // A member must be prepared before it is marked. A member never prepared keeps empty cells,
    // which count as passing because only cells marked failed are skipped.
    matrix.prepareMember(member);
    for (std::size_t index = 0; index < letters.size(); ++index) {
        // Letter index 0 is candidate column 1, so "XXP..." fails the first two candidates; 'P',
        // like any letter but 'X', leaves the cell as prepared.
        if (letters[index] == 'X') {
            matrix.markFailed(member, static_cast<int>(index) + 1);
        }
    }
}

// Column 1 of rows 1 to rows() - 1 holds the chosen sections; row 0 is the header and column 0
// holds member numbers.
std::vector<std::string> sectionColumn(const GridTable& memberSectionTable) {
    std::vector<std::string> sections;
    for (int row = 1; row < memberSectionTable.rows(); ++row) {
        sections.push_back(memberSectionTable.textMatrix(row, 1));
    }
    return sections;
}

class SelectionTest : public ::testing::Test {
protected:
    /// Members with their groups and verdicts; an analysis read and a first design made.
    void setDesign(StructureKind kind,
                   const std::vector<std::tuple<std::string, std::string, std::string>>& rows) {
        std::vector<testing::MemberRow> members;
        // The matrix is reset first so its candidate columns follow candidateNames, lightest
        // first.
        matrix.reset(candidateNames);
        for (const auto& [member, group, letters] : rows) {
            // Every member runs from node 1 to node 2; only the member number and group matter to
            // selection.
            members.push_back({member, "1", "2", group});
            setVerdicts(matrix, std::stoi(member), letters);
        }
        // Table rows follow the order given, not member numbers, so in the first test row 1 is
        // member 12.
        setGeometry(document, {{"1", "0", "0"}, {"2", "1", "0"}}, members);
        document.structureKind = kind;
        // GroupDesign acts only when an analysis is present, so one is always set here.
        document.analysis = analysisOf({{"1", "0"}, {"2", "0"}});
        // This first per-member pass fills the section column; GroupDesign refuses to act on an
        // empty one.
        SelectPerMember(matrix, document.memberCount, document.memberSectionTable);
    }

    std::vector<std::string> groupDesign() {
        document.view.grouping = true;
        // GroupDesign returns true only when it acted; each grouping test expects it to.
        EXPECT_TRUE(GroupDesign(document, matrix));
        return sectionColumn(document.memberSectionTable);
    }

    Document document;
    DesignMatrix matrix;
};

TEST_F(SelectionTest, PerMemberTheLightestPassingCandidateOrOverStress) {
    setDesign(
        StructureKind::Truss,
        {{"12", "1", "XXPPPP"}, {"11", "1", "XXXXXX"}, {"3", "1", "PPPPPP"}, {"4", "1", "XXXXXP"}});
    document.memberSectionTable.setRows(6);
    // Member 5 was never prepared: its cells are empty, and the first of them, not marked
    // failed, is copied. A number beyond the DesignMatrix has no cells: "O/S".
    document.memberSectionTable.setRows(7);
    // Member 5 was never prepared, so its first cell, empty and unmarked, is copied as "".
    document.memberSectionTable.setTextMatrix(5, 0, "5");
    // Member 10001 lies beyond the matrix and gets "O/S".
    document.memberSectionTable.setTextMatrix(6, 0, "10001");
    document.memberCount = "6";
    SelectPerMember(matrix, document.memberCount, document.memberSectionTable);
    EXPECT_EQ(sectionColumn(document.memberSectionTable),
              (std::vector<std::string>{"H-100X100X17.2(kg/m)", "O/S", "L-50X50X3.06(kg/m)",
                                        "L-65X65X5.91(kg/m)", "", "O/S"}));

    // All candidates not marked failed are listed in candidate order: 12 fails the first two,
    // leaving four.
    EXPECT_EQ(PassingCandidates(matrix, 12),
              (std::vector<std::string>{"H-100X100X17.2(kg/m)", "C-180X75X21.4(kg/m)",
                                        "I-150X75X17.1(kg/m)*", "L-65X65X5.91(kg/m)"}));
    EXPECT_TRUE(PassingCandidates(matrix, 11).empty());
    // The unprepared member yields its six empty cells, not an empty list.
    EXPECT_EQ(PassingCandidates(matrix, 5), std::vector<std::string>(6));
    EXPECT_TRUE(PassingCandidates(matrix, 10001).empty());
}

TEST_F(SelectionTest, PerMemberStopsAtTheMemberCount) {
    setDesign(StructureKind::Truss, {{"1", "1", "PPPPPP"}, {"2", "1", "PPPPPP"}});
    document.memberSectionTable.setTextMatrix(2, 1, "picked by hand");
    // A count of 1 rewrites only row 1, so the section picked by hand in row 2 stays.
    SelectPerMember(matrix, "1", document.memberSectionTable);
    EXPECT_EQ(document.memberSectionTable.textMatrix(2, 1), "picked by hand");
    SelectPerMember(matrix, "99", document.memberSectionTable); // clamped to the table
    EXPECT_EQ(document.memberSectionTable.textMatrix(2, 1), "L-50X50X3.06(kg/m)");
}

TEST_F(SelectionTest, TrussGroupsTakeWebSectionsUpToFourAndBeamsInFive) {
    setDesign(StructureKind::Truss, {
                                        {"1", "1", "PPPPPP"},
                                        {"2", "1", "XPPPPP"}, // group 1: T-50
                                        {"3", "2", "PPPPPP"},
                                        {"4", "2", "XXPPPX"}, // fails every L and T
                                        {"5", "5", "PPPPPP"}, // passes L, but group 5
                                        {"6", "6", "PPPPPP"},
                                        {"7", "4", "XXXXXP"},
                                    });
    // Group 1 takes T-50 because member 2 fails L-50. In group 2, member 4 fails every L and T, so
    // both members are O/S, even member 3. Group 5 skips past L and T to H-100, group 6 gets O/S,
    // and group 4 takes L-65, the only section member 7 passes.
    EXPECT_EQ(groupDesign(),
              (std::vector<std::string>{"T-50X100X8.60(kg/m)", "T-50X100X8.60(kg/m)", "O/S", "O/S",
                                        "H-100X100X17.2(kg/m)", "O/S", "L-65X65X5.91(kg/m)"}));
}

TEST_F(SelectionTest, FrameGroupsTakeOnlyHOrIUpToTwo) {
    setDesign(StructureKind::Frame, {
                                        {"1", "1", "PPXPPP"}, // H-100 fails: I-150
                                        {"2", "1", "PPPXPP"},
                                        {"3", "2", "XXPXXX"},
                                        {"4", "3", "PPPPPP"},
                                    });
    // Member 1 fails H-100, so group 1 takes I-150 for both members. Group 2 passes only H-100,
    // and group 3 gets O/S.
    EXPECT_EQ(groupDesign(),
              (std::vector<std::string>{"I-150X75X17.1(kg/m)*", "I-150X75X17.1(kg/m)*",
                                        "H-100X100X17.2(kg/m)", "O/S"}));
    // The lightest acceptable candidates are an angle, a cut beam and a channel: none is taken.
    setDesign(StructureKind::Frame, {{"1", "1", "PPXPPP"}, {"2", "2", "PPXPXP"}});
    EXPECT_EQ(groupDesign(), (std::vector<std::string>{"I-150X75X17.1(kg/m)*", "O/S"}));
}

TEST_F(SelectionTest, AMemberTheDesignNeverPreparedMarksNothingInItsGroup) {
    setDesign(StructureKind::Truss, {{"1", "1", "XPPPPP"}, {"2", "1", "PPPPPP"}});
    matrix.reset(candidateNames);
    // Only member 1 has verdicts now, so group 1's choice rests on member 1 alone: T-50, the
    // lightest section it passes.
    setVerdicts(matrix, 1, "XPPPPP"); // member 2 has empty cells: none begins with "X"
    EXPECT_EQ(groupDesign(),
              (std::vector<std::string>{"T-50X100X8.60(kg/m)", "T-50X100X8.60(kg/m)"}));
}

TEST_F(SelectionTest, FloorGroupsAndGroupsBelowOneGetOverStress) {
    setDesign(StructureKind::Floor, {{"1", "1", "PPPPPP"}, {"2", "2", "PPPPPP"}});
    // A Floor structure takes no group sections at all: every member is O/S.
    EXPECT_EQ(groupDesign(), (std::vector<std::string>{"O/S", "O/S"}));

    // Group numbers read as whole numbers: 1.4 is group 1; 0 and "abc" are no group.
    setDesign(StructureKind::Truss,
              {{"1", "1.4", "PPPPPP"}, {"2", "0", "PPPPPP"}, {"3", "abc", "PPPPPP"}});
    // Group "1.4" reads as group 1, which takes L-50; 0 and "abc" give O/S.
    EXPECT_EQ(groupDesign(), (std::vector<std::string>{"L-50X50X3.06(kg/m)", "O/S", "O/S"}));
}

TEST_F(SelectionTest, WithoutGroupingGroupDesignIsThePerMemberSelection) {
    setDesign(StructureKind::Truss, {{"1", "1", "XXPPPP"}, {"2", "5", "XXXXXX"}});
    const std::vector<std::string> afterBack = sectionColumn(document.memberSectionTable);
    document.memberSectionTable.setTextMatrix(1, 1, "picked by hand");
    document.view.grouping = false;
    // With grouping off, GroupDesign redoes the per-member selection, overwriting the hand pick
    // and restoring the earlier column.
    EXPECT_TRUE(GroupDesign(document, matrix));
    EXPECT_EQ(sectionColumn(document.memberSectionTable), afterBack);
}

TEST_F(SelectionTest, GroupDesignActsOnlyAfterADesignWithAnalysisAndGroups) {
    setDesign(StructureKind::Truss, {{"1", "1", "XXPPPP"}, {"2", "1", "PPPPPP"}});
    document.view.grouping = true;
    const auto unchangedBy = [&](Document changed) {
        const std::vector<std::string> before = sectionColumn(changed.memberSectionTable);
        // Each case must both return false and leave every section as it was.
        return !GroupDesign(changed, matrix) && sectionColumn(changed.memberSectionTable) == before;
    };
    Document noDesign = document;
    // With the section column cleared, no design is present.
    ClearDataCells(noDesign.memberSectionTable);
    EXPECT_TRUE(unchangedBy(noDesign));

    Document noAnalysis = document;
    noAnalysis.analysis = {};
    EXPECT_TRUE(unchangedBy(noAnalysis));

    Document missingGroup = document;
    // Member 2's group is emptied; GroupDesign refuses with grouping on and, as the next check
    // shows, with grouping off as well.
    missingGroup.memberTable.setTextMatrix(2, 6, "");
    EXPECT_TRUE(unchangedBy(missingGroup));
    missingGroup.view.grouping = false;
    EXPECT_TRUE(unchangedBy(missingGroup));
}

TEST(AllMembersPass, AnyExactOverStressMarkOutsideTheMemberColumn) {
    GridTable table(4, 2, 1, 1);
    table.setTextMatrix(0, 1, "O/S");
    table.setTextMatrix(1, 0, "O/S");
    table.setTextMatrix(2, 1, "O/S ");
    table.setTextMatrix(3, 1, "H-100X100X17.2(kg/m)");
    // Only an exact "O/S" in a data row of column 1 counts: the header row, the member column and
    // "O/S " with a trailing space are all ignored.
    EXPECT_TRUE(AllMembersPass(table));
    table.setTextMatrix(3, 1, "O/S");
    EXPECT_FALSE(AllMembersPass(table));
}

} // namespace
} // namespace kav
