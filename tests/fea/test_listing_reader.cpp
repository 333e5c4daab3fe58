#include "fea/listing_reader.h"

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

TEST(ListingReader, TwoMemberFrameGivesTypedForcesAndTheirTableOfThreeRowsPerMember) {
    const AnalysisResults results = readAnalysisResultsText(stressSection(2));
    ASSERT_EQ(results.members.size(), 2u);
    const MemberEndForces& first = results.members[0];
    EXPECT_EQ(first.member, 1);
    EXPECT_EQ(first.firstNode, 1);
    EXPECT_EQ(first.secondNode, 2);
    EXPECT_EQ(first.first.axial, -1000.0);
    EXPECT_EQ(first.first.shearY, 20.0);
    EXPECT_EQ(first.first.momentZ, 150.0);
    EXPECT_EQ(first.midspanMomentZ, -250.0);
    EXPECT_EQ(first.second.axial, 1000.0);
    EXPECT_EQ(first.second.momentZ, -10.0);
    EXPECT_EQ(results.find(2), &results.members[1]);
    EXPECT_EQ(results.find(3), nullptr);

    // The analysis window's grid shows the numbers as the listing printed them.
    GridTable table(9, 8, 1, 0);
    table.setTextMatrix(8, 1, "an earlier run");
    showMemberForces(table, results);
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
    EXPECT_EQ(table.textMatrix(6, 1), "NODE(3)");

    // A run that failed before its STRE output leaves a table without data rows.
    showMemberForces(table, readAnalysisResultsText(stressLine + "\r\n" + displacementLine));
    EXPECT_EQ(table.rows(), 1);
}

TEST(ListingReader, ReadsEveryStressSectionOfALoadStepListingAndLargeModels) {
    EXPECT_EQ(readAnalysisResultsText(stressSection(1) + stressSection(2)).members.size(), 3u);
    const AnalysisResults large = readAnalysisResultsText(stressSection(700));
    ASSERT_EQ(large.members.size(), 700u);
    GridTable table;
    showMemberForces(table, large);
    ASSERT_EQ(table.rows(), 2101); // beyond the 2000 rows the grid first has
    EXPECT_EQ(table.textMatrix(2098, 0), "700");
    EXPECT_EQ(table.textMatrix(2100, 1), "NODE(701)");
}

TEST(ListingReader, TakesMalformedLinesWithoutInventingMembers) {
    struct Case {
        std::string lines;
        std::size_t entries;
        int member; // of the first entry
    };
    const Case cases[] = {
        {"1 1 NODE(1)", 1, 1},                     // a first end without forces: all 0
        {"MIDSPAN", 1, -1},                        // no first end before it: no member
        {"NODE(1) x NODE(2) a b c d e f g", 1, 0}, // a first end naming no member
        {"NOD 1 NOD\r\n\x01\xff NODE\r\n\r\n   01   01     +1.0000E+00", 0, 0},
        {"\tNODE(1) 5", 0, 0},
        {"1 1 NODE(3.12345678901235E+20) 1 2 3 4 5 6", 1, 1}, // no node can have the number
    };
    for (const Case& row : cases) {
        const AnalysisResults results = readAnalysisResultsText(stressLine + "\r\n" + row.lines);
        ASSERT_EQ(results.members.size(), row.entries) << row.lines;
        if (row.entries > 0) {
            EXPECT_EQ(results.members[0].member, row.member) << row.lines;
        }
        GridTable table;
        showMemberForces(table, results); // every entry has its three rows
        EXPECT_EQ(table.rows(), static_cast<int>(3 * row.entries) + 1);
    }
}

TEST(ListingReader, StartsOnlyAtTheExactStressInstructionLine) {
    const std::string lines[] = {
        " CURRENT LINEAR MACRO-COMMAND INSTRUCTION >>>>>>>>>>>>>>> STRE",
        " CURRENT LINEAR MACRO-COMMAND INSTRUCTION >>>>>>>>>>>>>>> STRE  ",
        "CURRENT LINEAR MACRO-COMMAND INSTRUCTION >>>>>>>>>>>>>>> STRE ",
    };
    for (const std::string& line : lines) {
        EXPECT_TRUE(readAnalysisResultsText(line + "\n" + beamLines(1, 1, 2)).members.empty())
            << line;
    }
    // LF line ends read as CR LF do.
    EXPECT_EQ(readAnalysisResultsText(stressLine + "\n" + beamLines(1, 1, 2)).members.size(), 1u);
}

TEST(ListingReader, MissingListingIsReported) {
    testing::ScratchFolder folder("member-forces-missing");
    EXPECT_THROW(readAnalysisResults(folder / "kav.out"), ListingReadError);
}

TEST(ListingReader, OnlyTheFirstDisplacementSectionAndWholeLinesAreRead) {
    const std::string section = "     NODAL DISPLACEMENTS AT TIME\r\n\r\n\r\n"
                                "  NODE    1  DISPL   2  DISPL   3  DISPL\r\n";
    const std::string listing = "1\r\n" + section +
                                "         1   1.0000E-03  -2.0000E-03   0.0000E+00\r\n" +
                                "         2   5.0000E-04\r\n" + // cut short: the section ends here
                                "         3   9.0000E-03   9.0000E-03   9.0000E-03\r\n" + section +
                                "         1   7.0000E-03   7.0000E-03   7.0000E-03\r\n";
    const NodeDisplacements read = readAnalysisResultsText(listing).displacements;
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.at(1).x, 1e-3);
    EXPECT_EQ(read.at(1).y, -2e-3);
    EXPECT_TRUE(readAnalysisResultsText("no listing at all").displacements.empty());
}

TEST(ListingReader, RotationsAreTheFreedomsAfterTheTranslations) {
    const std::string listing = "     NODAL DISPLACEMENTS AT TIME\r\n\r\n\r\n"
                                "  NODE    1  DISPL   2  DISPL   3  DISPL\r\n"
                                "         1   1.0000E-03   0.0000E+00  -2.0000E-03"
                                "   4.0000E-04  -5.0000E-04   6.0000E-04\r\n"
                                "         2   1.0000E-03   0.0000E+00  -2.0000E-03\r\n";
    const NodeDisplacements read = readAnalysisResultsText(listing).displacements;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read.at(1).rotationX, 4e-4);
    EXPECT_EQ(read.at(1).rotationY, -5e-4);
    EXPECT_EQ(read.at(1).rotationZ, 6e-4);
    // A listing of three freedoms has translations only.
    EXPECT_EQ(read.at(2).z, -2e-3);
    EXPECT_EQ(read.at(2).rotationZ, 0.0);
}

/// Writes the document's deck, runs the engine on it and reads the listing back.
void analyse(Document& document, const testing::ScratchFolder& folder) {
    WriteAnalysisDeck(document, folder / "kav.dat");
    fea::SilentProgress progress;
    fea::AnalysisOutcome outcome =
        fea::RunAnalysis(folder / "kav.dat", folder / "kav.out", progress);
    ASSERT_TRUE(outcome.succeeded()) << outcome.reason;
    document.analysis = readAnalysisResults(folder / "kav.out");
}

TEST(ListingReader, ReadsTheEngineListingOfTheExampleTruss) {
    testing::ScratchFolder folder("member-forces-engine");
    Document document;
    OpenProject(document, testing::sourcePath("examples/three-node-truss.SDS"));
    analyse(document, folder);

    const AnalysisResults& results = document.analysis;
    ASSERT_EQ(results.members.size(), 3u);
    // The joints are stiff but the members slender: close to the pin-jointed truss, whose
    // chord pulls 666.7 kg and whose rafters push 833.3 kg (axial is positive in compression).
    struct Member {
        int number;
        int first;
        int second;
        double axial;
    };
    const Member members[] = {{1, 1, 2, -666.67}, {2, 1, 3, 833.33}, {3, 3, 2, 833.33}};
    for (std::size_t m = 0; m < 3; ++m) {
        const MemberEndForces& read = results.members[m];
        EXPECT_EQ(read.member, members[m].number);
        EXPECT_EQ(read.firstNode, members[m].first);
        EXPECT_EQ(read.secondNode, members[m].second);
        EXPECT_NEAR(read.first.axial, members[m].axial, 5.0);
        EXPECT_NEAR(read.second.axial, -members[m].axial, 5.0);
    }
    // The displacements of the same reading: pin and roller hold, the apex goes down.
    const NodeDisplacements& moved = results.displacements;
    ASSERT_TRUE(moved.contains(1) && moved.contains(2) && moved.contains(3));
    EXPECT_EQ(moved.at(1).x, 0.0) << "the pin holds";
    EXPECT_EQ(moved.at(2).y, 0.0) << "the roller holds vertically";
    EXPECT_GT(moved.at(2).x, 0.0) << "and rolls out as the chord stretches";
    EXPECT_LT(moved.at(3).y, 0.0) << "the loaded apex goes down";
    EXPECT_NEAR(moved.at(3).x, moved.at(2).x / 2, 1e-9) << "half as far as the roller";
    EXPECT_EQ(readAnalysisResultsText(testing::readBytes(folder / "kav.out")).displacements.at(3).y,
              moved.at(3).y);
}

TEST(ListingReader, ReadsTheMidspanMomentOfAFloorBeam) {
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

    ASSERT_EQ(document.analysis.members.size(), 1u);
    const MemberEndForces& beam = document.analysis.members[0];
    EXPECT_NEAR(std::abs(beam.midspanMomentY), 3000.0, 1.0);
    EXPECT_NEAR(beam.first.momentY, 0.0, 1.0);
    EXPECT_NEAR(beam.second.momentY, 0.0, 1.0);
}

} // namespace
} // namespace kav
