/*
 * Builds small models in memory (a three-node portal frame and a four-node floor grid) or opens an
 * example project, turns each into analysis deck text with analysisDeckText, and checks that text
 * byte for byte, or one block at a time. The helpers fill a model's tables the way the editor does
 * and split the CRLF-separated deck back into lines and blocks. The tests cover the control record
 * taken from the count fields, the reference node placed beyond the largest X and Y, loads on held
 * freedoms moved into the supports, floor loads matched to members by number, and the
 * AnalysisDeckError messages for cells the fixed columns cannot carry. WriteAnalysisDeck is also
 * checked: it writes the file for a model it can carry, and on a refused model it leaves the
 * earlier file as it was.
 */
#include "fea/deck_writer.h"

#include "model/project_file.h"
#include "model/table_layouts.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace kav {
namespace {

using Rows = std::vector<std::vector<std::string>>;

/// Sets the count to the number of rows, lays the table out by the count rule and fills the
/// data cells from column 1.
void fillTable(GridTable& table, const TableLayout& layout, std::string& count, const Rows& rows) {
    // The count is set before the layout is applied, so the table gets exactly as many data rows
    // as are filled below.
    count = std::to_string(rows.size());
    applyCountLayout(table, layout, count);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t col = 0; col < rows[row].size(); ++col) {
            // Cells go to (row + 1, col + 1), so row 0 and column 0 keep whatever applyCountLayout
            // put there.
            table.setTextMatrix(static_cast<int>(row) + 1, static_cast<int>(col) + 1,
                                rows[row][col]);
        }
    }
}

std::vector<std::string> deckLines(const std::string& deck) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < deck.size()) {
        // Each CRLF ends one line, so the deck's final CRLF adds no empty last entry, while a
        // blank line between two CRLFs becomes an empty string, which block uses to find the end
        // of a block.
        std::size_t end = deck.find("\r\n", start);
        lines.push_back(deck.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

/// The lines from the one after `word` up to the next empty line.
std::vector<std::string> block(const std::string& deck, const std::string& word) {
    // Only the first line equal to word counts, so "END", which appears twice in a deck, always
    // finds the one after FORC. An absent word gives an empty vector.
    std::vector<std::string> lines = deckLines(deck);
    auto first = std::find(lines.begin(), lines.end(), word);
    if (first == lines.end()) {
        return {};
    }
    // The search starts at the word itself, which is not empty, so last is the first blank line
    // after it, or the end of the lines if there is none. For "ELEM" the result is the element
    // rows, up to the blank line before "MATE".
    auto last = std::find(first, lines.end(), "");
    return {first + 1, last};
}

/// The portal of three nodes (0,0), (0,3), (4,3) with two members, fixed at node 1.
Document portalFrame() {
    // The support rows hold node 1 in all three codes and node 3 only in the second. Member row 2
    // has a 1 in column 4, which comes out as the 1 in the ninth ELEM field of member 2.
    Document document;
    document.structureKind = StructureKind::Frame;
    fillTable(document.nodeTable, layouts::node, document.nodeCount,
              {{"1", "0", "0"}, {"2", "0", "3"}, {"3", "4", "3"}});
    fillTable(document.memberTable, layouts::member, document.memberCount,
              {{"1", "1", "2", "", "", "1"}, {"2", "2", "3", "1", "", "1"}});
    fillTable(document.supportTable, layouts::support, document.supportCount,
              {{"1", "1", "1", "1"}, {"3", "0", "1", "0"}});
    fillTable(document.pointLoadTable, layouts::pointLoad, document.pointLoadCount,
              {{"2", "500", "-1000"}});
    return document;
}

/// The floor of nodes (0,0), (4,0), (0,4), (4,4): members 1-2, 3-4 and 1-3.
Document floorGrid() {
    // The floor's supports are node 1 with codes 1 1 0 and node 4 with 0 0 1. Member 3 gets two
    // uniform load rows, so the test of its deck shows which of the two is kept.
    Document document;
    document.structureKind = StructureKind::Floor;
    fillTable(document.nodeTable, layouts::node, document.nodeCount,
              {{"1", "0", "0"}, {"2", "4", "0"}, {"3", "0", "4"}, {"4", "4", "4"}});
    fillTable(
        document.memberTable, layouts::member, document.memberCount,
        {{"1", "1", "2", "", "", "1"}, {"2", "3", "4", "", "", "1"}, {"3", "1", "3", "", "", "2"}});
    fillTable(document.supportTable, layouts::support, document.supportCount,
              {{"1", "1", "1", "0"}, {"4", "0", "0", "1"}});
    fillTable(document.pointLoadTable, layouts::pointLoad, document.pointLoadCount,
              {{"2", "0", "-1000"}});
    fillTable(document.uniformLoadTable, layouts::uniformLoad, document.uniformLoadCount,
              {{"1", "1500"}, {"3", "200"}, {"3", "-2.5"}});
    return document;
}

// These are the fixed property lines expected under each member's MATE header. Each floor member
// whose load is written gets the load appended in another 10-character field.
const char* const frameProperties =
    "       0.1  0.000008  0.000008  0.000008   2.04E10         0      7800";
const char* const floorProperties =
    "         1         1         1         1    2.04E6         1         1";

// The three nodes of the file get reference node 4. Its X is 5, the largest X of 4 plus 1, and its
// Y is 2.5, the largest Y of 1.5 plus 1. The node count of 3 becomes 4 in the control record,
// which also holds the member count 3 twice. Coordinates are copied as the file holds them, such
// as "4.00".
TEST(DeckWriter, ExampleTrussIsWrittenByteForByte) {
    Document document;
    OpenProject(document, testing::sourcePath("examples/three-node-truss.SDS"));
    EXPECT_EQ(analysisDeckText(document),
              testing::crlf({
                  "IMAG",
                  "JOB",
                  "3DBEAM",
                  "MESH",
                  "KAV STEEL DESIGNER",
                  "    4    3    3    3    6    3",
                  "",
                  "COOR",
                  "    1    0      0.00      0.00         0",
                  "    2    0      4.00      0.00         0",
                  "    3    0      2.00      1.50         0",
                  "    4    0         5       2.5         0",
                  "",
                  "ELEM",
                  "    1    1    1    2    4    0    0    0    0    0    0    0",
                  "    2    2    1    3    4    0    0    0    0    0    0    0",
                  "    3    3    3    2    4    0    0    0    0    0    0    0",
                  "",
                  "MATE",
                  "    1    1",
                  "       0.1  0.000008  0.000008  0.000008   2.04E10         0      7800",
                  "    2    1",
                  "       0.1  0.000008  0.000008  0.000008   2.04E10         0      7800",
                  "    3    1",
                  "       0.1  0.000008  0.000008  0.000008   2.04E10         0      7800",
                  "",
                  "BOUN",
                  "    1    0    1    1    0    0    0    0",
                  "    2    0    0    1    0    0    0    0",
                  "",
                  "FORC",
                  "    3    0         0     -1000         0         0         0         0",
                  "",
                  "END",
                  "LINE",
                  "TANG",
                  "FORM",
                  "SOLV",
                  "STRE",
                  "DISP",
                  "END",
                  "STOP",
              }));
}

// Every line, the last one included, gets a CRLF, matching the deck text's own trailing CRLF.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

TEST(DeckWriter, FrameAndFloorAreWrittenByteForByte) {
    // The portal with a release at the far end of member 1 and a uniform load, which a frame
    // deck leaves out; truss and frame decks, and a model of no kind yet, are the same.
    auto portal = [](StructureKind kind) {
        // The kind is set after portalFrame, so all three non-floor cases share the same tables.
        Document document = portalFrame();
        document.structureKind = kind;
        // Column 5 of member row 1 becomes the last ELEM field of member 1, which is the 1 in
        // frameDeck's first element row.
        document.memberTable.setTextMatrix(1, 5, "1");
        fillTable(document.uniformLoadTable, layouts::uniformLoad, document.uniformLoadCount,
                  {{"1", "750"}});
        return document;
    };
    const std::vector<std::string> frameDeck = {
        "IMAG",
        "JOB",
        "3DBEAM",
        "MESH",
        "KAV STEEL DESIGNER",
        "    4    2    2    3    6    3",
        "",
        "COOR",
        "    1    0         0         0         0",
        "    2    0         0         3         0",
        "    3    0         4         3         0",
        "    4    0         5         4         0",
        "",
        "ELEM",
        "    1    1    1    2    4    0    0    0    0    0    0    1",
        "    2    2    2    3    4    0    0    0    1    0    0    0",
        "",
        "MATE",
        "    1    1",
        "       0.1  0.000008  0.000008  0.000008   2.04E10         0      7800",
        "    2    1",
        "       0.1  0.000008  0.000008  0.000008   2.04E10         0      7800",
        "",
        "BOUN",
        "    1    0    1    1    0    0    0    1",
        "    3    0    0    1    0    0    0    0",
        "",
        "FORC",
        "    2    0       500     -1000         0         0         0         0",
        "",
        "END",
        "LINE",
        "TANG",
        "FORM",
        "SOLV",
        "STRE",
        "DISP",
        "END",
        "STOP",
    };
    // The floor's point load and support codes stay out; member 3 takes its last load row,
    // -2.5, written 2.5: it runs in +Y, so its local 3-axis points down.
    const std::vector<std::string> floorDeck = {
        "IMAG",
        "JOB",
        "3DBEAM",
        "MESH",
        "KAV STEEL DESIGNER",
        "    5    3    3    3    6    3",
        "",
        "COOR",
        "    1    0         0         0         0",
        "    2    0         4         0         0",
        "    3    0         0         4         0",
        "    4    0         4         4         0",
        "    5    0         5         5         0",
        "",
        "ELEM",
        "    1    1    1    2    5    0    0    0    0    0    0    0",
        "    2    2    3    4    5    0    0    0    0    0    0    0",
        "    3    3    1    3    5    0    0    0    0    0    0    0",
        "",
        "MATE",
        "    1    1",
        "         1         1         1         1    2.04E6         1         1      1500",
        "         3",
        "    2    1",
        "         1         1         1         1    2.04E6         1         1",
        "    3    1",
        "         1         1         1         1    2.04E6         1         1       2.5",
        "         3",
        "",
        "BOUN",
        "    1    0    0    0    1    0    0    0",
        "    4    0    0    0    1    0    0    0",
        "",
        "END",
        "LINE",
        "TANG",
        "FORM",
        "SOLV",
        "STRE",
        "DISP",
        "END",
        "STOP",
    };
    // Case holds the expected lines by reference; frameDeck and floorDeck live until the end of
    // the test, after the loop that reads them.
    struct Case {
        const char* name;
        Document document;
        const std::vector<std::string>& expected;
    };
    const Case cases[] = {
        {"frame", portal(StructureKind::Frame), frameDeck},
        {"truss", portal(StructureKind::Truss), frameDeck},
        {"no kind", portal(StructureKind::None), frameDeck},
        {"floor", floorGrid(), floorDeck},
    };
    // Each case's expected lines are joined with CRLF, so any difference in spacing, order or line
    // endings fails the case.
    for (const Case& row : cases) {
        EXPECT_EQ(analysisDeckText(row.document), joinLines(row.expected)) << row.name;
    }
}

// The control record is always lines[5], after IMAG, JOB, 3DBEAM, MESH and the title line.
TEST(DeckWriter, ControlRecordTakesTheIntegerPartsOfTheCountFields) {
    struct Case {
        const char* nodeCount;
        const char* memberCount;
        const char* expected;
    };
    // The tables keep their 3 node and 2 member rows: the counts alone decide.
    const Case cases[] = {
        {"3", "2", "    4    2    2    3    6    3"},
        {"3.7", "2.9", "    4    2    2    3    6    3"},
        {"10", "1E1", "   11   10   10    3    6    3"},
        {" 5abc", "0.4", "    6    0    0    3    6    3"},
    };
    // Traced through the cases: "3.7" gives 3 nodes, plus the reference node makes 4. "1E1" gives
    // 10 nodes and so 11. " 5abc" gives 5 nodes and so 6. The member count "0.4" gives 0 and "2.9"
    // gives 2.
    for (const Case& row : cases) {
        Document document = portalFrame();
        document.nodeCount = row.nodeCount;
        document.memberCount = row.memberCount;
        std::vector<std::string> lines = deckLines(analysisDeckText(document));
        ASSERT_GT(lines.size(), 8u);
        EXPECT_EQ(lines[5], row.expected) << row.nodeCount << " " << row.memberCount;
        // Whatever the member count says, ELEM still has two rows, one for each filled member row.
        EXPECT_EQ(block(analysisDeckText(document), "ELEM").size(), 2u) << row.nodeCount;
    }
}

// Renaming node 2 to 7 makes the reference node 8: the largest node number plus one. The node
// count stays 3, so the control record still reads 4.
TEST(DeckWriter, FrameCopiesCellsAndReleasesIntoTheirColumns) {
    Document document = portalFrame();
    document.nodeTable.setTextMatrix(3, 2, "12.50");
    document.nodeTable.setTextMatrix(2, 1, "7");
    std::string deck = analysisDeckText(document);
    std::vector<std::string> lines = deckLines(deck);
    EXPECT_EQ(lines[5], "    4    2    2    3    6    3");
    // "12.50" is copied as typed. The reference node's X, 13.5, is 12.50 + 1, and its Y, 4, is the
    // largest Y of 3 plus 1.
    EXPECT_EQ(block(deck, "COOR"),
              (std::vector<std::string>{"    1    0         0         0         0",
                                        "    7    0         0         3         0",
                                        "    3    0     12.50         3         0",
                                        "    8    0      13.5         4         0"}));
    // An empty release is written 0 in column 45; a typed one stands as typed.
    EXPECT_EQ(
        block(deck, "ELEM"),
        (std::vector<std::string>{"    1    1    1    2    8    0    0    0    0    0    0    0",
                                  "    2    2    2    3    8    0    0    0    1    0    0    0"}));
    EXPECT_EQ(block(deck, "MATE"), (std::vector<std::string>{"    1    1", frameProperties,
                                                             "    2    1", frameProperties}));
    // The support codes 1 1 1 of node 1 and 0 1 0 of node 3 fill these BOUN columns.
    EXPECT_EQ(block(deck, "BOUN"),
              (std::vector<std::string>{"    1    0    1    1    0    0    0    1",
                                        "    3    0    0    1    0    0    0    0"}));
    EXPECT_EQ(block(deck, "FORC"),
              (std::vector<std::string>{
                  "    2    0       500     -1000         0         0         0         0"}));
}

TEST(DeckWriter, ALoadOnAHeldFreedomGoesIntoTheSupport) {
    // Loads at both supports: at node 1 (fixed) both go into the support; at node 3 (a
    // roller, free in X) the push along X stays a load and the weight goes into the support.
    Document document = portalFrame();
    // This replaces the single point load of portalFrame with three rows, two of them at supported
    // nodes.
    fillTable(document.pointLoadTable, layouts::pointLoad, document.pointLoadCount,
              {{"1", "300", "-210"}, {"2", "500", "-1000"}, {"3", "40", "-420"}});
    EXPECT_EQ(block(analysisDeckText(document), "FORC"),
              (std::vector<std::string>{
                  "    1    0         0         0         0         0         0         0",
                  "    2    0       500     -1000         0         0         0         0",
                  "    3    0        40         0         0         0         0         0"}));

    // A later support row of a node replaces an earlier one, as the engine reads them.
    fillTable(document.supportTable, layouts::support, document.supportCount,
              {{"1", "1", "1", "1"}, {"3", "0", "1", "0"}, {"3", "1", "0", "0"}});
    // The added row sets node 3 to 1 0 0: X is now held and Y free. So 40 becomes 0 and -420
    // stays.
    EXPECT_EQ(block(analysisDeckText(document), "FORC").back(),
              "    3    0         0      -420         0         0         0         0");
}

TEST(DeckWriter, ReferenceNodeLiesBeyondTheLargestNodeXAndY) {
    struct Case {
        Rows nodes;
        std::string expected;
    };
    // Case 2: the largest node 2 gives reference node 3, and (27.5 + 1, 12 + 1) gives (28.5, 13).
    // Case 3 takes the largest of negative values: X -4 + 1 = -3 and Y -1.25 + 1 = -0.25. Case 4:
    // 1E3 + 1 is written 1001, and 2.3 + 1 is written 3.3.
    const Case cases[] = {
        {{{"1", "0", "0"}, {"2", "0", "3"}, {"3", "4", "3"}}, "    4    0         5         4"},
        {{{"1", "27.5", "0"}, {"2", "3", "12"}}, "    3    0      28.5        13"},
        {{{"2.5", "-4", "-1.25"}, {"1", "-7", "-9"}}, "    3    0        -3     -0.25"},
        {{{"3.5", "1E3", "2.3"}, {"1", "999.99", "0"}}, "    5    0      1001       3.3"},
    };
    for (const Case& row : cases) {
        Document document = portalFrame();
        fillTable(document.nodeTable, layouts::node, document.nodeCount, row.nodes);
        std::vector<std::string> coordinates = block(analysisDeckText(document), "COOR");
        ASSERT_FALSE(coordinates.empty());
        // The last field is 0 in every case, so it is appended here instead of repeated in each
        // expected row.
        EXPECT_EQ(coordinates.back(), row.expected + "         0") << row.nodes[0][1];
    }
}

TEST(DeckWriter, FloorLoadsAreLookedUpByElementNumber) {
    Document document = floorGrid();
    // Members listed out of order, and no uniform load count: 49 empty load rows.
    document.memberTable.setTextMatrix(1, 1, "3");
    // Member number 1 now belongs to row 3, nodes 1 to 3, and number 3 to row 1, nodes 1 to 2. The
    // load for member 1 must follow the number, not the row.
    document.memberTable.setTextMatrix(3, 1, "1");
    fillTable(document.uniformLoadTable, layouts::uniformLoad, document.uniformLoadCount,
              {{"1", "1500"}});
    document.uniformLoadCount = "";
    // The layout for an empty count is applied after the load row was filled. The expected MATE
    // block still shows the 1500 on member 1.
    applyCountLayout(document.uniformLoadTable, layouts::uniformLoad, "");
    // The MATE rows come in table order (3, 2, 1). Only member 1, in row 3, gets the load and its
    // "         3" line.
    std::vector<std::string> materials = block(analysisDeckText(document), "MATE");
    // Member 1 now runs from node 1 to node 3, in +Y: its local 3-axis points down.
    EXPECT_EQ(materials, (std::vector<std::string>{"    3    1", floorProperties, "    2    1",
                                                   floorProperties, "    1    1",
                                                   std::string(floorProperties) + "     -1500",
                                                   "         3"}));
}

TEST(DeckWriter, RefusesWhatTheFixedColumnsCannotCarry) {
    struct Case {
        std::function<void(Document&)> change;
        std::string message;
    };
    // The widths come from the messages: 10 characters for a coordinate, and 5 for a node number
    // or a count. "32767" as a node leaves no number for the reference node, largest plus one, and
    // the node count "32767" leaves no room for the same reason. "1234567E14" makes the reference
    // X "1.234567E+20", too long for its field. "-32768" is a whole number in range but six
    // characters long.
    const Case cases[] = {
        {[](Document& d) { d.nodeTable.setTextMatrix(2, 2, "12345.67890"); },
         "The node table, row 2, column \"X (m.)\" holds \"12345.67890\", more than the 10 "
         "characters of its field in the analysis deck."},
        {[](Document& d) { d.memberTable.setTextMatrix(1, 2, "123456"); },
         "The member table, row 1, column \"Node1\" holds \"123456\", more than the 5"},
        {[](Document& d) { d.memberTable.setTextMatrix(2, 5, "pinned"); },
         "The member table, row 2, column \"Relese2\" holds \"pinned\""},
        {[](Document& d) { d.supportTable.setTextMatrix(2, 4, "fixed!"); },
         "The support table, row 2, column \"Moment\""},
        {[](Document& d) { d.pointLoadTable.setTextMatrix(1, 3, "-1000.00001"); },
         "The point load table, row 1, column \"FY (kg.)\""},
        {[](Document& d) { d.nodeTable.setTextMatrix(1, 3, "1.5\r\n"); },
         "\"Y (m.)\" holds \"1.5\r\n\", which has a character the analysis deck cannot carry"},
        {[](Document& d) { d.nodeTable.setTextMatrix(3, 1, "40000"); },
         "The node table, row 3, column \"Node\" holds \"40000\", not a whole number"},
        {[](Document& d) { d.nodeTable.setTextMatrix(3, 1, "32767"); },
         "largest node number, 32767, leaves no number for the reference node"},
        {[](Document& d) { d.nodeTable.setTextMatrix(3, 2, "1234567E14"); },
         "The reference node's X coordinate is \"1.234567E+20\""},
        {[](Document& d) { d.nodeTable.setTextMatrix(3, 3, "1E39"); },
         "The largest Y (m.) of the node table is beyond single precision"},
        {[](Document& d) { d.nodeCount = "32767"; }, "The node count 32767 leaves no room"},
        {[](Document& d) { d.memberCount = "1E9"; },
         "The member count \"1E9\" is not a whole number from -32768 to 32767."},
        {[](Document& d) { d.memberCount = "-32768"; },
         "The member count is \"-32768\", more than the 5 characters"},
    };
    // Each case starts from a fresh portal, so only its one change can cause the refusal. A
    // message is matched as a substring of what().
    for (const Case& row : cases) {
        Document document = portalFrame();
        row.change(document);
        // A refused model must throw AnalysisDeckError. An exception of another type escapes this
        // catch and fails the test as well.
        try {
            analysisDeckText(document);
            ADD_FAILURE() << "not refused: " << row.message;
        } catch (const AnalysisDeckError& error) {
            EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos)
                << error.what();
        }
    }
}

TEST(DeckWriter, RefusesFloorLoadsWithoutAPlaceInTheDeck) {
    struct Case {
        Rows loads;
        std::string message;
    };
    // There are 3 members, so 4 and -1 have no element to take the load. 123456789012 is written "
    // 1.234568E+11", 13 characters, more than the 10 of its field.
    const Case cases[] = {
        {{{"4", "100"}},
         "The uniform load table, row 1, column \"Member\" holds \"4\", not a "
         "member number from 1 to 3."},
        {{{"1", "10"}, {"-1", "10"}}, "The uniform load table, row 2, column \"Member\""},
        {{{"2", "1E39"}},
         "The uniform load table, row 1, column \"W (kg/m)\" holds \"1E39\", "
         "beyond single precision."},
        {{{"2", "123456789012"}, {"1", "5"}},
         "The uniform load table, row 1, column \"W (kg/m)\" gives the floor load \" "
         "1.234568E+11\", more than the 10 characters"},
    };
    for (const Case& row : cases) {
        Document document = floorGrid();
        // The load rows replace the three of floorGrid, and the load count is set to the number of
        // rows.
        fillTable(document.uniformLoadTable, layouts::uniformLoad, document.uniformLoadCount,
                  row.loads);
        try {
            analysisDeckText(document);
            ADD_FAILURE() << "not refused: " << row.message;
        } catch (const AnalysisDeckError& error) {
            EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos)
                << error.what();
        }
        // Uniform loads do not enter a frame deck, so they cannot stop it.
        document.structureKind = StructureKind::Frame;
        EXPECT_NO_THROW(analysisDeckText(document));
    }
}

// The scratch folder starts empty, so after the first write it holds exactly the deck file.
TEST(DeckWriter, WritesTheFileOnlyForAModelItCanCarry) {
    testing::ScratchFolder folder("deck-writer");
    std::filesystem::path path = folder / "kav.dat";
    Document document = portalFrame();
    WriteAnalysisDeck(document, path);
    const std::string written = testing::readBytes(path);
    // The file holds exactly the bytes of analysisDeckText, CRLFs included.
    EXPECT_EQ(written, analysisDeckText(document));

    // A node number six characters long is refused before anything is written.
    document.memberTable.setTextMatrix(1, 3, "123456");
    EXPECT_THROW(WriteAnalysisDeck(document, path), AnalysisDeckError);
    // The refused write leaves the earlier file byte for byte as it was.
    EXPECT_EQ(testing::readBytes(path), written);
    // A count of 1 shows that no other file was left next to kav.dat by the refused write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
    // A folder that does not exist gives AnalysisDeckFileError, a different error from the one for
    // a refused model.
    EXPECT_THROW(WriteAnalysisDeck(portalFrame(), folder / "missing" / "kav.dat"),
                 AnalysisDeckFileError);
}

TEST(DeckWriter, RightJustifyPadsOnTheLeft) {
    // The width is the total length. Empty text gives that many spaces, and text that already
    // fills the width comes back unchanged.
    EXPECT_EQ(RightJustify("7", 5), "    7");
    EXPECT_EQ(RightJustify("", 3), "   ");
    EXPECT_EQ(RightJustify("12345", 5), "12345");
}

} // namespace
} // namespace kav
