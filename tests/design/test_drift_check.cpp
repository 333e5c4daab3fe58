// The drift of the column tops against height / limit, per combination.

#include "design/drift_check.h"
#include "design_test_model.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

/// A frame of two columns, 5 m and 4 m, under a beam: nodes 1, 2 at the bases, 3, 4 at the tops.
Document frame() {
    Document document;
    document.structureKind = StructureKind::Frame;
    testing::setGeometry(document,
                         {{"1", "0", "0"}, {"2", "6", "1"}, {"3", "0", "5"}, {"4", "6", "5"}},
                         {{"1", "1", "3"}, {"2", "2", "4"}, {"3", "3", "4"}});
    document.supportCount = "2";
    applyCountLayout(document.supportTable, layouts::support, document.supportCount);
    for (int row : {1, 2}) {
        document.supportTable.setTextMatrix(row, 1, std::to_string(row));
        for (int col : {2, 3, 4}) {
            document.supportTable.setTextMatrix(row, col, "1");
        }
    }
    return document;
}

AnalysisResults moved(double top3, double top4) {
    AnalysisResults results;
    results.displacements[3].x = top3;
    results.displacements[4].x = top4;
    return results;
}

TEST(DriftCheck, TheColumnTopNearestItsLimitPerCombination) {
    Document document = frame();
    const DesignMembers designMembers = designMembersOf(document);
    const std::vector<LoadCombination> combinations{{"W left", {}, 1.0}, {"W right", {}, 1.0}};
    // Limits 25 mm (5 m / 200) and 20 mm (4 m / 200): 22 mm at node 3 passes, 21 mm at node 4
    // does not, and governs.
    const std::vector<DriftCheck> checks = driftChecks(
        document, designMembers, combinations, {moved(0.010, 0.012), moved(0.022, -0.021)}, {});
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].node, 4);
    EXPECT_TRUE(checks[0].passes());
    EXPECT_EQ(checks[1].node, 4);
    EXPECT_DOUBLE_EQ(checks[1].height, 4.0);
    EXPECT_FALSE(checks[1].passes());
    EXPECT_EQ(describeDrift(checks[1]),
              "Drift 21.0 mm at node 4 under \"W right\": limit 20.0 mm (height 4.00 m / 200), "
              "exceeds its limit");

    document.checks.driftLimit = 100.0f;
    const std::vector<DriftCheck> relaxed =
        driftChecks(document, designMembers, {}, {}, moved(0.022, -0.021));
    ASSERT_EQ(relaxed.size(), 1u);
    EXPECT_EQ(relaxed[0].node, 4); // 21 of 40 mm against 22 of 50 mm
    EXPECT_TRUE(relaxed[0].passes());
    // A floor has no drift to check.
    document.structureKind = StructureKind::Floor;
    EXPECT_TRUE(driftChecks(document, designMembersOf(document), {}, {}, moved(1, 1)).empty());
}

} // namespace
} // namespace kav
