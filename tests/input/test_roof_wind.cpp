// The wind on a roof as node loads: w = q (Cpe - Cpi) s along each member, normal to it, half
// at each end, for every case; the walls and overhangs; and the members a generated model's
// roof is made of.
//
// One inclined member, 3-4-5, node 1 at (0, 0), node 2 at (4, 3), L = 5 m, out-of-roof normal
// n = (-0.6, 0.8). q = 60 kg/m^2, s = 5 m, Cpi = 0.18:
//   windward Cpe -0.9:  w = 60 (-0.9 - 0.18) 5 = -324 kg/m, F = 324 x 5 n = (-972, 1296) kg,
//                       (-486, 648) at each node; with Cpi = -0.18, w = -216, less uplift
//   leeward Cpe -0.5:   w = 60 (-0.5 - 0.18) 5 = -204 kg/m, (-306, 408) at each node
//   leeward Cpe +0.2:   +Cpi: w = 6, (9, -12) at each node (pressure pushes down);
//                       -Cpi: w = 114, (171, -228) each: +Cpi is worse for uplift
//
// A symmetric gable, nodes 1 (0, 0), 2 (6, 2), 3 (12, 0), members 1 = 1-2 and 2 = 2-3, the
// same q, s, Cpi, windward -0.9, leeward -0.5. Wind from the left: member 1 takes
// F = -w (-dy, dx) = 324 (-2, 6) = (-648, 1944), member 2 204 (2, 6) = (408, 1224):
//        2          2 (-120, 1584)
//       /  \        1 (-324, 972)
//      1    3       3 (204, 612), uplift 3168 kg
// and wind from the right is its mirror image.

#include "input/roof_wind.h"

#include "model/table_columns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace kav {
namespace {

constexpr double forceTolerance = 1e-9; // kg

struct Node {
    int number;
    double x, y;
};
struct Member {
    int number, first, second;
};

Document modelOf(const std::vector<Node>& nodes, const std::vector<Member>& members) {
    Document document;
    document.nodeTable = GridTable(static_cast<int>(nodes.size()) + 1, 4);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        document.nodeTable.setTextMatrix(row, columns::node::number,
                                         std::to_string(nodes[i].number));
        document.nodeTable.setTextMatrix(row, columns::node::x, std::to_string(nodes[i].x));
        document.nodeTable.setTextMatrix(row, columns::node::y, std::to_string(nodes[i].y));
    }
    document.memberTable = GridTable(static_cast<int>(members.size()) + 1, 7);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        GridTable& table = document.memberTable;
        table.setTextMatrix(row, columns::member::element, std::to_string(members[i].number));
        table.setTextMatrix(row, columns::member::node1, std::to_string(members[i].first));
        table.setTextMatrix(row, columns::member::node2, std::to_string(members[i].second));
    }
    return document;
}

RoofWindInput inputOf(double pressure, double spacing, double windwardCpe, double leewardCpe,
                      double internalCpi) {
    RoofWindInput input;
    input.pressure = pressure;
    input.baySpacing = spacing;
    input.windwardCpe = windwardCpe;
    input.leewardCpe = leewardCpe;
    input.internalCpi = internalCpi;
    return input;
}

RoofWindInput windOf(double windwardCpe, double leewardCpe) {
    return inputOf(60.0, 5.0, windwardCpe, leewardCpe, 0.18);
}

void expectLoads(const RoofWindLoads& loads, const std::vector<RoofNodeLoad>& expected) {
    ASSERT_EQ(loads.loads.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(loads.loads[i].node, expected[i].node);
        EXPECT_NEAR(loads.loads[i].fx, expected[i].fx, forceTolerance) << "node " << i;
        EXPECT_NEAR(loads.loads[i].fy, expected[i].fy, forceTolerance) << "node " << i;
    }
}

const RoofWindLoads& caseOf(const std::vector<RoofWindLoads>& cases, const std::string& name) {
    for (const RoofWindLoads& loads : cases) {
        if (loads.caseName == name) {
            return loads;
        }
    }
    throw std::out_of_range(name);
}

TEST(RoofWind, OneInclinedMemberByHand) {
    const std::vector<RoofMember> member = {{1, 1, 2, 0.0, 0.0, 4.0, 3.0}};
    struct Row {
        const char* what;
        RoofWindInput input;
        const char* caseName;
        double fx, fy; // at each end, kg
        double internalCpi;
    };
    // The ridge is node 2: the member is windward from the left, leeward from the right.
    const Row rows[] = {
        {"windward suction", windOf(-0.9, -0.5), "W left +Cpi", -486.0, 648.0, 0.18},
        {"windward suction, -Cpi", windOf(-0.9, -0.5), "W left -Cpi", -324.0, 432.0, -0.18},
        {"leeward suction", windOf(-0.9, -0.5), "W right +Cpi", -306.0, 408.0, 0.18},
        {"leeward pressure", windOf(-0.9, 0.2), "W right +Cpi", 9.0, -12.0, 0.18},
        {"leeward pressure, -Cpi", windOf(-0.9, 0.2), "W right -Cpi", 171.0, -228.0, -0.18},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::vector<RoofWindLoads> cases = roofWindCases(member, {}, false, row.input);
        const RoofWindLoads& loads = caseOf(cases, row.caseName);
        expectLoads(loads, {{1, row.fx, row.fy}, {2, row.fx, row.fy}});
        EXPECT_NEAR(loads.uplift, 2.0 * row.fy, forceTolerance);
        EXPECT_EQ(loads.internalCpi, row.internalCpi);
    }
}

TEST(RoofWind, SymmetricGableMirrorsFromLeftToRight) {
    const Document gable = modelOf({{1, 0, 0}, {2, 6, 2}, {3, 12, 0}}, {{1, 1, 2}, {2, 2, 3}});
    const RoofWindOutcome outcome = roofWind(gable, windOf(-0.9, -0.5), {{1, 2}, {}, false});
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(outcome.cases.size(), 4u);
    const RoofWindLoads& fromLeft = outcome.cases[0];
    EXPECT_EQ(fromLeft.caseName, "W left +Cpi");
    expectLoads(fromLeft, {{1, -324.0, 972.0}, {2, -120.0, 1584.0}, {3, 204.0, 612.0}});
    EXPECT_NEAR(fromLeft.uplift, 3168.0, forceTolerance);
    EXPECT_EQ(fromLeft.windwardMembers, std::vector<int>{1});
    EXPECT_EQ(fromLeft.leewardMembers, std::vector<int>{2});

    const RoofWindLoads& fromRight = outcome.cases[2];
    EXPECT_EQ(fromRight.caseName, "W right +Cpi");
    EXPECT_EQ(fromRight.windwardMembers, std::vector<int>{2});
    for (int node = 1; node <= 3; ++node) {
        const RoofNodeLoad& left = fromLeft.loads[static_cast<std::size_t>(node - 1)];
        const RoofNodeLoad& right = fromRight.loads[static_cast<std::size_t>(3 - node)];
        EXPECT_NEAR(right.fx, -left.fx, forceTolerance) << "node " << node;
        EXPECT_NEAR(right.fy, left.fy, forceTolerance) << "node " << node;
    }
    EXPECT_NEAR(fromRight.uplift, fromLeft.uplift, forceTolerance);
}

// A portal with a gable roof, pitch 3 in 4, on two columns 4 m high, feet supported:
//
//              3 (4, 7)
//           1 /  \ 2          rafters 1 = 2-3, 2 = 3-4 (L = 5 m, n = (-0.6, 0.8), (0.6, 0.8))
//  6 ---5--- 2    4          overhang 5 = 6-2, node 6 (-2, 2.5) (L = 2.5 m), when loaded
//           3|    |4         columns 3 = 1-2, 4 = 5-4 (L = 4 m, n = (-1, 0), (1, 0))
//            1    5
// q = 60 kg/m^2, s = 5 m, so w = 300 c kg/m for the net coefficient c, and F = -w L n, half at
// each end: rafter 1 (450c, -600c), rafter 2 (-450c, -600c), column 3 (600c, 0), column 4
// (-600c, 0), overhang 5 (225c, -300c) at each of its nodes.
// Cpe: roof windward -0.9 (second +0.3), leeward -0.5; walls +0.8 and -0.5; parallel to the
// ridge roof -0.9, side walls -0.7; Cpi 0.18.
//   W left +Cpi:   c = -1.08, -0.68, 0.62, -0.68: 1 (372, 0), 2 (372 - 486, 648), 3 (-486 + 306,
//                  648 + 408), 4 (306 + 408, 408), 5 (408, 0); uplift 2112
//   W left -Cpi:   c = -0.72, -0.32, 0.98, -0.32: 1 (588, 0), 2 (588 - 324, 432), 3 (-324 + 144,
//                  432 + 192), 4 (144 + 192, 192), 5 (192, 0); uplift 1248
//   W left B +Cpi: c = 0.12 on rafter 1: 1 (372, 0), 2 (372 + 54, -72), 3 (54 + 306, -72 + 408),
//                  4 (714, 408), 5 (408, 0); uplift 672
//   W left B -Cpi: c = 0.48 on rafter 1 pushes it down, 288 kg at each end:
//                  1 (588, 0), 2 (588 + 216, -288), 3 (216 + 144, -288 + 192), 4 (336, 192),
//                  5 (192, 0); uplift -192
//   W parallel +Cpi: roof c = -1.08, walls -0.88: 1 (-528, 0), 2 (-528 - 486, 648), 3 (0, 1296),
//                  4 (1014, 648), 5 (528, 0); uplift 2592
//   W parallel -Cpi: roof -0.72, walls -0.52: 1 (-312, 0), 2 (-312 - 324, 432), 3 (0, 864),
//                  4 (636, 432), 5 (312, 0)
// With the overhang: open below, no Cpi; windward c = -0.9 - 0.8 = -1.7, (-382.5, 510) at nodes
// 6 and 2; leeward (wind from the right) c = -0.5 - (-0.5) = 0.
const std::vector<Node> portalNodes = {{1, 0, 0}, {2, 0, 4}, {3, 4, 7},
                                       {4, 8, 4}, {5, 8, 0}, {6, -2, 2.5}};
const std::vector<Member> portalMembers = {{1, 2, 3}, {2, 3, 4}, {3, 1, 2}, {4, 5, 4}, {5, 6, 2}};

Document portal() {
    Document document = modelOf(portalNodes, portalMembers);
    document.supportTable = GridTable(3, 4);
    document.supportTable.setTextMatrix(1, columns::support::node, "1");
    document.supportTable.setTextMatrix(2, columns::support::node, "5");
    return document;
}

RoofWindInput portalWind() {
    RoofWindInput input = windOf(-0.9, -0.5);
    input.windwardCpeSecond = 0.3;
    input.parallelCpe = -0.9;
    return input;
}

TEST(RoofWind, EveryCaseOfAPortalByHand) {
    const RoofWindOutcome outcome = roofWind(portal(), portalWind(), {{1, 2}, {3, 4}, false});
    ASSERT_TRUE(outcome.ok()) << outcome.messages.front();
    EXPECT_EQ(
        roofWindCaseNames(portalWind()),
        (std::vector<std::string>{"W left +Cpi", "W left -Cpi", "W left B +Cpi", "W left B -Cpi",
                                  "W right +Cpi", "W right -Cpi", "W right B +Cpi",
                                  "W right B -Cpi", "W parallel +Cpi", "W parallel -Cpi"}));
    ASSERT_EQ(outcome.cases.size(), 10u);
    struct Row {
        const char* name;
        std::vector<RoofNodeLoad> loads;
        double uplift;
    };
    const Row rows[] = {
        {"W left +Cpi",
         {{1, 372, 0}, {2, -114, 648}, {3, -180, 1056}, {4, 714, 408}, {5, 408, 0}},
         2112},
        {"W left -Cpi",
         {{1, 588, 0}, {2, 264, 432}, {3, -180, 624}, {4, 336, 192}, {5, 192, 0}},
         1248},
        {"W left B +Cpi",
         {{1, 372, 0}, {2, 426, -72}, {3, 360, 336}, {4, 714, 408}, {5, 408, 0}},
         672},
        {"W left B -Cpi",
         {{1, 588, 0}, {2, 804, -288}, {3, 360, -96}, {4, 336, 192}, {5, 192, 0}},
         -192},
        {"W right +Cpi",
         {{1, -408, 0}, {2, -714, 408}, {3, 180, 1056}, {4, 114, 648}, {5, -372, 0}},
         2112},
        {"W parallel +Cpi",
         {{1, -528, 0}, {2, -1014, 648}, {3, 0, 1296}, {4, 1014, 648}, {5, 528, 0}},
         2592},
        {"W parallel -Cpi",
         {{1, -312, 0}, {2, -636, 432}, {3, 0, 864}, {4, 636, 432}, {5, 312, 0}},
         1728},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RoofWindLoads& loads = caseOf(outcome.cases, row.name);
        expectLoads(loads, row.loads);
        EXPECT_NEAR(loads.uplift, row.uplift, forceTolerance);
    }
    const RoofWindLoads& left = caseOf(outcome.cases, "W left B -Cpi");
    EXPECT_EQ(left.windwardCpe, 0.3);
    EXPECT_EQ(left.internalCpi, -0.18);
    EXPECT_EQ(left.windwardWalls, std::vector<int>{3});
    EXPECT_EQ(left.leewardWalls, std::vector<int>{4});
}

TEST(RoofWind, TheWindwardOverhangIsPushedUpFromBelowWithoutCpi) {
    const RoofWindOutcome outcome = roofWind(portal(), portalWind(), {{5, 1, 2}, {3, 4}, true});
    ASSERT_TRUE(outcome.ok()) << outcome.messages.front();
    const RoofWindOutcome withoutOverhang =
        roofWind(portal(), portalWind(), {{1, 2}, {3, 4}, false});
    for (const char* name : {"W left +Cpi", "W left -Cpi"}) {
        SCOPED_TRACE(name);
        const RoofWindLoads& loads = caseOf(outcome.cases, name);
        const RoofWindLoads& without = caseOf(withoutOverhang.cases, name);
        EXPECT_EQ(loads.overhangs, std::vector<int>{5});
        ASSERT_EQ(loads.loads.size(), 6u);
        EXPECT_NEAR(loads.loads[1].fx, without.loads[1].fx - 382.5, forceTolerance);
        EXPECT_NEAR(loads.loads[1].fy, without.loads[1].fy + 510.0, forceTolerance);
        EXPECT_NEAR(loads.loads[5].fx, -382.5, forceTolerance);
        EXPECT_NEAR(loads.loads[5].fy, 510.0, forceTolerance);
    }
    const RoofWindLoads& leeward = caseOf(outcome.cases, "W right +Cpi");
    EXPECT_NEAR(leeward.loads[5].fx, 0.0, forceTolerance);
    EXPECT_NEAR(leeward.loads[5].fy, 0.0, forceTolerance);

    const RoofWindOutcome noWalls = roofWind(portal(), portalWind(), {{5, 1, 2}, {}, true});
    EXPECT_EQ(noWalls.messages, std::vector<std::string>{"Overhangs: the model has no walls to "
                                                         "tell them by: give the wall members"});
}

TEST(RoofWind, WallsAreTheUprightMembersStandingOnAFoot) {
    EXPECT_EQ(recognisedWallMembers(portal(), {1, 2}), (std::vector<int>{3, 4}));
    // A truss's end posts stand on nodes its lower chord meets too.
    Document truss = modelOf({{1, 0, 0}, {2, 4, 0}, {3, 0, 1}, {4, 4, 1}},
                             {{1, 1, 2}, {2, 3, 4}, {3, 1, 3}, {4, 2, 4}});
    truss.supportTable = GridTable(3, 4);
    truss.supportTable.setTextMatrix(1, columns::support::node, "1");
    truss.supportTable.setTextMatrix(2, columns::support::node, "2");
    EXPECT_EQ(recognisedWallMembers(truss, {2}), std::vector<int>{});
    // Without supports nothing stands on a foot.
    EXPECT_EQ(recognisedWallMembers(modelOf(portalNodes, portalMembers), {1, 2}),
              std::vector<int>{});
}

TEST(RoofWind, TheCaseNamesTheToolOwns) {
    const std::pair<const char*, bool> rows[] = {
        {"W left", true},
        {"W right", true},
        {"W left +Cpi", true},
        {"W right B -Cpi", true},
        {"W parallel -Cpi", true},
        {"W parallel", true},
        {"W parallel B +Cpi", false},
        {"W left gust", false},
        {"W", false},
        {"W left +Cpi ", false},
        {"D", false},
        {"W leftB", false},
    };
    for (const auto& [name, owned] : rows) {
        EXPECT_EQ(isRoofWindCaseName(name), owned) << name;
    }
    RoofWindInput withoutCpi = windOf(-0.9, -0.5);
    withoutCpi.internalCpi = 0.0;
    EXPECT_EQ(roofWindCaseNames(withoutCpi), (std::vector<std::string>{"W left", "W right"}));
    withoutCpi.internalCpi = -0.18; // the sign typed does not matter
    EXPECT_EQ(roofWindCaseNames(withoutCpi).front(), "W left +Cpi");
}

TEST(RoofWind, TheSlopeOfTheRoof) {
    const std::vector<RoofMember> gable = {{1, 2, 3, 0, 4, 4, 7}, {2, 3, 4, 4, 7, 8, 4}};
    EXPECT_NEAR(roofSlopeDegrees(gable), std::atan(0.75) * 180.0 / M_PI, 1e-12);
    const std::vector<RoofMember> mono = {{1, 1, 2, 0, 4, 12, 5}};
    EXPECT_NEAR(roofSlopeDegrees(mono), std::atan(1.0 / 12.0) * 180.0 / M_PI, 1e-12);
    const std::vector<RoofMember> flat = {{1, 1, 2, 0, 4, 6, 4}, {2, 2, 3, 6, 4, 12, 4}};
    EXPECT_EQ(roofSlopeDegrees(flat), 0.0);
}

TEST(RoofWind, BadInputIsRefusedNamingTheField) {
    const Document model = modelOf({{1, 0, 0}, {2, 4, 3}, {3, 4, 3}}, {{1, 1, 2}, {2, 2, 3}});
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* what;
        RoofWindInput input;
        std::vector<int> members;
        std::vector<std::string> messages;
    };
    const Row rows[] = {
        {"pressure of 0",
         inputOf(0.0, 5.0, -0.9, -0.5, 0.18),
         {1},
         {"Wind pressure q: must be a "
          "number above 0 (kg/m^2)"}},
        {"not a number",
         inputOf(notANumber, 5.0, -0.9, notANumber, 0.18),
         {1},
         {"Wind pressure q: must be a number above 0 (kg/m^2)", "Leeward Cpe: must be a number"}},
        {"no member", windOf(-0.9, -0.5), {7}, {"Members: member 7 does not exist"}},
        {"zero length", windOf(-0.9, -0.5), {1, 2}, {"Members: member 2 has zero length"}},
        {"empty list", windOf(-0.9, -0.5), {}, {"Members: the list is empty"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const RoofWindOutcome outcome = roofWind(model, row.input, {row.members, {}, false});
        EXPECT_EQ(outcome.messages, row.messages);
        EXPECT_TRUE(outcome.cases.empty());
    }
}

TEST(RoofWind, HostileNumbersAreRefusedInEveryCaseNamingTheField) {
    const auto with = [](auto change) {
        RoofWindInput input = portalWind();
        change(input);
        return input;
    };
    struct Row {
        const char* what;
        RoofWindInput input;
        std::string message; // a part of the first
    };
    const Row rows[] = {
        {"huge pressure", with([](RoofWindInput& i) { i.pressure = 1e308; }),
         "Pressure: the loads reach inf kg at node 1 in \"W left +Cpi\""},
        {"huge spacing", with([](RoofWindInput& i) { i.baySpacing = 1e308; }),
         "Pressure: the loads reach inf kg at node 1 in \"W left +Cpi\""},
        {"negative pressure", with([](RoofWindInput& i) { i.pressure = -60.0; }),
         "Wind pressure q: must be a number above 0 (kg/m^2)"},
        {"negative spacing", with([](RoofWindInput& i) { i.baySpacing = -5.0; }),
         "Bay spacing s: must be a number above 0 (m)"},
        {"second windward not a number", with([](RoofWindInput& i) {
             i.windwardCpeSecond = std::numeric_limits<double>::quiet_NaN();
         }),
         "Second windward Cpe: must be a number"},
        {"parallel not a number",
         with([](RoofWindInput& i) { i.parallelCpe = std::numeric_limits<double>::quiet_NaN(); }),
         "Parallel Cpe: must be a number"},
        {"side wall infinite",
         with([](RoofWindInput& i) { i.sideWallCpe = std::numeric_limits<double>::infinity(); }),
         "Side wall Cpe: must be a number"},
        // Only the parallel cases reach the limit: the side walls' loads.
        {"side wall too large", with([](RoofWindInput& i) { i.sideWallCpe = 1e4; }),
         " kg at node 1 in \"W parallel +Cpi\", beyond the 1000000 kg a load cell holds"},
        {"second windward too large", with([](RoofWindInput& i) { i.windwardCpeSecond = -1e4; }),
         "Pressure: the loads reach "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const RoofWindOutcome outcome = roofWind(portal(), row.input, {{1, 2}, {3, 4}, false});
        ASSERT_FALSE(outcome.messages.empty());
        EXPECT_NE(outcome.messages.front().find(row.message), std::string::npos)
            << outcome.messages.front();
        EXPECT_TRUE(outcome.cases.empty());
    }
}

TEST(RoofWind, MemberListsAndTheirRefusals) {
    struct Row {
        const char* text;
        std::vector<int> members;
        std::vector<std::string> messages;
    };
    const Row rows[] = {
        {"21-24", {21, 22, 23, 24}, {}},
        {"1-4, 7", {1, 2, 3, 4, 7}, {}},
        {" 1 - 3 5 ", {1, 2, 3, 5}, {}},
        {"", {}, {"Members: the list is empty"}},
        {"4-2", {}, {"Members: \"4-2\" runs backwards"}},
        {"1, x", {}, {"Members: \"x\" is not a member or a range"}},
        {"1.5", {}, {"Members: \"1.5\" is not a member or a range"}},
        {"0-3", {}, {"Members: \"0-3\" goes beyond 1 to 32767"}},
        {"1-4, 3", {}, {"Members: member 3 is listed twice"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::vector<std::string> messages;
        EXPECT_EQ(parseMemberList(row.text, messages), row.members);
        EXPECT_EQ(messages, row.messages);
    }
}

// A truss of two panels as the truss generators number it: lower chord nodes 1-3, upper chord
// nodes 4-6; members 1-2 lower chord, 3-4 upper chord, 5-7 verticals, 8-9 diagonals, and
// 10-11 the columns from their feet 7 and 8 when it stands on them.
//     4---5---6
//     | \ | / |     (diagonals 8 = 2-4, 9 = 2-6)
//     1---2---3
const std::vector<Member> twoPanelTruss = {{1, 1, 2}, {2, 2, 3}, {3, 4, 5}, {4, 5, 6}, {5, 1, 4},
                                           {6, 2, 5}, {7, 3, 6}, {8, 2, 4}, {9, 2, 6}};

TEST(RoofWind, TheRoofOfAGeneratedModel) {
    std::vector<Member> withColumns = twoPanelTruss;
    withColumns.push_back({10, 7, 1});
    withColumns.push_back({11, 8, 3});
    struct Row {
        const char* what;
        std::vector<Member> members;
        std::string mainTrussName;
        std::vector<int> roof;
    };
    const Row rows[] = {
        {"Howe truss", twoPanelTruss, "Howe Truss", {3, 4}},
        {"lattice truss on columns", withColumns, "Lattice Truss", {3, 4}},
        {"truss of no generator", twoPanelTruss, "", {}},
        {"portal", {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}}, "", {1, 2, 3}},
        {"portal on columns", {{1, 1, 2}, {2, 2, 3}, {3, 4, 1}, {4, 5, 3}}, "Arch Truss", {1, 2}},
        {"triangle", {{1, 1, 2}, {2, 2, 3}, {3, 3, 1}}, "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Document document = modelOf({}, row.members);
        document.mainTrussName = row.mainTrussName;
        EXPECT_EQ(generatedRoofMembers(document), row.roof);
    }
}

} // namespace
} // namespace kav
