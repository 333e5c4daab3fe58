#include "fea/member_forces.h"

#include "fea/deck_writer.h"
#include "fea/engine/analysis_run.h"
#include "model/numbers.h"
#include "model/project_file.h"
#include "model/table_layouts.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kav {
namespace {

using Row = std::vector<std::string>;

const std::string stressLine = " CURRENT LINEAR MACRO-COMMAND INSTRUCTION >>>>>>>>>>>>>>> STRE ";
const std::string displacementLine =
    " CURRENT LINEAR MACRO-COMMAND INSTRUCTION >>>>>>>>>>>>>>> DISP ";

/// The three lines a 3-D beam prints for its resultants.
std::string beamLines(int element, int first, int second) {
    std::string number = std::to_string(element);
    return "   " + number + "   " + number + " NODE(" + std::to_string(first) +
           ")      -1.0000E+03   2.0000E+01   0.0000E+00   0.0000E+00   0.0000E+00   " + number +
           ".5000E+02\r\n          MIDSPAN  " + std::string(99, ' ') +
           "0.0000E+00   -2.5000E+02\r\n         NODE(" + std::to_string(second) +
           ")      1.0000E+03  -2.0000E+01   0.0000E+00   0.0000E+00   0.0000E+00  -" + number +
           ".0000E+01\r\n";
}

/// A listing's STRE section with its headings, between lines that must not be read.
std::string stressSection(int members) {
    std::string text = "   9   9 NODE(9) 1 2 3 4 5 6\r\n\r\n\r\n" + stressLine + "\r\n" +
                       "\r\n03-D BEAM ELEMENT (RESULTANTS + IN + LOCAL DIRECTION)\r\n\r\n"
                       " ELM MATL L-NODE(#) AXIAL F.  2-SHEAR   3-SHEAR   TORSION   "
                       "2-MOMENT  3-MOMENT\r\n\r\n";
    for (int member = 1; member <= members; ++member) {
        text += beamLines(member, member, member + 1);
    }
    return text + "\r\n\r\n" + displacementLine + "\r\n         NODE(9) 1 2 3 4 5 6\r\n";
}

Row tableRow(const GridTable& table, int row) {
    Row cells;
    for (int col = 0; col < table.cols(); ++col) {
        cells.push_back(table.textMatrix(row, col));
    }
    return cells;
}

GridTable laidOutTable() {
    GridTable table;
    applyMemberForceLayout(table);
    return table;
}

TEST(MemberForceReader, TwoMemberFrameGivesThreeRowsPerMember) {
    GridTable table = laidOutTable();
    readMemberForcesText(table, stressSection(2));
    ASSERT_EQ(table.rows(), 7);
    EXPECT_EQ(tableRow(table, 0), (Row{"Member", "Node", "Axial", "Shear-Y", "Shear-Z", "Torsion",
                                       "Moment-Y", "Moment-Z"}));
    EXPECT_EQ(tableRow(table, 1), (Row{"1", "NODE(1)", "-1.0000E+03", "2.0000E+01", "0.0000E+00",
                                       "0.0000E+00", "0.0000E+00", "1.5000E+02"}));
    EXPECT_EQ(tableRow(table, 2),
              (Row{"", "MIDSPAN", "", "", "", "", "0.0000E+00", "-2.5000E+02"}));
    EXPECT_EQ(tableRow(table, 3), (Row{"", "NODE(2)", "1.0000E+03", "-2.0000E+01", "0.0000E+00",
                                       "0.0000E+00", "0.0000E+00", "-1.0000E+01"}));
    EXPECT_EQ(table.textMatrix(4, 0), "2");
    EXPECT_EQ(table.textMatrix(5, 1), "MIDSPAN");
    EXPECT_EQ(table.textMatrix(6, 1), "NODE(3)");
}

TEST(MemberForceReader, KeepsCellsItDoesNotWriteAndEndsAfterTheRowsRead) {
    GridTable table = laidOutTable();
    table.setTextMatrix(2, 0, "old");
    table.setTextMatrix(2, 3, "old");
    table.setTextMatrix(9, 1, "old");
    readMemberForcesText(table, stressSection(1));
    EXPECT_EQ(table.rows(), 4);
    EXPECT_EQ(tableRow(table, 2),
              (Row{"old", "MIDSPAN", "", "old", "", "", "0.0000E+00", "-2.5000E+02"}));
    // A run that failed before its STRE output leaves a table without data rows.
    applyMemberForceLayout(table);
    EXPECT_EQ(table.textMatrix(9, 1), "");
    readMemberForcesText(table, stressLine + "\r\n" + displacementLine + "\r\n");
    EXPECT_EQ(table.rows(), 1);
}

TEST(MemberForceReader, GrowsBeyondTheTwoThousandRowsOfItsLayout) {
    GridTable table = laidOutTable();
    readMemberForcesText(table, stressSection(700));
    ASSERT_EQ(table.rows(), 2101);
    EXPECT_EQ(table.textMatrix(2098, 0), "700");
    EXPECT_EQ(table.textMatrix(2099, 1), "MIDSPAN");
    EXPECT_EQ(table.textMatrix(2100, 1), "NODE(701)");
}

TEST(MemberForceReader, ReadsEveryStressSectionOfALoadStepListing) {
    GridTable table = laidOutTable();
    readMemberForcesText(table, stressSection(1) + stressSection(2));
    ASSERT_EQ(table.rows(), 10);
    EXPECT_EQ(table.textMatrix(4, 0), "1");
    EXPECT_EQ(table.textMatrix(7, 0), "2");
}

TEST(MemberForceReader, TakesMalformedLinesWordByWordWithinTheTable) {
    struct Case {
        std::string lines;
        int rows;
        Row first; // row 1 after the transfer, empty when there is none
    };
    const Case cases[] = {
        {"1 1 NODE(1)", 1, {"1", "NODE(1)", "", "", "", "", "", ""}},
        {"MIDSPAN", 1, {"", "MIDSPAN", "", "", "", "", "", ""}},
        // The first-node and second-node tests both hold: two rows from one line.
        {"NODE(1) x NODE(2) a b c d e f g",
         2,
         {"NODE(1)", "NODE(2)", "a", "b", "c", "d", "e", "f"}},
        {"MIDSPAN 1 NODEX 4", 2, {"MIDSPAN", "NODEX", "4", "", "", "", "", ""}},
        {"NOD 1 NOD\r\n\x01\xff NODE\r\n\r\n   01   01     +1.0000E+00+2.0000E+00", 0, {}},
        {"\tNODE(1) 5", 0, {}},
    };
    for (const Case& row : cases) {
        GridTable table(5, 2, 1, 0); // narrower than the layout
        readMemberForcesText(table, stressLine + "\r\n" + row.lines + "\r\n");
        EXPECT_EQ(table.rows(), row.rows + 1) << row.lines;
        if (!row.first.empty()) {
            EXPECT_EQ(tableRow(table, 1), row.first) << row.lines;
        }
    }
}

TEST(MemberForceReader, StartsOnlyAtTheExactStressInstructionLine) {
    const std::string lines[] = {
        " CURRENT LINEAR MACRO-COMMAND INSTRUCTION >>>>>>>>>>>>>>> STRE",
        " CURRENT LINEAR MACRO-COMMAND INSTRUCTION >>>>>>>>>>>>>>> STRE  ",
        "CURRENT LINEAR MACRO-COMMAND INSTRUCTION >>>>>>>>>>>>>>> STRE ",
    };
    for (const std::string& line : lines) {
        GridTable table = laidOutTable();
        readMemberForcesText(table, line + "\n" + beamLines(1, 1, 2));
        EXPECT_EQ(table.rows(), 1) << line;
    }
    GridTable table = laidOutTable();
    readMemberForcesText(table, stressLine + "\n" + beamLines(1, 1, 2)); // LF line ends
    EXPECT_EQ(table.rows(), 4);
}

TEST(MemberForceReader, MissingListingIsReportedAndChangesNothing) {
    testing::ScratchFolder folder("member-forces-missing");
    GridTable table = laidOutTable();
    EXPECT_THROW(ReadMemberForces(table, folder / "kav.out"), ListingReadError);
    EXPECT_EQ(table.rows(), 2000);
}

/// Writes the document's deck, runs the engine on it and reads the listing back.
void analyse(Document& document, const testing::ScratchFolder& folder) {
    WriteAnalysisDeck(document, folder / "kav.dat");
    fea::SilentProgress progress;
    fea::AnalysisOutcome outcome =
        fea::RunAnalysis(folder / "kav.dat", folder / "kav.out", progress);
    ASSERT_TRUE(outcome.succeeded()) << outcome.reason;
    ReadMemberForces(document.memberForceTable, folder / "kav.out");
}

TEST(MemberForceReader, ReadsTheEngineListingOfTheExampleTruss) {
    testing::ScratchFolder folder("member-forces-engine");
    Document document;
    OpenProject(document, testing::sourcePath("examples/three-node-truss.SDS"));
    analyse(document, folder);

    const GridTable& table = document.memberForceTable;
    ASSERT_EQ(table.rows(), 10);
    // The joints are stiff but the members slender: close to the pin-jointed truss, whose
    // chord pulls 666.7 kg and whose rafters push 833.3 kg (axial is positive in compression).
    struct Member {
        const char* number;
        const char* first;
        const char* second;
        double axial;
    };
    const Member members[] = {{"1", "NODE(1)", "NODE(2)", -666.67},
                              {"2", "NODE(1)", "NODE(3)", 833.33},
                              {"3", "NODE(3)", "NODE(2)", 833.33}};
    for (int m = 0; m < 3; ++m) {
        int row = 3 * m + 1;
        EXPECT_EQ(table.textMatrix(row, 0), members[m].number);
        EXPECT_EQ(table.textMatrix(row, 1), members[m].first);
        EXPECT_EQ(table.textMatrix(row + 1, 1), "MIDSPAN");
        EXPECT_EQ(table.textMatrix(row + 2, 1), members[m].second);
        EXPECT_NEAR(textValue(table.textMatrix(row, 2)), members[m].axial, 5.0);
        EXPECT_NEAR(textValue(table.textMatrix(row + 2, 2)), -members[m].axial, 5.0);
    }
}

TEST(MemberForceReader, ReadsTheMidspanMomentOfAFloorBeam) {
    // One 4 m beam on two supports under 1500 kg/m: w L^2 / 8 = 3000 at midspan.
    testing::ScratchFolder folder("member-forces-floor");
    Document document;
    document.structureKind = StructureKind::Floor;
    document.nodeCount = "2";
    document.memberCount = "1";
    document.supportCount = "2";
    document.uniformLoadCount = "1";
    applyCountLayout(document.nodeTable, layouts::node, document.nodeCount);
    applyCountLayout(document.memberTable, layouts::member, document.memberCount);
    applyCountLayout(document.supportTable, layouts::support, document.supportCount);
    applyCountLayout(document.uniformLoadTable, layouts::uniformLoad, document.uniformLoadCount);
    const Row nodes[] = {{"1", "0.00", "0.00"}, {"2", "4.00", "0.00"}};
    for (int row = 1; row <= 2; ++row) {
        for (int col = 1; col <= 3; ++col) {
            document.nodeTable.setTextMatrix(row, col, nodes[row - 1][col - 1]);
        }
        document.supportTable.setTextMatrix(row, 1, std::to_string(row));
    }
    const Row member = {"1", "1", "2"};
    for (int col = 1; col <= 3; ++col) {
        document.memberTable.setTextMatrix(1, col, member[col - 1]);
    }
    document.uniformLoadTable.setTextMatrix(1, 1, "1");
    document.uniformLoadTable.setTextMatrix(1, 2, "1500");
    analyse(document, folder);

    const GridTable& table = document.memberForceTable;
    ASSERT_EQ(table.rows(), 4);
    EXPECT_NEAR(std::abs(textValue(table.textMatrix(2, 6))), 3000.0, 1.0);
    EXPECT_NEAR(textValue(table.textMatrix(1, 6)), 0.0, 1.0);
    EXPECT_NEAR(textValue(table.textMatrix(3, 6)), 0.0, 1.0);
}

} // namespace
} // namespace kav
