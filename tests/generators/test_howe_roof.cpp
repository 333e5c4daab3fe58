/*
 * Checks the Howe roof generator against hand-worked trusses. Each case fills the twelve window
 * texts through trussFields, generates into a fresh Document, and reads back node positions,
 * member rows as "from-to/group", and support and point-load rows. Supports fall on the chord
 * nodes at the ends of L2; with columns they move to two base nodes added after the truss. Refusal
 * cases start from a generated example and compare model snapshots, so a refused apply must leave
 * every table as it was. roundFieldUpToEven is checked alone, on the text it rewrites in place.
 */
#include "generator_fixture.h"
#include "generators/howe_roof.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using test::memberAt;
using test::nodeAt;
using test::rowText;
using test::trussFields;

// L1 1, L2 8, L3 1, one panel per metre, ridge 1 m above the supports, Depth 0.5, Height 3.
const std::array<std::string, 12> example{"1", "8",   "1", "1", "8",  "1",
                                          "1", "0.5", "3", "5", "50", "100"};

// Uses GenerateHoweRoof so the column flag can be passed. Any refusal message fails the calling
// test here, but the document is still returned.
Document generated(const std::array<std::string, 12>& texts, bool columns = false) {
    Document document;
    document.howeRoof = trussFields(texts);
    EXPECT_EQ(GenerateHoweRoof(document, columns).message(), "");
    return document;
}

TEST(HoweRoof, WorkedExample) {
    Document document;
    document.howeRoof = trussFields(example);
    ASSERT_TRUE(applyHoweRoof(document).passed());
    // There are 11 lower and 11 upper nodes. The members are 10 lower chord, 10 upper chord, 11
    // verticals and 10 diagonals, which makes 41. Each upper node carries one point load.
    EXPECT_EQ(document.nodeCount + " " + document.memberCount + " " + document.pointLoadCount,
              "22 41 11");
    // The lower chord rises Slope 1 over the 4 m from the support at x 1 to the ridge at x 5,
    // which is 0.25 per metre. It keeps that rate over the cantilevers, so node 1 sits at y 0.
    const char* lower[] = {"0.00|0.00", "1.00|0.25", "2.00|0.50", "3.00|0.75",
                           "4.00|1.00", "5.00|1.25", "6.00|1.00", "7.00|0.75",
                           "8.00|0.50", "9.00|0.25", "10.00|0.00"};
    const char* upper[] = {"0.00|0.50", "1.00|0.75", "2.00|1.00", "3.00|1.25",
                           "4.00|1.50", "5.00|1.75", "6.00|1.50", "7.00|1.25",
                           "8.00|1.00", "9.00|0.75", "10.00|0.50"};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(nodeAt(document, i + 1), lower[i]) << "node " << i + 1;
        EXPECT_EQ(nodeAt(document, i + 12), upper[i]) << "node " << i + 12;
    }
    EXPECT_EQ(memberAt(document, 10), "10-11/1");
    EXPECT_EQ(memberAt(document, 20), "21-22/2");
    EXPECT_EQ(memberAt(document, 21), "1-12/3");
    EXPECT_EQ(memberAt(document, 31), "11-22/3");
    // Left of the ridge, diagonal i runs from lower node i + 1 to upper node i + 11. Right of it,
    // diagonal i runs from lower node i to upper node i + 12. Both halves therefore meet at lower
    // node 6, under the ridge.
    const char* diagonals[] = {"2-12/4", "3-13/4", "4-14/4", "5-15/4", "6-16/4",
                               "6-18/4", "7-19/4", "8-20/4", "9-21/4", "10-22/4"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(memberAt(document, 32 + i), diagonals[i]);
    }
    EXPECT_EQ(rowText(document.supportTable, 1, 4), "2 1 1 1");
    EXPECT_EQ(rowText(document.supportTable, 2, 4), "10 1 1 1");
    // A 5 m bay times 50 + 100 gives 750 kg per metre. The end upper nodes carry half of a 1 m
    // panel, 375, and the others a whole one, 750, all downward.
    EXPECT_EQ(rowText(document.pointLoadTable, 1, 3), "12 0 -375");
    EXPECT_EQ(rowText(document.pointLoadTable, 6, 3), "17 0 -750");
    EXPECT_EQ(rowText(document.pointLoadTable, 11, 3), "22 0 -375");
    EXPECT_EQ(document.mainTrussName, "Howe Truss");
    EXPECT_EQ(document.designLoadCaption, "Design DL = 50, LL = 100 Kg/m^2");
}

TEST(HoweRoof, WorkedExampleWithColumns) {
    Document document = generated(example, true);
    EXPECT_EQ(document.nodeCount + " " + document.memberCount, "24 43");
    // Height 3 lifts the whole truss, so the ridge node goes from 1.25 to 4.25.
    EXPECT_EQ(nodeAt(document, 6), "5.00|4.25");
    EXPECT_EQ(nodeAt(document, 23), "1.00|0.00");
    EXPECT_EQ(nodeAt(document, 24), "9.00|0.00");
    // The two columns join each base to a truss support node and take group 5. The supports move
    // onto the bases.
    EXPECT_EQ(memberAt(document, 42), "23-2/5");
    EXPECT_EQ(memberAt(document, 43), "24-10/5");
    EXPECT_EQ(rowText(document.supportTable, 1, 4) + ", " + rowText(document.supportTable, 2, 4),
              "23 1 1 1, 24 1 1 1");
}

TEST(HoweRoof, CantileversHangBelowTheSupports) {
    struct Case {
        std::array<std::string, 12> texts;
        std::vector<std::pair<int, std::string>> nodes;
        std::string supports;
    };
    const Case cases[] = {
        // y1 = 0.5, y3 = 0.25: the right end lies 0.25 above the left end.
        {{"2", "8", "1", "2", "8", "1", "1", "0.5", "0", "5", "50", "100"},
         {{1, "0.00|0.00"},
          {3, "2.00|0.50"},
          {7, "6.00|1.50"},
          {11, "10.00|0.50"},
          {12, "11.00|0.25"}},
         "3 11"},
        // No right cantilever: the chord ends at the right support.
        {{"1", "8", "0", "1", "8", "0", "1", "0.5", "0", "5", "50", "100"},
         {{10, "9.00|0.25"}},
         "2 10"},
        // No.Web1 0 drops L1 = 2 and y1: a plain gable on supports at its ends.
        {{"2", "8", "0", "0", "8", "0", "1", "0.5", "0", "5", "50", "100"},
         {{1, "0.00|0.00"}, {5, "4.00|1.00"}, {9, "8.00|0.00"}},
         "1 9"},
    };
    for (const Case& c : cases) {
        Document document = generated(c.texts);
        for (const auto& [node, position] : c.nodes) {
            EXPECT_EQ(nodeAt(document, node), position) << "node " << node;
        }
        // Column 1 of a support row holds its node number.
        EXPECT_EQ(document.supportTable.textMatrix(1, 1) + " " +
                      document.supportTable.textMatrix(2, 1),
                  c.supports);
    }
}

TEST(HoweRoof, LeavingNoWeb2MakesItEven) {
    const std::pair<const char*, const char*> cases[] = {
        {"7", "8"},   {"5", "6"},   {"4", "4"},   {"-3", "-3"},      {"", "0"},
        {"7.4", "8"}, {"6.6", "8"}, {"6.4", "6"}, {"99999", "99999"}};
    // Going by the cases, the text is rounded to the nearest whole, and an odd positive result
    // goes up to the next even: 7.4 becomes 7 and then 8, while 6.4 becomes 6. Negative texts and
    // 99999 are left as typed, and an empty text becomes 0.
    for (const auto& [typed, left] : cases) {
        std::string text = typed;
        roundFieldUpToEven(text);
        EXPECT_EQ(text, left) << typed;
    }
}

TEST(HoweRoof, RefusesWhatHasNoRidge) {
    const std::pair<std::array<std::string, 12>, const char*> cases[] = {
        {{"1", "8", "1", "1", "7", "1", "1", "0.5", "0", "5", "50", "100"},
         "No.Web2: must be an even number above 0"},
        {{"1", "8", "1", "1", "0", "1", "1", "0.5", "0", "5", "50", "100"},
         "No.Web2: must be an even number above 0"},
        {{"1", "8", "1", "3.5m", "8", "1", "1", "0.5", "0", "5", "50", "100"},
         "No.Web1: \"3.5m\" is not a number"},
        {{"1", "0", "1", "1", "8", "1", "1", "0.5", "0", "5", "50", "100"}, "L2: must be above 0"},
    };
    for (const auto& [texts, message] : cases) {
        // Each case first builds the example, so the test shows a refusal leaving an existing
        // model untouched, not only an empty one.
        Document document = generated(example);
        const auto before = test::modelSnapshot(document);
        document.howeRoof = trussFields(texts);
        EXPECT_EQ(applyHoweRoof(document).message(), message);
        EXPECT_EQ(test::modelSnapshot(document), before) << message;
    }
}

} // namespace
} // namespace kav
