/*
 * Checks the lattice truss generator. Twelve texts become two parallel sloping chords joined by
 * verticals and by diagonals that all lean one way. Supports go on the chord nodes at the ends of
 * L2, and point loads on every upper node. Worked examples pin the exact node text, member rows
 * and load rows. Further cases cover dropped end spans, half-to-even rounding of tributary loads,
 * single-precision sums, the 16-bit count limit, and refusals that must leave a model snapshot
 * unchanged.
 */
#include "generator_fixture.h"
#include "generators/lattice_truss.h"
#include "model/numbers.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using test::memberAt;
using test::nodeAt;
using test::rowText;
using test::trussFields;

// L1 1, L2 4, L3 1, one panel per metre, Slope 0.6, Depth 0.5, Height 3, 5 m bays, 50 + 100.
const std::array<std::string, 12> example{"1",   "4",   "1", "1", "4",  "1",
                                          "0.6", "0.5", "3", "5", "50", "100"};

// Any refusal fails the calling test with its message; the document is returned either way.
Document generated(const std::array<std::string, 12>& texts, bool columns = false) {
    Document document;
    document.lattice = trussFields(texts);
    const GeneratorCheck check = GenerateLatticeTruss(document, columns);
    EXPECT_TRUE(check.passed()) << check.message();
    return document;
}

TEST(LatticeTruss, WorkedExample) {
    Document document;
    // These rows are filled before generating, so the test can see the uniform loads emptied while
    // a release code in the member table is kept.
    document.uniformLoadTable.setTextMatrix(1, 1, "3");
    document.memberTable.setTextMatrix(4, 4, "1"); // a release code the generator keeps
    document.lattice = trussFields(example);
    ASSERT_TRUE(applyLatticeTruss(document).passed());

    // Each chord has 7 nodes at 1 m spacing. The members are 6 + 6 chord members, 7 verticals and
    // 6 diagonals, which makes 25. Each of the 7 upper nodes takes a point load.
    EXPECT_EQ(document.nodeCount + " " + document.memberCount + " " + document.supportCount + " " +
                  document.pointLoadCount,
              "14 25 2 7");
    // Slope 0.6 spread over the whole 6 m gives a rise of 0.1 per metre, from 0 at node 1 to 0.6
    // at node 7.
    const char* lower[] = {"0.00|0.00", "1.00|0.10", "2.00|0.20", "3.00|0.30",
                           "4.00|0.40", "5.00|0.50", "6.00|0.60"};
    const char* upper[] = {"0.00|0.50", "1.00|0.60", "2.00|0.70", "3.00|0.80",
                           "4.00|0.90", "5.00|1.00", "6.00|1.10"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(nodeAt(document, i + 1), lower[i]) << "node " << i + 1;
        EXPECT_EQ(nodeAt(document, i + 8), upper[i]) << "node " << i + 8;
        // Column 1 holds the node's own number.
        EXPECT_EQ(document.nodeTable.textMatrix(i + 8, 1), std::to_string(i + 8));
    }
    EXPECT_EQ(document.nodeTable.rows(), 15);
    EXPECT_EQ(memberAt(document, 1), "1-2/1");
    EXPECT_EQ(memberAt(document, 12), "13-14/2");
    EXPECT_EQ(memberAt(document, 13), "1-8/3");
    EXPECT_EQ(memberAt(document, 19), "7-14/3");
    // Every diagonal runs from lower node i + 1 to upper node i + 7: 2-8 for i 1, up to 7-13 for i
    // 6.
    EXPECT_EQ(memberAt(document, 20), "2-8/4");
    EXPECT_EQ(memberAt(document, 25), "7-13/4");
    EXPECT_EQ(document.memberTable.textMatrix(25, 1), "25");
    EXPECT_EQ(document.memberTable.textMatrix(4, 4), "1") << "release codes are kept";
    // The supports are the lower nodes at x = L1 and x = L1 + L2, here 1 and 5.
    EXPECT_EQ(rowText(document.supportTable, 1, 4), "2 1 1 1");
    EXPECT_EQ(rowText(document.supportTable, 2, 4), "6 1 1 1");
    // A 5 m bay times 150 kg/m² gives 750 kg per metre. The end nodes 8 and 14 take half of a 1 m
    // panel.
    EXPECT_EQ(rowText(document.pointLoadTable, 1, 3), "8 0 -375");
    EXPECT_EQ(rowText(document.pointLoadTable, 4, 3), "11 0 -750");
    EXPECT_EQ(rowText(document.pointLoadTable, 7, 3), "14 0 -375");
    EXPECT_EQ(document.uniformLoadTable.textMatrix(1, 1), "");
    EXPECT_EQ(document.uniformLoadCount, "");
    EXPECT_EQ(document.designLoadCaption, "Design DL = 50, LL = 100 Kg/m^2");
    EXPECT_TRUE(document.designLoadCaptionVisible);
    EXPECT_EQ(document.mainTrussName, "Lattice Truss");
    EXPECT_FLOAT_EQ(document.mainTrussBay, 5.0f);
}

TEST(LatticeTruss, WorkedExampleWithColumns) {
    Document document = generated(example, true);
    EXPECT_EQ(document.nodeCount + " " + document.memberCount, "16 27");
    // Height 3 lifts every truss node, so node 1 sits at 3.00 and node 14 at 1.10 + 3.
    EXPECT_EQ(nodeAt(document, 1), "0.00|3.00");
    EXPECT_EQ(nodeAt(document, 14), "6.00|4.10");
    EXPECT_EQ(nodeAt(document, 15), "1.00|0.00");
    EXPECT_EQ(nodeAt(document, 16), "5.00|0.00");
    // The columns run from each new base to its support node, in group 5. The supports move to the
    // bases, while the loads stay on the upper chord.
    EXPECT_EQ(memberAt(document, 26), "15-2/5");
    EXPECT_EQ(memberAt(document, 27), "16-6/5");
    EXPECT_EQ(rowText(document.supportTable, 1, 4), "15 1 1 1");
    EXPECT_EQ(rowText(document.supportTable, 2, 4), "16 1 1 1");
    EXPECT_EQ(rowText(document.pointLoadTable, 2, 3), "9 0 -750");
}

struct ShapeCase {
    const char* what;
    std::array<std::string, 12> texts;
    std::string counts; ///< "No. Node No. Member"
    int node;
    std::string position;
};

TEST(LatticeTruss, ShapesOfTheEdgeCases) {
    const ShapeCase cases[] = {
        {"No.Web1 0 drops L1; the rise is over L2 + L3",
         {"2", "4", "1", "0", "4", "1", "0.5", "0.5", "0", "5", "50", "100"},
         "12 21",
         5,
         "4.00|0.40"},
        {"No.Web3 0 ends the chord at L1 + L2, below Slope",
         {"1", "4", "2", "1", "4", "0", "0.7", "0.5", "0", "5", "50", "100"},
         "12 21",
         6,
         "5.00|0.50"},
        {"one panel in the middle: the supports are two neighbouring nodes",
         {"1", "4", "1", "1", "1", "1", "0.6", "0.5", "0", "5", "50", "100"},
         "8 13",
         3,
         "5.00|0.50"},
    };
    // With No.Web1 0, L1 drops out of the rise: 0.5 × 4 / 5 gives 0.40 at node 5. With No.Web3 0
    // the chord stops at x 5, but L3 2 still counts: 0.7 × 5 / 7 gives 0.50. With one middle panel
    // there are 3 + 3 + 4 + 3 = 13 members, and node 3 at x 5 gives 0.6 × 5 / 6 = 0.50.
    for (const ShapeCase& c : cases) {
        Document document = generated(c.texts);
        EXPECT_EQ(document.nodeCount + " " + document.memberCount, c.counts) << c.what;
        EXPECT_EQ(nodeAt(document, c.node), c.position) << c.what;
    }
}

TEST(LatticeTruss, TributaryLoadsRoundHalvesToEven) {
    struct LoadCase {
        std::array<std::string, 12> texts;
        std::vector<std::string> rows;
    };
    const LoadCase cases[] = {
        // One panel per length: w L1 / 2, w (L1 + L2) / 2, w (L2 + L3) / 2, w L3 / 2.
        {{"1", "4", "1", "1", "1", "1", "0.6", "0.5", "0", "5", "50", "100"},
         {"5 0 -375", "6 0 -1875", "7 0 -1875", "8 0 -375"}},
        // Dead Load "0": the live load alone.
        {{"1", "4", "1", "1", "4", "1", "0.6", "0.5", "0", "5", "0", "100"},
         {"8 0 -250", "9 0 -500"}},
        // 234.5 kg and 235.5 kg on the first of three upper nodes 1 m apart.
        {{"0", "2", "0", "0", "2", "0", "0", "0.5", "0", "1", "0", "469"}, {"4 0 -234"}},
        {{"0", "2", "0", "0", "2", "0", "0", "0.5", "0", "1", "0", "471"}, {"4 0 -236"}},
    };
    for (const LoadCase& c : cases) {
        Document document = generated(c.texts);
        for (std::size_t row = 0; row < c.rows.size(); ++row) {
            // Rows are compared in order, starting at the first upper node. With Dead Load 0, 100
            // × 5 gives 500 kg per metre, so 250 at an end node.
            EXPECT_EQ(rowText(document.pointLoadTable, static_cast<int>(row) + 1, 3), c.rows[row]);
        }
    }
}

TEST(LatticeTruss, SumsAndRatiosOfSinglesAreRoundedOnceWhenStored) {
    // L = L2 + L1 + L3 = 1 + (1 + 2^-23) + (1 + 2^-23) = 3 + 2^-22 as one sum; added step by
    // step in single it would be 3 (1 + L2 rounds to 2, and 2 + L3 to 3). The lower chord at
    // x = 2 then rises 2E6 / L = 666666.625 in single, written to 7 digits as 666666.6, not
    // 666666.6875 (666666.7). A depth of 1 keeps the chords apart in 7 digits at 1E6.
    Document document = generated({"1", "1.00000011920928955078125", "1.00000011920928955078125",
                                   "1", "1", "1", "1000000", "1", "0", "1", "0", "1"});
    // Column 3 holds y; node 3 is the lower chord node just past x 2.
    EXPECT_EQ(document.nodeTable.textMatrix(3, 3), "666666.60");

    // Slope * x / L = 2E38 * 2 / 4 in double; a single product would overflow. The depth is
    // as large, or the upper chord would fall on the lower one.
    document = generated({"2", "2", "0", "1", "1", "0", "2E38", "1E38", "0", "1", "0", "1"});
    // The expected text comes from formatSingleMask on 1e38f, so it matches how a single of that
    // size is written.
    EXPECT_EQ(document.nodeTable.textMatrix(2, 3), formatSingleMask(1e38f, "0.00"));
}

TEST(LatticeTruss, LargestTrussFitsSixteenBits) {
    // No.Web2 8191 gives 8192 nodes on each chord, plus two column bases, for 16386 nodes. The
    // members are 8191 + 8191 chord, 8192 verticals, 8191 diagonals and 2 columns, which makes
    // 32767, the largest signed 16-bit value. Bay 0.01 keeps the node loads small.
    Document document =
        generated({"0", "8191", "0", "0", "8191", "0", "1", "1", "3", "0.01", "1", "1"}, true);
    EXPECT_EQ(document.nodeCount + " " + document.memberCount, "16386 32767");
    // With No.Web3 0 the right support is the last lower node, 8192, and its column is the last
    // member.
    EXPECT_EQ(memberAt(document, 32767), "16386-8192/5");
}

struct RefusalCase {
    std::array<std::string, 12> texts;
    std::string message;
};

TEST(LatticeTruss, RefusedInputLeavesTheModelAsItWas) {
    // Bay 1000 at 150 kg/m² puts 150000 kg on an interior node of a 1 m panel, beyond 32767. 1E39
    // lies past the single-precision range. Three counts of 3000 make 9000, above 8191.
    const RefusalCase cases[] = {
        {{"1", "4", "1", "1", "4", "1", "0.6", "0.5", "0", "5", "", "100"},
         "Dead Load: must be a number"},
        {{"0", "0", "0", "1", "1", "1", "0.6", "0.5", "0", "5", "50", "100"},
         "L1 + L2 + L3: must be above 0"},
        {{"1", "4", "1", "-1", "4", "1", "0.6", "0.5", "0", "5", "50", "100"},
         "No.Web1: must not be negative"},
        {{"1", "4", "1", "1", "40000", "1", "0.6", "0.5", "0", "5", "50", "100"},
         "No.Web2: must be at most 8191"},
        {{"1", "4", "1", "3000", "3000", "3000", "0.6", "0.5", "0", "5", "50", "100"},
         "No.Web1 + No.Web2 + No.Web3: must be at most 8191 in all"},
        {{"1", "-4", "1", "1", "4", "1", "0.6", "0.5", "0", "5", "50", "100"},
         "L2: must not be negative"},
        {{"1", "4", "1", "1", "4", "1", "1E39", "0.5", "0", "5", "50", "100"},
         "Slope: must be a number within single precision"},
        {{"1", "4", "1", "1", "4", "1", "0.6", "0.5", "0", "1000", "50", "100"},
         "Dead Load: with Live Load and Bay Spancing gives a node load beyond 32767 kg"},
        // No middle panel would put both supports on node N1 + 1.
        {{"1", "4", "1", "1", "0", "1", "0.6", "0.5", "0", "5", "50", "100"},
         "No.Web2: must be above 0"},
        // A count is typed whole: 2.5 is not cut to 2, nor 3.5 rounded to 4.
        {{"1", "4", "1", "1", "2.5", "1", "0.6", "0.5", "0", "5", "50", "100"},
         "No.Web2: \"2.5\" is not a whole number"},
        {{"1", "4", "1", "1", "3.5", "1", "0.6", "0.5", "0", "5", "50", "100"},
         "No.Web2: \"3.5\" is not a whole number"},
    };
    for (const RefusalCase& c : cases) {
        Document document = generated(example);
        const auto before = test::modelSnapshot(document);
        document.lattice = trussFields(c.texts);
        const GeneratorCheck check = applyLatticeTruss(document);
        EXPECT_FALSE(check.passed());
        EXPECT_EQ(check.message(), c.message);
        EXPECT_EQ(test::modelSnapshot(document), before) << c.message;
        EXPECT_EQ(document.mainTrussName, "Lattice Truss") << "set whatever the check";
    }
}

// No panels in L1 and L2 leave no truss: refused, where the window used to close silently.
TEST(LatticeTruss, NoPanelsInL1AndL2AreRefused) {
    Document document = generated(example);
    const auto before = test::modelSnapshot(document);
    document.lattice =
        trussFields({"1", "4", "1", "0", "0", "3", "0.6", "0.5", "0", "7", "50", "100"});
    EXPECT_EQ(applyLatticeTruss(document).message(), "No.Web2: must be above 0");
    EXPECT_EQ(test::modelSnapshot(document), before);
    // The typed bay of 7 is stored even though the apply is refused.
    EXPECT_FLOAT_EQ(document.mainTrussBay, 7.0f);
}

} // namespace
} // namespace kav
