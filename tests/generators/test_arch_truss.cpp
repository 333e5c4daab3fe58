/*
 * Tests the arch truss generator. arcRadius gives the circle through the two supports and the
 * crown. applyArchTruss and GenerateArchTruss lay the lower and upper chords on that circle, add
 * webs, optional columns, supports and nodal point loads, and write them into the Document.
 * Positions are compared as the two-decimal texts of the node table.
 */
#include "generator_fixture.h"
#include "generators/arch_truss.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kav {
namespace {

using test::memberAt;
using test::nodeAt;
using test::rowText;
using test::trussFields;

// L1 1, L2 10, L3 1, one panel per metre, crown 2 m above the supports, Depth 0.5, Height 3.
const std::array<std::string, 12> example{"1", "10",  "1", "1", "10", "1",
                                          "2", "0.5", "3", "5", "50", "100"};

// The EXPECT inside reports a refusal at the case that caused it and still returns the document.
Document generated(const std::array<std::string, 12>& texts, bool columns = false) {
    Document document;
    document.arch = trussFields(texts);
    EXPECT_EQ(GenerateArchTruss(document, columns).message(), "");
    return document;
}

TEST(ArchTruss, RadiusOfTheCircleThroughSupportsAndCrown) {
    // (c^2 + f^2) / (2 f) up to the rounding of the degree constant.
    EXPECT_NEAR(arcRadius(10.0f, 2.0f), 7.25f, 1e-5f);
    EXPECT_NEAR(arcRadius(10.0f, 5.0f), 5.0f, 1e-5f) << "a half circle";
    EXPECT_GT(arcRadius(10.0f, 0.0f), 1e7f) << "no rise: a flat chord";
}

TEST(ArchTruss, WorkedExample) {
    Document document;
    document.arch = trussFields(example);
    ASSERT_TRUE(applyArchTruss(document).passed());
    // There are 13 lower nodes at x = 0 to 12, supports at nodes 2 and 12 where the cantilevers
    // end, and 13 upper nodes 0.5 above them. The arch is placed so its ends sit at 0: with radius
    // 7.25, the ends 6 m from the crown lie 3.18 below it and the supports lie 2 below it.
    EXPECT_EQ(document.nodeCount + " " + document.memberCount, "26 49");
    const char* lower[] = {"0.00|0.00",  "1.00|1.18",  "2.00|1.98", "3.00|2.53", "4.00|2.90",
                           "5.00|3.11",  "6.00|3.18",  "7.00|3.11", "8.00|2.90", "9.00|2.53",
                           "10.00|1.98", "11.00|1.18", "12.00|0.00"};
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(nodeAt(document, i + 1), lower[i]) << "node " << i + 1;
    }
    EXPECT_EQ(nodeAt(document, 14), "0.00|0.50");
    EXPECT_EQ(nodeAt(document, 20), "6.00|3.68");
    EXPECT_EQ(memberAt(document, 38), "2-14/4");
    EXPECT_EQ(memberAt(document, 43), "7-19/4");
    EXPECT_EQ(memberAt(document, 44), "7-21/4");
    EXPECT_EQ(memberAt(document, 49), "12-26/4");
    EXPECT_EQ(rowText(document.supportTable, 1, 4) + ", " + rowText(document.supportTable, 2, 4),
              "2 1 1 1, 12 1 1 1");
    // The loads fit 750 = 5 m bay · 1 m panel · (50 + 100), with the end upper nodes 14 and 26
    // taking half.
    EXPECT_EQ(rowText(document.pointLoadTable, 1, 3), "14 0 -375");
    EXPECT_EQ(rowText(document.pointLoadTable, 7, 3), "20 0 -750");
    EXPECT_EQ(rowText(document.pointLoadTable, 13, 3), "26 0 -375");
    EXPECT_EQ(document.mainTrussName, "Arch Truss");
}

TEST(ArchTruss, Shapes) {
    struct Case {
        const char* what;
        std::array<std::string, 12> texts;
        bool columns;
        std::vector<std::pair<int, std::string>> nodes;
    };
    const Case cases[] = {
        {"with columns the ends stand at Height",
         example,
         true,
         {{1, "0.00|3.00"}, {7, "6.00|6.18"}, {27, "1.00|0.00"}, {28, "11.00|0.00"}}},
        {"no cantilevers",
         {"0", "10", "0", "0", "10", "0", "2", "0.5", "0", "5", "50", "100"},
         false,
         {{1, "0.00|0.00"}, {2, "1.00|0.80"}, {6, "5.00|2.00"}, {11, "10.00|0.00"}}},
        // The left end lies lower and is at 0; the right end above it.
        {"L1 2, L3 1",
         {"2", "10", "1", "2", "10", "1", "2", "0.5", "0", "5", "50", "100"},
         false,
         {{1, "0.00|0.00"}, {3, "2.00|3.36"}, {14, "13.00|2.18"}}},
        {"No.Web1 0 drops L1",
         {"2", "10", "0", "0", "10", "0", "2", "0.5", "0", "5", "50", "100"},
         false,
         {{1, "0.00|0.00"}, {6, "5.00|2.00"}}},
        {"f = c: a half circle",
         {"0", "10", "0", "0", "10", "0", "5", "0.5", "0", "5", "50", "100"},
         false,
         {{1, "0.00|0.00"}, {2, "1.00|3.00"}, {6, "5.00|5.00"}, {11, "10.00|0.00"}}},
        {"Slope 0: flat",
         {"0", "10", "0", "0", "10", "0", "0", "0.5", "0", "5", "50", "100"},
         false,
         {{1, "0.00|0.00"}, {6, "5.00|0.00"}, {17, "5.00|0.50"}}},
    };
    // With columns every node rises by Height 3, and the column bases become nodes 27 and 28 under
    // the supports. In the half circle, node 2 sits 4 m from the centre and so stands at sqrt(25 -
    // 16) = 3.
    for (const Case& c : cases) {
        Document document = generated(c.texts, c.columns);
        for (const auto& [node, position] : c.nodes) {
            EXPECT_EQ(nodeAt(document, node), position) << c.what << ", node " << node;
        }
    }
}

TEST(ArchTruss, AnOddNoWeb2KeepsTheChordAndMovesTheV) {
    Document document =
        generated({"0", "10", "0", "0", "5", "0", "2", "0.5", "0", "5", "50", "100"});
    // Five panels of 2 m give 6 lower and 6 upper nodes, and the last lower node still ends the
    // chord at 10.
    EXPECT_EQ(document.nodeCount + " " + document.memberCount, "12 21");
    EXPECT_EQ(nodeAt(document, 6), "10.00|0.00");
    // K = 2.5 rounded to even: the V starts at lower node 3.
    EXPECT_EQ(memberAt(document, 18), "3-8/4");
    EXPECT_EQ(memberAt(document, 19), "3-10/4");
}

TEST(ArchTruss, RefusesWhatHasNoArch) {
    const std::pair<std::array<std::string, 12>, const char*> cases[] = {
        {{"4", "10", "1", "1", "10", "1", "2", "0.5", "0", "5", "50", "100"},
         "L1: reaches beyond the arch's circle"},
        {{"1", "10", "3", "1", "10", "1", "2", "0.5", "0", "5", "50", "100"},
         "L3: reaches beyond the arch's circle"},
        {{"1", "0", "1", "1", "10", "1", "2", "0.5", "0", "5", "50", "100"}, "L2: must be above 0"},
        {{"1", "10", "1", "1", "0", "1", "2", "0.5", "0", "5", "50", "100"},
         "No.Web2: must be above 0"},
        {{"1", "10", "1", "1", "10", "1", "-2", "0.5", "0", "5", "50", "100"},
         "Slope: must not be negative"},
    };
    // Each refusal is tried on a document already holding the example, so an unchanged snapshot
    // proves the earlier model survives. With radius 7.25 and half chord 5 the circle reaches 2.25
    // beyond each support, so L1 = 4 and L3 = 3 are refused while 1 is not.
    for (const auto& [texts, message] : cases) {
        Document document = generated(example);
        const auto before = test::modelSnapshot(document);
        document.arch = trussFields(texts);
        EXPECT_EQ(applyArchTruss(document).message(), message);
        EXPECT_EQ(test::modelSnapshot(document), before) << message;
    }
}

} // namespace
} // namespace kav
