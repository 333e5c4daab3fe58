// A truss is designed as pin-jointed: its chords and webs are checked for axial force alone.
// One that the engine's rigid joints alone hold up is refused, naming the node and direction;
// its columns and the members a uniform load bends are checked for bending and stay rigid.

#include "fea/run_checks.h"
#include "support/typed_projects.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace kav {
namespace {

using testing::Lines;
using testing::typedProject;

//          3------4      the three-node truss (4 m span, apex 1.5 m) and node 4 on one bar
//         / \     |      from its apex; 'braced' adds a bar from node 4 down to node 2.
//        /   \    v
//       1-----2
Document hangingNode(const std::string& kind, const Lines& loads, bool braced = false) {
    Lines members = {"1 1 2 - - 1", "2 1 3 - - 2", "3 3 2 - - 2", "4 3 4 - - 2"};
    if (braced) {
        members.emplace_back("5 4 2 - - 2");
    }
    return typedProject(kind, {"1 0 0", "2 4 0", "3 2 1.5", "4 3.5 1.5"}, members,
                        {"1 1 1 0", "2 0 1 0"}, loads);
}

const Lines loadOnNode4 = {"[NO POINT]", "2", "", "[POINT]", "3 0 -1000", "4 0 -500"};

const std::string pinJointedFault =
    ": it can move that way without straining its members. A truss's members are pin-jointed "
    "in its design, which checks its chords and webs for axial force alone: only their bending "
    "holds it in the analysis. Add a support or a member that holds it.";

TEST(PinJointedTruss, ANodeOnOneBarIsRefusedUnlessSomethingTheDesignChecksHoldsIt) {
    struct Case {
        const char* name;
        Document document;
        std::optional<std::string> fault;
    };
    const Case cases[] = {
        {"a load on the hanging node", hangingNode("Truss", loadOnNode4),
         "The structure is unstable at node 4, direction Y" + pinJointedFault},
        // Every motion of a pin-jointed mechanism turns a bar: refused whatever the loads.
        {"the hanging node unloaded",
         hangingNode("Truss", {"[NO POINT]", "1", "", "[POINT]", "3 0 -1000"}),
         "The structure is unstable at node 4, direction Y" + pinJointedFault},
        // Bent by its load, the bar is designed for its moment, which the truss takes at the
        // apex as it takes a column's.
        {"the bar under a uniform load",
         hangingNode("Truss", {"[NO UNIFORM]", "1", "", "[UNIFORM]", "4 -100"}), std::nullopt},
        {"a second bar triangulates the node", hangingNode("Truss", loadOnNode4, true),
         std::nullopt},
        // A frame is designed for the moments its rigid joints carry.
        {"a frame", hangingNode("Frame", loadOnNode4), std::nullopt},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(findStructureFault(row.document), row.fault) << row.name;
    }
}

//   5----------6       a truss of one panel on two columns, on fixed feet (1 1 1) or a pin
//   |\        /|       and a roller (1 1 0, 0 1 0): the truss, pin-jointed, holds the columns'
//   | 3------4 |       tops, as the columns' design takes it (Kx of a column free to sway),
//   |          |       and the columns' bending, which the design checks, holds the sway.
//   1          2       A bar from node 4 to a node 7 beside it, loaded, is refused on both.
Document trussOnColumns(const std::string& left, const std::string& right, bool hanger) {
    Lines nodes = {"1 0 0", "2 6 0", "3 0 3", "4 6 3", "5 0 4", "6 6 4"};
    Lines members = {"1 1 3 - - 1", "2 2 4 - - 1", "3 3 4 - - 2", "4 5 6 - - 2",
                     "5 3 5 - - 3", "6 4 6 - - 3", "7 3 6 - - 3"};
    Lines loads = {"[NO POINT]", "2", "", "[POINT]", "5 100 -1000", "6 0 -1000"};
    if (hanger) {
        nodes.emplace_back("7 8 3");
        members.emplace_back("8 4 7 - - 3");
        loads = {"[NO POINT]", "1", "", "[POINT]", "7 0 -100"};
    }
    return typedProject("Truss", nodes, members, {"1 " + left, "2 " + right}, loads);
}

TEST(PinJointedTruss, ColumnsAreRigidAndTheTrussHoldsTheirTops) {
    EXPECT_EQ(findStructureFault(trussOnColumns("1 1 1", "1 1 1", false)), std::nullopt);
    EXPECT_EQ(findStructureFault(trussOnColumns("1 1 0", "0 1 0", false)), std::nullopt);
    for (const auto& [left, right] : {std::pair{"1 1 1", "1 1 1"}, std::pair{"1 1 0", "0 1 0"}}) {
        EXPECT_EQ(findStructureFault(trussOnColumns(left, right, true)),
                  "The structure is unstable at node 7, direction Y" + pinJointedFault)
            << left;
    }
}

} // namespace
} // namespace kav
