/*
 * Checks the portal generator, where eight texts give one rafter line. In this order the texts are
 * L1, L2, L3, the ridge rise, Height, bay spacing, dead load and live load. Every rafter node
 * takes a point load, the supports sit at the ends of L2, and with columns two base nodes are
 * added after the rafter. Worked examples pin node text, member rows and loads. Further cases show
 * how the lengths set the member count, and refused inputs must leave a generated model's snapshot
 * unchanged.
 */
#include "generator_fixture.h"
#include "generators/portal.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using test::memberAt;
using test::nodeAt;
using test::portalFields;
using test::rowText;

// L1 1.5, L2 8, L3 1.5, ridge 1.2 m above the supports, Height 4, 6 m bays, 30 + 50.
const std::array<std::string, 8> example{"1.5", "8", "1.5", "1.2", "4", "6", "30", "50"};

// Uses GeneratePortal so columns can be asked for. Any refusal message fails the calling test.
Document generated(const std::array<std::string, 8>& texts, bool columns = false) {
    Document document;
    document.portal = portalFields(texts);
    EXPECT_EQ(GeneratePortal(document, columns).message(), "");
    return document;
}

TEST(Portal, WorkedExample) {
    Document document;
    // Set beforehand to show that the portal leaves the main truss name as it finds it.
    document.mainTrussName = "Howe Truss";
    document.portal = portalFields(example);
    ASSERT_TRUE(applyPortal(document).passed());
    EXPECT_EQ(document.nodeCount + " " + document.memberCount + " " + document.supportCount + " " +
                  document.pointLoadCount,
              "11 10 2 11");
    // Each cantilever is one member of 1.5 m and L2 is split into eight of 1 m. That gives 11
    // nodes and 10 members, all in group 1.
    const char* x[] = {"0.00", "1.50", "2.50", "3.50", "4.50", "5.50",
                       "6.50", "7.50", "8.50", "9.50", "11.00"};
    // The rafter rises 1.2 over the 4 m from the support at x 1.5 to the ridge, which is 0.3 per
    // metre. The outer ends therefore come back to y 0.
    const char* y[] = {"0.00", "0.45", "0.75", "1.05", "1.35", "1.65",
                       "1.35", "1.05", "0.75", "0.45", "0.00"};
    // 30 + 50 kg/m² over 6 m bays gives 480 kg per metre. Node 1 carries 1.5 / 2 of it, 360; node
    // 2 carries (1.5 + 1) / 2, 600; each inner node a whole metre, 480.
    const int fy[] = {-360, -600, -480, -480, -480, -480, -480, -480, -480, -600, -360};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(nodeAt(document, i + 1), std::string(x[i]) + "|" + y[i]) << "node " << i + 1;
        EXPECT_EQ(rowText(document.pointLoadTable, i + 1, 3),
                  std::to_string(i + 1) + " 0 " + std::to_string(fy[i]));
    }
    EXPECT_EQ(memberAt(document, 1), "1-2/1");
    EXPECT_EQ(memberAt(document, 10), "10-11/1");
    EXPECT_EQ(rowText(document.supportTable, 1, 4) + ", " + rowText(document.supportTable, 2, 4),
              "2 1 1 1, 10 1 1 1");
    EXPECT_EQ(document.designLoadCaption, "Design DL = 30, LL = 50 Kg/m^2");
    EXPECT_EQ(document.mainTrussName, "Howe Truss") << "the portal is no main truss";
}

TEST(Portal, WorkedExampleWithColumns) {
    Document document = generated(example, true);
    EXPECT_EQ(document.nodeCount + " " + document.memberCount, "13 12");
    // Height 4 lifts the rafter, so the ridge goes from 1.65 to 5.65.
    EXPECT_EQ(nodeAt(document, 6), "5.50|5.65");
    EXPECT_EQ(nodeAt(document, 12), "1.50|0.00");
    EXPECT_EQ(nodeAt(document, 13), "9.50|0.00");
    // Here the columns are group 2, each running from a base to its support node.
    EXPECT_EQ(memberAt(document, 11), "12-2/2");
    EXPECT_EQ(memberAt(document, 12), "13-10/2");
    EXPECT_EQ(rowText(document.supportTable, 1, 4) + ", " + rowText(document.supportTable, 2, 4),
              "12 1 1 1, 13 1 1 1");
    // The bases take no point load, so the count stays 11.
    EXPECT_EQ(document.pointLoadCount, "11");
    EXPECT_EQ(rowText(document.pointLoadTable, 2, 3), "2 0 -600");
}

TEST(Portal, MemberCountsFollowTheLengths) {
    struct Case {
        const char* what;
        std::array<std::string, 8> texts;
        std::string counts;
        std::vector<std::pair<int, std::string>> nodes;
        std::string supports;
    };
    const Case cases[] = {
        {"a cantilever of 0.8 m is dropped",
         {"0.8", "8", "0", "1", "0", "6", "30", "50"},
         "9 8",
         {{1, "0.00|0.00"}, {5, "4.00|1.00"}},
         "1 9"},
        {"L2 7 from a project file: six members of 7/6 m",
         {"0", "7", "0", "1", "0", "6", "30", "50"},
         "7 6",
         {{2, "1.17|0.33"}, {4, "3.50|1.00"}, {7, "7.00|0.00"}},
         "1 7"},
        {"ends Slope / 2 and Slope / 4 below the supports",
         {"2", "8", "1", "1", "0", "6", "30", "50"},
         "12 11",
         {{1, "0.00|0.00"},
          {3, "2.00|0.50"},
          {7, "6.00|1.50"},
          {11, "10.00|0.50"},
          {12, "11.00|0.25"}},
         "3 11"},
    };
    // A 0.8 m cantilever gives no member. L2 7 gives six members of 7/6 m, so node 2 sits at x
    // 1.17, with a rise of 1 × 1.17 / 3.5 = 0.33. With L1 2 in two members the supports move to
    // nodes 3 and 11.
    for (const Case& c : cases) {
        Document document = generated(c.texts);
        EXPECT_EQ(document.nodeCount + " " + document.memberCount, c.counts) << c.what;
        for (const auto& [node, position] : c.nodes) {
            EXPECT_EQ(nodeAt(document, node), position) << c.what << ", node " << node;
        }
        EXPECT_EQ(document.supportTable.textMatrix(1, 1) + " " +
                      document.supportTable.textMatrix(2, 1),
                  c.supports)
            << c.what;
    }
}

TEST(Portal, RefusesWhatHasNoRidge) {
    const std::pair<std::array<std::string, 8>, const char*> cases[] = {
        {{"1.5", "1.9", "1.5", "1.2", "4", "6", "30", "50"}, "L2: must be at least 2"},
        {{"1.5", "0", "1.5", "1.2", "4", "6", "30", "50"}, "L2: must be at least 2"},
        {{"-1.5", "8", "1.5", "1.2", "4", "6", "30", "50"}, "L1: must not be negative"},
        {{"1.5", "8", "-1.5", "1.2", "4", "6", "30", "50"}, "L3: must not be negative"},
        {{"1", "40000", "1", "1.2", "4", "1", "1", "1"},
         "L1 + L2 + L3: must give at most 32764 rafter members"},
        {{"1.5", "8", "1.5", "1.2", "4", "600", "30", "50"},
         "Dead Load: with Live Load and Bay Spancing gives a node load beyond 32767 kg"},
        {{"1.5", "8", "1.5", "1.2", "4", "6", "", "50"}, "Dead Load: must be a number"},
    };
    // A 40000 m rafter would need more than 32764 members. 80 kg/m² over 600 m bays gives 48000 kg
    // per metre, beyond 32767 at a node.
    for (const auto& [texts, message] : cases) {
        Document document = generated(example);
        const auto before = test::modelSnapshot(document);
        document.portal = portalFields(texts);
        EXPECT_EQ(applyPortal(document).message(), message);
        EXPECT_EQ(test::modelSnapshot(document), before) << message;
    }
}

// Spans that give no rafter member left of the ridge leave no frame: refused, where "Apply"
// used to close the window silently.
TEST(Portal, ShortLengthsAreRefused) {
    // Both spans, L1 0.9 with L2 1.9, and all three at 0, are reported against L2.
    for (const std::array<std::string, 8>& texts :
         {std::array<std::string, 8>{"0.9", "1.9", "5", "1.2", "4", "6", "30", "50"},
          std::array<std::string, 8>{"0", "0", "0", "1.2", "4", "6", "30", "50"}}) {
        Document document = generated(example);
        const auto before = test::modelSnapshot(document);
        document.portal = portalFields(texts);
        EXPECT_EQ(applyPortal(document).message(), "L2: must be at least 2") << texts[1];
        EXPECT_EQ(test::modelSnapshot(document), before);
    }
}

} // namespace
} // namespace kav
