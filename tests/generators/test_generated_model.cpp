/*
 * Tests the shared pieces the generators build on. DivideSegment spaces nodes equally in single
 * precision. GeneratedModel holds coordinates indexed from 1, with members, supports and tributary
 * point loads, and writeGeneratedModel puts it into the document's tables. Nodes are checked for
 * distinctness at two decimals. Small helpers cover line load, the design-load caption and the
 * main-truss bay.
 */
#include "generator_fixture.h"
#include "generators/generated_model.h"
#include "model/numbers.h"
#include "model/table_layouts.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace kav {
namespace {

TEST(DivideSegment, EqualStepsRoundedToSingle) {
    std::vector<float> x(6, -1.0f);
    std::vector<float> y(6, -1.0f);
    // From (1, 0.5) to (2, 0) in 3 steps, filling indices 2 to 5. Each point is start + k·dx with
    // dx = 1/3 rounded to single, so x[5] is only close to 2. y[4] is 0.5 − 2·(0.5/3) = 0.5/3.
    DivideSegment(1.0f, 0.5f, 2.0f, 0.0f, 3, 2, x, y);
    EXPECT_EQ(x[1], -1.0f) << "before start: untouched";
    EXPECT_EQ(x[2], 1.0f);
    EXPECT_EQ(y[2], 0.5f);
    const float dx = toSingle(1.0 / 3);
    EXPECT_EQ(x[3], toSingle(1.0 + dx));
    EXPECT_EQ(x[5], toSingle(1.0 + 3.0 * dx));
    EXPECT_NEAR(x[5], 2.0f, 1e-6f);
    EXPECT_NEAR(y[4], 0.5f / 3, 1e-7f);
    // Zero steps throw. So does starting at 1 with 5 steps, which needs index 6 in vectors of size
    // 6.
    EXPECT_THROW(DivideSegment(0, 0, 1, 1, 0, 1, x, y), std::invalid_argument);
    EXPECT_THROW(DivideSegment(0, 0, 1, 1, 5, 1, x, y), std::invalid_argument);
}

TEST(GeneratedModel, WritingReplacesTheTablesAndKeepsTheReleases) {
    Document document;
    document.memberCount = "3";
    applyCountLayout(document.memberTable, layouts::member, document.memberCount);
    document.memberTable.setTextMatrix(1, 4, "1");
    document.memberTable.setTextMatrix(3, 2, "99");
    document.uniformLoadCount = "1";
    applyCountLayout(document.uniformLoadTable, layouts::uniformLoad, "1");
    document.uniformLoadTable.setTextMatrix(1, 1, "1");
    document.uniformLoadTable.setTextMatrix(1, 2, "200");

    // Vectors are indexed from 1, with slot 0 left unused.
    GeneratedModel model(3);
    model.x = {0.0f, 0.0f, 2.5f, 5.0f};
    model.y = {0.0f, 0.0f, 1.125f, 0.0f};
    model.addMember(1, 2, 1);
    model.addMember(2, 3, 1);
    setSupports(model, 1, 3, Bearings::Fixed);
    // Each node takes half of each adjacent span: 1.25·100 = 125 at the ends and 250 in the
    // middle, downward as −fy.
    ASSERT_TRUE(addTributaryLoads(model, 1, 3, 100.0f).passed());
    writeGeneratedModel(document, model);

    EXPECT_EQ(document.nodeCount + " " + document.memberCount + " " + document.supportCount + " " +
                  document.pointLoadCount,
              "3 2 2 3");
    EXPECT_EQ(test::nodeAt(document, 2), "2.50|1.13");
    // Header plus two member rows. The old row 3, with its 99, is dropped, while the release in
    // column 4 of row 1 survives.
    EXPECT_EQ(document.memberTable.rows(), 3);
    EXPECT_EQ(document.memberTable.textMatrix(1, 4), "1") << "release kept";
    EXPECT_EQ(test::memberAt(document, 2), "2-3/1");
    EXPECT_EQ(test::rowText(document.pointLoadTable, 2, 3), "2 0 -250");
    EXPECT_EQ(document.uniformLoadTable.rows(), 2) << "cleared, size kept";
    EXPECT_EQ(document.uniformLoadTable.textMatrix(1, 2), "");
    EXPECT_EQ(document.uniformLoadCount, "");
    EXPECT_TRUE(document.modified());
}

TEST(GeneratedModel, TributaryLoadLimits) {
    GeneratedModel model(2);
    model.x = {0.0f, 0.0f, 2.0f};
    // 32767 kg is the largest load; 32767.5 rounds to 32768, beyond it.
    EXPECT_TRUE(addTributaryLoads(model, 1, 2, 32767.0f).passed());
    EXPECT_EQ(model.pointLoads[0].fy, -32767);
    model.pointLoads.clear();
    EXPECT_FALSE(addTributaryLoads(model, 1, 2, 32767.5f).passed());
    EXPECT_TRUE(model.pointLoads.empty());
    // A negative load gives an upward +200. It is pushed after the first load, so index 1 is node
    // 2.
    EXPECT_TRUE(addTributaryLoads(model, 1, 2, -200.0f).passed()) << "uplift";
    EXPECT_EQ(model.pointLoads[1].fy, 200);
}

// Two nodes are one point when their coordinates, written with two decimals, are the same:
// side by side the lengths are named, one above the other the heights.
TEST(GeneratedModel, NodesWrittenAtOnePointAreRefused) {
    struct Case {
        float x2, y2;
        std::string message;
    };
    // Node 3 is compared with node 1 at (1, 2). 1.006 prints as 1.01 and stays distinct, while
    // 1.004 prints as 1.00 and clashes. The caption named follows the coordinate that differed
    // before rounding.
    const Case cases[] = {
        {1.006f, 2.0f, ""},
        {1.004f, 2.0f,
         "L1 + L2: put nodes 1 and 3 at one point, as node coordinates have two "
         "decimals"},
        {1.0f, 1.996f,
         "Depth: put nodes 1 and 3 at one point, as node coordinates have two "
         "decimals"},
    };
    for (const Case& c : cases) {
        GeneratedModel model(3);
        model.x = {0.0f, 1.0f, 5.0f, c.x2};
        model.y = {0.0f, 2.0f, 2.0f, c.y2};
        EXPECT_EQ(checkDistinctNodes(model, "L1 + L2", "Depth").message(), c.message);
    }
}

TEST(GeneratedModel, LineLoadAndCaption) {
    // (dead + live) × spacing, (50 + 100) × 5 = 750, computed in double and rounded to single.
    EXPECT_EQ(lineLoad(50, 100, 5), 750.0f);
    EXPECT_EQ(lineLoad(0.1, 0.2, 3), toSingle((0.1 + 0.2) * 3));
    Document document;
    showDesignLoadCaption(document, "50", "1E2");
    EXPECT_EQ(document.designLoadCaption, "Design DL = 50, LL = 1E2 Kg/m^2");
    // Reads the leading number of "5.5m" as the bay.
    setMainTruss(document, "Howe Truss", "5.5m");
    EXPECT_EQ(document.mainTrussBay, 5.5f);
}

} // namespace
} // namespace kav
