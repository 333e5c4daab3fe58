// A continuous beam typed as a floor goes the whole road: its twist about its own line, which no
// load moves, is held with a note, and its members are designed for the beam tables' moments.

#include "input/load_case_operations.h"
#include "support/typed_projects.h"
#include "workflow/design_road.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kav {
namespace {

const testing::Lines sections = {"", "[SECTION]", "H-150X100X21.1(kg/m) 26.84 21.1 2.37 138",
                                 "H-150X75X14(kg/m) 17.85 14 1.66 88.8"};

TEST(HeldFreedomsRoad, AContinuousFloorBeamIsDesignedWithANote) {
    // Three spans of 4 m under 500 kg/m: 0.1 wL^2 = 800 kg m over the inner supports.
    Document document = testing::continuousFloorBeam(3, 4.0, 500.0, 1.0, 0.0, sections);
    DesignState state;
    DesignReport report;
    fea::ProgressLog progress;
    const DesignRoadOutcome outcome = runDesignRoadInMemory(document, state, progress, report);
    ASSERT_TRUE(outcome.reported()) << outcome.message;
    EXPECT_EQ(outcome.run.warnings,
              std::vector<std::string>{"Node 4, rotation X: no member resists it and no load "
                                       "moves it; it is held for the analysis."});
    ASSERT_EQ(document.analysis.members.size(), 3u);
    EXPECT_NEAR(std::fabs(document.analysis.members[0].second.momentY), 800.0, 0.01);
    EXPECT_NEAR(std::fabs(document.analysis.members[1].first.momentY), 800.0, 0.01);
    EXPECT_NEAR(std::fabs(document.analysis.members[2].first.momentY), 800.0, 0.01);
}

TEST(HeldFreedomsRoad, ACaseThatMovesTheFreeMotionIsRefused) {
    //   4 (4, 2)
    //   |          the cross member turns the line of beams about X if a case loads it
    //   1----2----3
    Document document = testing::typedProject(
        "Floor", {"1 0 0", "2 4 0", "3 8 0", "4 4 2"},
        {"1 1 2 - - -", "2 2 3 - - -", "3 2 4 - - -"}, {"1 1 1 0", "2 1 1 0", "3 1 1 0"},
        {"[NO UNIFORM]", "2", "", "[UNIFORM]", "1 -500", "2 -500", "", "[SECTION]", sections[2],
         sections[3]});
    ASSERT_TRUE(startLoadCases(document, "D").done());
    ASSERT_TRUE(addLoadCase(document, "L").done());
    document.uniformLoadTable = loadCaseModel(document, 0).uniformLoadTable;
    document.uniformLoadCount = "2";
    document.uniformLoadTable.setTextMatrix(2, 1, "3"); // the cross member instead of member 2
    ASSERT_TRUE(showLoadCase(document, 0).done());      // D current: the model itself is sound

    DesignState state;
    DesignReport report;
    fea::ProgressLog progress;
    const DesignRoadOutcome outcome = runDesignRoadInMemory(document, state, progress, report);
    EXPECT_EQ(outcome.status, DesignRoadOutcome::Status::RunRefused);
    EXPECT_EQ(outcome.message,
              "Load case \"L\": The structure is unstable at node 4, direction rotation X: it can "
              "move that way without straining its members. Add a support or a member that "
              "holds it.");
}

} // namespace
} // namespace kav
