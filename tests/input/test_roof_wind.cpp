// The wind on a roof as node loads: w = q (Cpe - Cpi) s along each member, normal to it, half
// at each end; and the members a generated model's roof is made of.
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

RoofWindInput windOf(double windwardCpe, double leewardCpe) {
    return {60.0, 5.0, windwardCpe, leewardCpe, 0.18};
}

void expectLoads(const RoofWindLoads& loads, const std::vector<RoofNodeLoad>& expected) {
    ASSERT_EQ(loads.loads.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(loads.loads[i].node, expected[i].node);
        EXPECT_NEAR(loads.loads[i].fx, expected[i].fx, forceTolerance) << "node " << i;
        EXPECT_NEAR(loads.loads[i].fy, expected[i].fy, forceTolerance) << "node " << i;
    }
}

TEST(RoofWind, OneInclinedMemberByHand) {
    const std::vector<RoofMember> member = {{1, 1, 2, 0.0, 0.0, 4.0, 3.0}};
    struct Row {
        const char* what;
        RoofWindInput input;
        WindDirection direction;
        double fx, fy; // at each end, kg
        double internalCpi;
    };
    const Row rows[] = {
        {"windward suction", windOf(-0.9, -0.5), WindDirection::FromLeft, -486.0, 648.0, 0.18},
        {"leeward suction", windOf(-0.9, -0.5), WindDirection::FromRight, -306.0, 408.0, 0.18},
        {"leeward pressure", windOf(-0.9, 0.2), WindDirection::FromRight, 9.0, -12.0, 0.18},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const RoofWindLoads loads = roofWindLoads(member, row.input, row.direction);
        expectLoads(loads, {{1, row.fx, row.fy}, {2, row.fx, row.fy}});
        EXPECT_NEAR(loads.uplift, 2.0 * row.fy, forceTolerance);
        EXPECT_EQ(loads.internalCpi, row.internalCpi);
    }
}

TEST(RoofWind, SymmetricGableMirrorsFromLeftToRight) {
    const Document gable = modelOf({{1, 0, 0}, {2, 6, 2}, {3, 12, 0}}, {{1, 1, 2}, {2, 2, 3}});
    const RoofWindOutcome outcome = roofWind(gable, windOf(-0.9, -0.5), {1, 2});
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.fromLeft.caseName, "W left");
    expectLoads(outcome.fromLeft, {{1, -324.0, 972.0}, {2, -120.0, 1584.0}, {3, 204.0, 612.0}});
    EXPECT_NEAR(outcome.fromLeft.uplift, 3168.0, forceTolerance);
    EXPECT_EQ(outcome.fromLeft.windwardMembers, std::vector<int>{1});
    EXPECT_EQ(outcome.fromLeft.leewardMembers, std::vector<int>{2});

    EXPECT_EQ(outcome.fromRight.caseName, "W right");
    EXPECT_EQ(outcome.fromRight.windwardMembers, std::vector<int>{2});
    for (int node = 1; node <= 3; ++node) {
        const RoofNodeLoad& left = outcome.fromLeft.loads[static_cast<std::size_t>(node - 1)];
        const RoofNodeLoad& right = outcome.fromRight.loads[static_cast<std::size_t>(3 - node)];
        EXPECT_NEAR(right.fx, -left.fx, forceTolerance) << "node " << node;
        EXPECT_NEAR(right.fy, left.fy, forceTolerance) << "node " << node;
    }
    EXPECT_NEAR(outcome.fromRight.uplift, outcome.fromLeft.uplift, forceTolerance);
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
         {0.0, 5.0, -0.9, -0.5, 0.18},
         {1},
         {"Wind pressure q: must be a "
          "number above 0 (kg/m^2)"}},
        {"not a number",
         {notANumber, 5.0, -0.9, notANumber, 0.18},
         {1},
         {"Wind pressure q: must be a number above 0 (kg/m^2)", "Leeward Cpe: must be a number"}},
        {"no member", windOf(-0.9, -0.5), {7}, {"Members: member 7 does not exist"}},
        {"zero length", windOf(-0.9, -0.5), {1, 2}, {"Members: member 2 has zero length"}},
        {"empty list", windOf(-0.9, -0.5), {}, {"Members: the list is empty"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const RoofWindOutcome outcome = roofWind(model, row.input, row.members);
        EXPECT_EQ(outcome.messages, row.messages);
        EXPECT_TRUE(outcome.fromLeft.loads.empty());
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
