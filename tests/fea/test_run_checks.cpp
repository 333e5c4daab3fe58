/*
 * Pins the order in which checkRunReadiness reports the first unmet condition on the three-node
 * truss example. Counts come first, then node cells, then member cells, then cells that are not
 * numbers, then the structure's shape, then the chosen sections, and otherwise Ready. The refusal
 * text for a cell that is not a number names the table, row, column caption and text, and adds a
 * hint for a decimal comma. runReadinessMessage gives the fixed message box texts, which are empty
 * for states without one.
 */
#include "fea/run_checks.h"

#include "model/project_file.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kav {
namespace {

// Cases that change two cells break one condition early in the order and one later, so the
// expected state shows which is checked first.
TEST(DeckRunChecks, FirstUnmetConditionDecides) {
    struct Case {
        const char* name;
        std::function<void(Document&)> change;
        RunReadiness expected;
    };
    const Case cases[] = {
        {"example", [](Document&) {}, RunReadiness::Ready},
        {"empty release and group",
         [](Document& d) {
             // Empty release (column 4) and group (column 6) cells do not count as missing member
             // data.
             d.memberTable.setTextMatrix(1, 4, "");
             d.memberTable.setTextMatrix(2, 6, "");
         },
         RunReadiness::Ready},
        {"fractional count", [](Document& d) { d.supportCount = "0.5"; }, RunReadiness::Ready},
        {"node count empty", [](Document& d) { d.nodeCount = ""; }, RunReadiness::CountsMissing},
        {"member count 0", [](Document& d) { d.memberCount = "0"; }, RunReadiness::CountsMissing},
        {"support count text", [](Document& d) { d.supportCount = "abc"; },
         RunReadiness::CountsMissing},
        {"counts before nodes",
         [](Document& d) {
             // A negative support count together with an empty node X still reports CountsMissing,
             // because counts are checked before node cells.
             d.supportCount = "-1";
             d.nodeTable.setTextMatrix(1, 2, "");
         },
         RunReadiness::CountsMissing},
        {"empty Y", [](Document& d) { d.nodeTable.setTextMatrix(3, 3, ""); },
         RunReadiness::NodesIncomplete},
        {"blank X counts as filled", [](Document& d) { d.nodeTable.setTextMatrix(3, 2, " "); },
         RunReadiness::Ready},
        {"empty Node2", [](Document& d) { d.memberTable.setTextMatrix(3, 3, ""); },
         RunReadiness::MembersIncomplete},
        {"empty Element", [](Document& d) { d.memberTable.setTextMatrix(1, 1, ""); },
         RunReadiness::MembersIncomplete},
        {"nodes before members",
         [](Document& d) {
             // An empty member number and an empty node number together report the node table
             // first.
             d.memberTable.setTextMatrix(1, 1, "");
             d.nodeTable.setTextMatrix(1, 1, "");
         },
         RunReadiness::NodesIncomplete},
        {"no section row", [](Document& d) { d.chosenSectionTable.setRows(1); },
         RunReadiness::NoCandidateSection},
        {"no section caption", [](Document& d) { d.chosenSectionTable.setTextMatrix(0, 0, ""); },
         RunReadiness::NoCandidateSection},
        {"a typo in X", [](Document& d) { d.nodeTable.setTextMatrix(2, 2, "abc"); },
         RunReadiness::CellNotANumber},
        {"a number with a unit", [](Document& d) { d.nodeTable.setTextMatrix(2, 2, "2.5m"); },
         RunReadiness::CellNotANumber},
        {"blanks around a number", [](Document& d) { d.nodeTable.setTextMatrix(2, 2, " 4.0 "); },
         RunReadiness::Ready},
        {"an exponent", [](Document& d) { d.pointLoadTable.setTextMatrix(1, 3, "-1E3"); },
         RunReadiness::Ready},
        {"cells before the shape",
         [](Document& d) {
             // Row 2's X becomes 0, putting node 2 on node 1, and row 3's X gets a comma; the
             // comma is reported, so typed cells are checked before the shape.
             d.nodeTable.setTextMatrix(2, 2, "0");
             d.nodeTable.setTextMatrix(3, 2, "2,0");
         },
         RunReadiness::CellNotANumber},
        {"the shape before sections",
         [](Document& d) {
             // No section rows plus a member naming node 9: the shape fault is reported, not the
             // missing section.
             d.chosenSectionTable.setRows(1);
             d.memberTable.setTextMatrix(1, 3, "9");
         },
         RunReadiness::ModelFaulty},
        {"a release code as a word", [](Document& d) { d.memberTable.setTextMatrix(1, 4, "pin"); },
         RunReadiness::CellNotANumber},
        {"a section property with a letter after it",
         [](Document& d) { d.chosenSectionTable.setTextMatrix(1, 1, "38.9x"); },
         RunReadiness::CellNotANumber},
        {"a section's name is not a number", [](Document&) {}, RunReadiness::Ready},
        {"a load typed with O for 0",
         [](Document& d) { d.pointLoadTable.setTextMatrix(1, 2, "O"); },
         RunReadiness::CellNotANumber},
        {"completeness before typos",
         [](Document& d) {
             // An unreadable node X and an empty member number: MembersIncomplete is reported
             // ahead of CellNotANumber.
             d.nodeTable.setTextMatrix(2, 2, "abc");
             d.memberTable.setTextMatrix(1, 1, "");
         },
         RunReadiness::MembersIncomplete},
        {"typos before sections",
         [](Document& d) {
             // A support cell "x" with no section rows reports the typo, not the sections.
             d.chosenSectionTable.setRows(1);
             d.supportTable.setTextMatrix(1, 2, "x");
         },
         RunReadiness::CellNotANumber},
        {"members before sections",
         [](Document& d) {
             d.chosenSectionTable.setRows(1);
             d.memberTable.setTextMatrix(2, 2, "");
         },
         RunReadiness::MembersIncomplete},
    };
    // A new Document per case keeps edits from one case out of the next.
    for (const Case& row : cases) {
        Document document;
        OpenProject(document, testing::sourcePath("examples/three-node-truss.SDS"));
        row.change(document);
        EXPECT_EQ(checkRunReadiness(document), row.expected) << row.name;
    }
}

// Row 3, column 2 of the node table is node 3's X; the message quotes the column caption and the
// exact text.
TEST(DeckRunChecks, ATypoIsNamedByTableRowColumnAndText) {
    Document document;
    OpenProject(document, testing::sourcePath("examples/three-node-truss.SDS"));
    document.nodeTable.setTextMatrix(3, 2, "abc");
    EXPECT_EQ(runRefusalMessage(document, checkRunReadiness(document)),
              "Node table, row 3, \"X (m.)\": \"abc\" is not a number. Correct it before "
              "\"4. Run\".");
}

// Typos that begin with a digit: the analysis would read the number in front and design
// another structure than the one typed.
TEST(DeckRunChecks, ATypoBeginningWithADigitIsRefused) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each text begins with digits that a lenient number reader could take in part; every one must
    // be refused whole, and only the decimal comma gets the extra hint.
    const Case cases[] = {
        {"1O", "\"1O\" is not a number"},
        {"3,1", "\"3,1\" is not a number (use a point for decimals)"},
        {"3.1l", "\"3.1l\" is not a number"},
        {"3.1.2", "\"3.1.2\" is not a number"},
        {"1e", "\"1e\" is not a number"},
        {"1 2", "\"1 2\" is not a number"},
    };
    for (const Case& row : cases) {
        Document document;
        OpenProject(document, testing::sourcePath("examples/three-node-truss.SDS"));
        // Column 3 of the point load table is the cell captioned "FY (kg.)", as the message shows.
        document.pointLoadTable.setTextMatrix(1, 3, row.text);
        EXPECT_EQ(runRefusalMessage(document, checkRunReadiness(document)),
                  std::string("Point load table, row 1, \"FY (kg.)\": ") + row.message +
                      ". Correct it before \"4. Run\".")
            << row.text;
    }
}

// NoCandidateSection and Ready have no message box text, so both give an empty string.
TEST(DeckRunChecks, MessagesAreTheMessageBoxTexts) {
    EXPECT_EQ(runReadinessMessage(RunReadiness::CountsMissing), "Input Data Not Complete!");
    EXPECT_EQ(runReadinessMessage(RunReadiness::NodesIncomplete),
              "Node Coordinate Data Not Complete!");
    EXPECT_EQ(runReadinessMessage(RunReadiness::MembersIncomplete),
              "Member Indicated Data Not Complete!");
    EXPECT_EQ(runReadinessMessage(RunReadiness::NoCandidateSection), "");
    EXPECT_EQ(runReadinessMessage(RunReadiness::Ready), "");
}

} // namespace
} // namespace kav
