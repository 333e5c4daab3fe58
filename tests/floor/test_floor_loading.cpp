/*
 * Tests the floor loading window. createFloorLoads turns the panel rows of floorLoadTable and the
 * wall rows of wallLoadTable into one load per member in beamLoadTable. These loads are negative
 * for downward and written as whole numbers. acceptFloorLoads then writes the downward beam loads
 * as the current load case's uniform loads and clears its point loads. The last tests cover how
 * the window prepares counts and tables, how it settles panel directions, and how it limits wall
 * heights to the wizard's Level Height.
 */
#include "floor/floor_loading.h"

#include "design/prepare_design.h"
#include "floor_fixture.h"
#include "input/geometry.h"
#include "input/load_case_operations.h"
#include "model/numbers.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using testing::Rows;

/// The 6 m by 4 m panel of nodes 1 (0,0), 2 (6,0), 3 (6,4), 4 (0,4): bottom edge member 11,
/// right 12, top 13, left 14; and a second panel 5 m wide to its right sharing member 12.
Document twoPanelFloor() {
    // Members 15, 16 and 17 edge the second panel: 15 along the bottom, 16 on its right, and 17
    // along the top back to node 3.
    return testing::floorModel({{"1", "0", "0"},
                                {"2", "6", "0"},
                                {"3", "6", "4"},
                                {"4", "0", "4"},
                                {"5", "11", "0"},
                                {"6", "11", "4"}},
                               {{"11", "1", "2"},
                                {"12", "2", "3"},
                                {"13", "4", "3"},
                                {"14", "4", "1"},
                                {"15", "2", "5"},
                                {"16", "5", "6"},
                                {"17", "6", "3"}},
                               {{"1"}, {"2"}, {"3"}, {"4"}});
}

void setPanels(Document& document, const Rows& panels) {
    testing::fillTable(document.floorLoadTable, layouts::floorLoad, document.floorLoadCount,
                       panels);
}

void setWalls(Document& document, const Rows& walls) {
    testing::fillTable(document.wallLoadTable, layouts::wallLoad, document.wallLoadCount, walls);
}

TEST(CreateLoad, ReproducesTheSixByFourPanel) {
    struct Case {
        Rows panels;
        // Member order is 11 to 17. "" means a member got no value, and "0" means it edges a
        // distributed panel that puts no load on it.
        std::vector<std::string> loads; // members 11 to 17
    };
    // A panel of 360 + 300 = 660 kg/m^2 spanning 6 m gives 660 x 6 / 2 = 1980 kg/m on each 4 m
    // edge. Two-way, the short edges take 660 x 4 / 3 = 880. The second panel gives (100 + 100) x
    // 5 / 2 = 500 to members 12 and 16.
    const Case cases[] = {
        // One-way along X: 1980 kg/m on the left and right edges; the others get 0.
        {{{"1", "2", "3", "4", "360", "300", "1", "0"}}, {"0", "-1980", "0", "-1980", "", "", ""}},
        // Direction empty or 45 counts as 0.
        {{{"3", "1", "4", "2", "360", "300", "1", ""}}, {"0", "-1980", "0", "-1980", "", "", ""}},
        {{{"1", "2", "3", "4", "360", "300", "1", "45"}}, {"0", "-1980", "0", "-1980", "", "", ""}},
        // Two-way: 880 on the short edges, (880)(3 - (4/6)^2) / 2 = 1124.4 on the long ones.
        {{{"4", "3", "2", "1", "360", "300", "2", ""}},
         {"-1124", "-880", "-1124", "-880", "", "", ""}},
        // Both panels load the shared member 12: 1980 + 200 x 5 / 2.
        {{{"1", "2", "3", "4", "360", "300", "1", "0"},
          {"2", "5", "6", "3", "100", "100", "1", "0"}},
         {"0", "-2480", "0", "-1980", "0", "-500", "0"}},
        // A panel naming a node off its rectangle, and an incomplete row, load nothing.
        {{{"1", "2", "6", "4", "360", "300", "1", "0"}, {"1", "2", "3", "4", "360", "", "1", "0"}},
         {"", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        Document document = twoPanelFloor();
        setPanels(document, c.panels);
        createFloorLoads(document);
        // The first panel's direction field is streamed to tell the failing case apart.
        EXPECT_EQ(testing::column(document.beamLoadTable, 1), c.loads) << c.panels[0][7];
        EXPECT_EQ(testing::column(document.beamLoadTable, 0),
                  (std::vector<std::string>{"11", "12", "13", "14", "15", "16", "17"}));
    }
}

// Member 14 takes 1980 + 1 + 1 = 1982, and member 15 takes 250 x 3 = 750. Member 99 counts as a
// wall without member; the incomplete row is counted nowhere. The loaded beams are 12, 14 and 15.
TEST(CreateLoad, AddsWallsTermByTermRoundingHalvesAwayFromZero) {
    Document document = twoPanelFloor();
    setPanels(document, {{"1", "2", "3", "4", "360", "300", "1", "0"}});
    // 0.25 x 2 = 0.5 rounds to 1 each time it is added; 99 is no member; row 5 is incomplete.
    setWalls(document, {{"14", "0.25", "2"},
                        {"14", "0.25", "2"},
                        {"15", "250", "3"},
                        {"99", "250", "3"},
                        {"16", "250", ""}});
    const FloorLoadCreation creation = createFloorLoads(document);
    EXPECT_EQ(testing::column(document.beamLoadTable, 1),
              (std::vector<std::string>{"0", "-1980", "0", "-1982", "-750", "", ""}));
    EXPECT_EQ(creation.panelsDistributed, 1);
    EXPECT_EQ(creation.wallsPlaced, 3);
    EXPECT_EQ(creation.wallsWithoutMember, 1);
    EXPECT_EQ(creation.loadedBeams, 3);
}

// A second run must not double the 1980 on member 12, row 2 of the beam table.
TEST(CreateLoad, StartsAfreshEachTime) {
    Document document = twoPanelFloor();
    setPanels(document, {{"1", "2", "3", "4", "360", "300", "1", "0"}});
    createFloorLoads(document);
    createFloorLoads(document);
    EXPECT_EQ(document.beamLoadTable.textMatrix(2, 1), "-1980");
}

// Only members 12 and 14 carry downward load, so the three old uniform rows become two and the
// point load is cleared.
TEST(FloorLoadingOk, HandsOnlyDownwardBeamLoadsToTheForceWindow) {
    Document document = twoPanelFloor();
    testing::fillTable(document.pointLoadTable, layouts::pointLoad, document.pointLoadCount,
                       {{"2", "0", "-1000"}});
    testing::fillTable(document.uniformLoadTable, layouts::uniformLoad, document.uniformLoadCount,
                       {{"1", "-5"}, {"2", "-5"}, {"3", "-5"}});
    setPanels(document, {{"1", "2", "3", "4", "360", "300", "1", "0"}});
    setWalls(document, {{"16", "-10", "1"}}); // an upward wall: +10 does not reach the window
    createFloorLoads(document);

    const FloorLoadAcceptance acceptance = acceptFloorLoads(document);
    EXPECT_TRUE(acceptance.handedOver);
    EXPECT_EQ(acceptance.uniformLoads, 2);
    EXPECT_EQ(document.uniformLoadCount, "2");
    EXPECT_EQ(testing::column(document.uniformLoadTable, 1),
              (std::vector<std::string>{"12", "14"}));
    EXPECT_EQ(testing::column(document.uniformLoadTable, 2),
              (std::vector<std::string>{"-1980", "-1980"}));
    EXPECT_EQ(document.pointLoadCount, "");
    EXPECT_EQ(document.pointLoadTable.textMatrix(1, 1), "");
    EXPECT_TRUE(document.modified());
}

// After addLoadCase, "L" is the current case and receives the panel of 0 + 300 kg/m^2; case 0
// keeps its -5 on member 1.
TEST(FloorLoadingOk, WritesIntoTheCurrentLoadCaseAlone) {
    Document document = twoPanelFloor();
    testing::fillTable(document.uniformLoadTable, layouts::uniformLoad, document.uniformLoadCount,
                       {{"1", "-5"}});
    ASSERT_TRUE(startLoadCases(document, "D").done());
    ASSERT_TRUE(addLoadCase(document, "L").done()); // now the current case, without loads
    setPanels(document, {{"1", "2", "3", "4", "0", "300", "1", "0"}});
    createFloorLoads(document);
    ASSERT_TRUE(acceptFloorLoads(document).handedOver);

    const Document live = loadCaseModel(document, 1);
    EXPECT_EQ(testing::column(live.uniformLoadTable, 1), (std::vector<std::string>{"12", "14"}));
    const Document dead = loadCaseModel(document, 0);
    EXPECT_EQ(dead.uniformLoadCount, "1");
    EXPECT_EQ(dead.uniformLoadTable.textMatrix(1, 2), "-5");
}

// No panels leave every beam unloaded, so nothing is handed over and the old uniform count stays.
TEST(FloorLoadingOk, StaysWhenNoBeamCarriesLoad) {
    Document document = twoPanelFloor();
    document.uniformLoadCount = "1";
    createFloorLoads(document);
    EXPECT_FALSE(acceptFloorLoads(document).handedOver);
    EXPECT_EQ(document.uniformLoadCount, "1");
}

// Summing load x member length over the handed-over rows must give the three panels' total,
// negative because it acts downward.
TEST(FloorLoading, TheSampleFloorCarriesItsWholeLoad) {
    // The geometry window's sample floor and the three sample panels: 6,120 + 6,720 + 10,392.
    Document document;
    loadSampleFloor(document);
    loadSampleFloorPanels(document);
    createFloorLoads(document);
    ASSERT_TRUE(acceptFloorLoads(document).handedOver);
    double applied = 0.0;
    for (int row = 1; row < document.uniformLoadTable.rows(); ++row) {
        const int member = wholeValue(document.uniformLoadTable.textMatrix(row, 1));
        applied += textValue(document.uniformLoadTable.textMatrix(row, 2)) *
                   MemberLength(document.nodeTable, document.memberTable, member);
    }
    EXPECT_DOUBLE_EQ(applied, -23232.0);
}

// A floor count of "0" becomes 4 panel rows and a wall count of "2.7" gives two wall rows. The
// beam table has a header row plus one row per member, seven here.
TEST(FloorLoadingWindow, CountsAndCellsFollowTheirRules) {
    Document document = twoPanelFloor();
    document.floorLoadCount = "0";
    document.wallLoadCount = "2.7";
    prepareFloorLoadingWindow(document);
    EXPECT_EQ(document.floorLoadCount, "4");
    EXPECT_EQ(document.floorLoadTable.rows(), 5);
    EXPECT_EQ(document.wallLoadTable.rows(), 3);
    EXPECT_EQ(document.beamLoadTable.rows(), 8);
    EXPECT_EQ(document.beamLoadTable.textMatrix(0, 1), "Load");

    setPanels(document, {{"1", "2", "3", "4", "360", "300", "1", ""},
                         {"1", "2", "3", "4", "360", "300", "1", "90"},
                         {"1", "2", "3", "4", "360", "300", "1", "90.0"},
                         {"1", "2", "3", "", "360", "300", "1", "45"}});
    // Only the text "90" keeps direction 90; an empty direction and "90.0" become "0", and the
    // incomplete fourth row keeps its 45.
    settleFloorLoadDirections(document);
    EXPECT_EQ(testing::column(document.floorLoadTable, 8),
              (std::vector<std::string>{"0", "90", "0", "45"}));

    setWalls(document, {{"11", "200", "2"}, {"12", "200", "4"}, {"13", "200", "5"}});
    limitWallHeight(document); // the wizard never shown: no limit
    EXPECT_EQ(document.wallLoadTable.textMatrix(2, 3), "4");
    document.floorWizard.levelHeight = "3";
    limitWallHeight(document); // only the first wall above the Level Height
    EXPECT_EQ(testing::column(document.wallLoadTable, 3),
              (std::vector<std::string>{"2", "3", "5"}));
}

} // namespace
} // namespace kav
