/*
 * Checks that findStructureFault names, in one sentence, each shape the structure cannot have.
 * Every case starts from the three-node truss example and changes one or two table cells. Each
 * fault row goes through expectFault, which also requires checkRunReadiness to report ModelFaulty
 * and the run refusal message to be exactly the fault text, so the shape check and the run check
 * agree. Further tests cover a frame and a floor that are held too little. They also cover
 * deckCarriesLoad, which finds no load when the only point load is zero or sits on a supported
 * node.
 */
#include "fea/deck_writer.h"
#include "fea/model_checks.h"
#include "fea/run_checks.h"
#include "fea/stability_check.h"

#include "model/project_file.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kav {
namespace {

//        3 (2, 1.5)
//       / .
//    2 /   . 3
//     /     .
//    1-------2      node 1 pinned, node 2 on a roller, 1000 kg down at node 3
//        1
Document threeNodeTruss() {
    // Opened afresh on each call, so every case edits its own copy of the example and no change
    // carries into the next case.
    Document document;
    OpenProject(document, testing::sourcePath("examples/three-node-truss.SDS"));
    return document;
}

// One row of the fault table: a label for failure output, the edit that breaks the example, and
// the expected message.
struct FaultCase {
    const char* name;
    std::function<void(Document&)> change;
    const char* fault; ///< the whole message, or its beginning when it ends in "..."
};

// Applies the row's edit, then requires a fault, its text, the ModelFaulty readiness, and a
// refusal shown before a run that repeats the fault word for word.
void expectFault(const FaultCase& row) {
    Document document = threeNodeTruss();
    row.change(document);
    const std::optional<std::string> fault = findStructureFault(document);
    ASSERT_TRUE(fault) << row.name;
    std::string expected = row.fault;
    // A trailing "..." marks a prefix: the dots are cut off and only that many leading characters
    // of the fault are compared; a fault shorter than the prefix comes back whole from substr and
    // so fails the comparison.
    if (expected.ends_with("...")) {
        expected.resize(expected.size() - 3);
        EXPECT_EQ(fault->substr(0, expected.size()), expected) << row.name;
    } else {
        EXPECT_EQ(*fault, expected) << row.name;
    }
    EXPECT_EQ(checkRunReadiness(document), RunReadiness::ModelFaulty) << row.name;
    EXPECT_EQ(runRefusalMessage(document, RunReadiness::ModelFaulty), *fault) << row.name;
}

// Each example must pass the shape check unchanged, since the fault rows below start from the
// first of them.
TEST(ModelChecks, TheExamplesAreSound) {
    for (const char* example : {"examples/three-node-truss.SDS", "examples/lattice-truss.SDS",
                                "examples/two-storey-floor.SDS"}) {
        Document document;
        OpenProject(document, testing::sourcePath(example));
        EXPECT_EQ(findStructureFault(document), std::nullopt) << example;
    }
}

// Cells are addressed as (row, column) with row 0 the caption row. In the node table column 1 is
// the number; in the member table columns 2 and 3 are the end nodes; in the support table column 1
// names the node and columns 2 and 3 hold X and Y; in the point load table column 1 names the
// node.
TEST(ModelChecks, AShapeTheStructureCannotHaveIsNamed) {
    const FaultCase cases[] = {
        {"a node listed twice", [](Document& d) { d.nodeTable.setTextMatrix(3, 1, "2"); },
         "Node 2 is listed twice (rows 2 and 3 of the node table)."},
        {"a node numbered beyond the count",
         [](Document& d) { d.nodeTable.setTextMatrix(3, 1, "9"); },
         "Node 9 (row 3 of the node table) is numbered outside 1 to 3, the node count: number "
         "the nodes 1 to 3."},
        {"a member naming a missing node",
         [](Document& d) { d.memberTable.setTextMatrix(1, 3, "9"); },
         "Member 1 names node 9, which is not in the node table."},
        {"a member from a node to itself",
         [](Document& d) { d.memberTable.setTextMatrix(1, 3, "1"); },
         "Member 1 has no length: both its ends are node 1."},
        {"nodes at one point joined by a member",
         [](Document& d) {
             // Node 3 moves to (4, 0), the point of node 2, so member 3 (nodes 3 to 2) has no
             // length while its two node numbers stay distinct.
             d.nodeTable.setTextMatrix(3, 2, "4.0");
             d.nodeTable.setTextMatrix(3, 3, "0");
         },
         "Member 3 joins nodes 3 and 2, which are at the same point: it has no length."},
        {"a node no member joins",
         [](Document& d) { // member 1 alone, from node 1 to node 2
             // A count of 1 with two table rows (caption plus one) drops members 2 and 3, leaving
             // node 3 unjoined.
             d.memberCount = "1";
             d.memberTable.setRows(2);
         },
         "Node 3 is joined by no member: nothing holds it, and a load on it would be lost."},
        {"a member number listed twice",
         [](Document& d) { d.memberTable.setTextMatrix(3, 1, "1"); },
         "Member 1 is listed twice (rows 1 and 3 of the member table)."},
        {"two members between the same nodes",
         [](Document& d) { d.memberTable.setTextMatrix(3, 2, "1"); },
         "Members 1 and 3 both join nodes 1 and 2: a member is listed twice."},
        {"a support on a missing node",
         [](Document& d) { d.supportTable.setTextMatrix(2, 1, "7"); },
         "Support row 2 names node 7, which is not in the node table."},
        {"two support rows for one node",
         [](Document& d) { d.supportTable.setTextMatrix(2, 1, "1"); },
         "Node 1 has two support rows (rows 1 and 2 of the support table): the second would "
         "replace the first."},
        {"nothing holds X", [](Document& d) { d.supportTable.setTextMatrix(1, 2, "0"); },
         "No support holds the model in X: it would move freely that way."},
        {"nothing holds Y",
         [](Document& d) {
             // Both support rows free Y, so nothing holds the model vertically although node 1
             // still holds X.
             d.supportTable.setTextMatrix(1, 3, "0");
             d.supportTable.setTextMatrix(2, 3, "0");
         },
         "No support holds the model in Y: it would move freely that way."},
        {"a member numbered beyond the count, a gap in the numbers",
         [](Document& d) { d.memberTable.setTextMatrix(3, 1, "5"); },
         "Member 5 (row 3 of the member table) is numbered outside 1 to 3, the member count: "
         "number the members 1 to 3."},
        {"a point load on a node the model lacks",
         [](Document& d) { d.pointLoadTable.setTextMatrix(1, 1, "99"); },
         "Point load row 1 names node 99, which is not in the node table: its load would be "
         "lost."},
        {"a point load on node 0", [](Document& d) { d.pointLoadTable.setTextMatrix(1, 1, "0"); },
         "Point load row 1 names node 0, ..."},
        {"a point load on node -1", [](Document& d) { d.pointLoadTable.setTextMatrix(1, 1, "-1"); },
         "Point load row 1 names node -1, ..."},
        {"a uniform load on a member the model lacks",
         [](Document& d) {
             // One uniform load row naming member 7, while the truss has members 1 to 3 only.
             d.uniformLoadCount = "1";
             d.uniformLoadTable.setRows(2);
             d.uniformLoadTable.setTextMatrix(1, 1, "7");
             d.uniformLoadTable.setTextMatrix(1, 2, "-100");
         },
         "Uniform load row 1 names member 7, which is not in the member table: its load would "
         "be lost."},
        // X held at node 1 and Y at node 2 only: the truss turns about node 2, and the
        // elimination meets the free turn at the last node.
        {"a rigid-body turn left free",
         [](Document& d) {
             d.supportTable.setTextMatrix(1, 3, "0");
             d.supportTable.setTextMatrix(2, 3, "1");
         },
         "The structure is unstable at node 3, direction ..."},
    };
    for (const FaultCase& row : cases) {
        expectFault(row);
    }
}

// Setting X on the second support row turns the roller into a pin. Row 1 is later moved onto node
// 2 and the count cut to one row, leaving a single pin.
TEST(ModelChecks, AFrameOnTwoPinsIsStableAndOnOneRollerIsNot) {
    Document document = threeNodeTruss();
    document.structureKind = StructureKind::Frame;
    document.supportTable.setTextMatrix(2, 2, "1"); // two pins
    EXPECT_EQ(findStructureFault(document), std::nullopt);

    // Node 2 alone, held in X and Y but free to turn: the frame swings about it.
    document.supportTable.setTextMatrix(1, 1, "2");
    document.supportCount = "1";
    document.supportTable.setRows(2);
    const std::optional<std::string> fault = findStructureFault(document);
    ASSERT_TRUE(fault);
    // rfind with position 0 matches only at the start, so this is a prefix test on the message.
    EXPECT_EQ(fault->rfind("The structure is unstable at node ", 0), 0u) << *fault;
}

TEST(ModelChecks, AFloorOnOneSupportTips) {
    Document document;
    OpenProject(document, testing::sourcePath("examples/two-storey-floor.SDS"));
    // The floor must pass first, so the fault after cutting to one support row comes from that
    // change alone.
    ASSERT_EQ(findStructureFault(document), std::nullopt);
    document.supportCount = "1";
    document.supportTable.setRows(2);
    const std::optional<std::string> fault = findStructureFault(document);
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find("direction rotation"), std::string::npos) << *fault;
}

TEST(ModelChecks, ALoadAnywhereIsALoad) {
    Document document = threeNodeTruss();
    // Node 3's Y force is the only point load: set to zero the deck carries none, and moved onto
    // node 1, a supported node, it still counts as none.
    EXPECT_TRUE(deckCarriesLoad(analysisInput(document)));
    document.pointLoadTable.setTextMatrix(1, 3, "0");
    EXPECT_FALSE(deckCarriesLoad(analysisInput(document)));
    // A load straight into a support bends no member.
    document.pointLoadTable.setTextMatrix(1, 1, "1");
    document.pointLoadTable.setTextMatrix(1, 3, "-1000");
    EXPECT_FALSE(deckCarriesLoad(analysisInput(document)));
}

} // namespace
} // namespace kav
