// The load case operations: a project of one set of loads becomes one of cases and back, the
// force window's tables always holding the current case's loads.

#include "input/load_case_operations.h"

#include "model/table_layouts.h"

#include <gtest/gtest.h>

#include <functional>

namespace kav {
namespace {

/// The point loads of the force window: (node, FX, FY) of each row the count gives.
std::vector<std::string> pointLoadsShown(const Document& document) {
    // Row 0 is skipped, so reading starts at the first data row; columns 1 to 3 of each row are
    // joined with single spaces, so "3", "0", "-1000" give "3 0 -1000".
    std::vector<std::string> loads;
    for (int row = 1; row < document.pointLoadTable.rows(); ++row) {
        std::string load;
        for (int col = 1; col <= 3; ++col) {
            load += document.pointLoadTable.textMatrix(row, col) + (col < 3 ? " " : "");
        }
        // A row with all three cells empty joins to just its two separators, so such rows drop out
        // and the list holds only rows with a load; a partly filled row is still kept.
        if (load != "  ") {
            loads.push_back(load);
        }
    }
    return loads;
}

/// The force window given one point load at the node, as a user types it.
void typePointLoad(Document& document, const std::string& node, const std::string& force) {
    document.pointLoadCount = "1";
    // The count is set and laid out before any cell is written, so row 1 exists; column 2 gets 0
    // and the force goes to column 3, so the load reads as "node 0 force".
    applyCountLayout(document.pointLoadTable, layouts::pointLoad, document.pointLoadCount);
    document.pointLoadTable.setTextMatrix(1, 1, node);
    document.pointLoadTable.setTextMatrix(1, 2, "0");
    document.pointLoadTable.setTextMatrix(1, 3, force);
}

// Names in stored order, so a whole list of cases can be compared at once.
std::vector<std::string> caseNames(const Document& document) {
    std::vector<std::string> names;
    for (const LoadCase& loadCase : document.loadCases.cases) {
        names.push_back(loadCase.name);
    }
    return names;
}

/// Dead load on node 3 ("D"), live load on node 2 ("L"), wind on node 1 ("W left", current),
/// and a combination of all three.
Document threeCases() {
    Document document;
    typePointLoad(document, "3", "-1000");
    // startLoadCases turns the load typed so far into case "D"; each addLoadCase makes its new
    // case current, so the next typePointLoad fills that case, leaving "W left" current at index
    // 2.
    EXPECT_TRUE(startLoadCases(document, "D").done());
    EXPECT_TRUE(addLoadCase(document, "L").done());
    typePointLoad(document, "2", "-500");
    EXPECT_TRUE(addLoadCase(document, "W left").done());
    typePointLoad(document, "1", "300");
    // The combination names its cases by name, which a rename or a delete has to carry through.
    document.loadCases.combinations = {
        {"D + L + W left", {{"D", 1.0}, {"L", 1.0}, {"W left", 1.0}}, 4.0 / 3.0}};
    return document;
}

TEST(LoadCaseOperations, EachCaseKeepsItsLoadsAsTheCasesAreShownInTurn) {
    Document document = threeCases();
    EXPECT_EQ(caseNames(document), (std::vector<std::string>{"D", "L", "W left"}));
    EXPECT_EQ(document.loadCases.current, 2);
    // The order leaves "W left" first, shows case 1 twice in a row and ends on 0, so the expected
    // rows hold only if each switch keeps the case left with its own loads and loads the one
    // shown.
    const std::pair<int, const char*> shownInTurn[] = {
        {0, "3 0 -1000"}, {2, "1 0 300"}, {1, "2 0 -500"}, {1, "2 0 -500"}, {0, "3 0 -1000"}};
    for (auto [index, loads] : shownInTurn) {
        ASSERT_TRUE(showLoadCase(document, index).done());
        EXPECT_EQ(document.loadCases.current, index);
        EXPECT_EQ(pointLoadsShown(document), std::vector<std::string>{loads}) << index;
    }
    // The model of one case, the document itself untouched.
    for (auto [index, loads] : {std::pair{0, "3 0 -1000"}, {1, "2 0 -500"}, {2, "1 0 300"}}) {
        // Each model is a Document of its own; current stays 0, the last case shown above, and
        // index 3 of three cases throws.
        EXPECT_EQ(pointLoadsShown(loadCaseModel(document, index)), std::vector<std::string>{loads});
    }
    EXPECT_EQ(document.loadCases.current, 0);
    EXPECT_THROW(loadCaseModel(document, 3), std::out_of_range);
}

TEST(LoadCaseOperations, EveryChangeMarksTheProjectModifiedAndMovesTheRevisionOn) {
    // Showing a case counts among the changes: it too must set modified and move the revision.
    const std::pair<const char*, std::function<LoadCaseOutcome(Document&)>> operations[] = {
        {"add", [](Document& d) { return addLoadCase(d, "S"); }},
        {"rename", [](Document& d) { return renameLoadCase(d, 1, "Live"); }},
        {"show", [](Document& d) { return showLoadCase(d, 0); }},
        {"delete", [](Document& d) { return deleteLoadCase(d, 1); }},
    };
    for (const auto& [name, operation] : operations) {
        Document document = threeCases();
        // Cleared after the setup, so only the operation under test can set the flag again.
        document.markUnmodified();
        const std::uint64_t revision = document.revision();
        ASSERT_TRUE(operation(document).done()) << name;
        EXPECT_TRUE(document.modified()) << name;
        EXPECT_NE(document.revision(), revision) << name;
    }
    Document unchanged = threeCases();
    unchanged.markUnmodified();
    // Storing the window into the current case is no change on its own: modified stays false.
    storeCurrentCase(unchanged);
    EXPECT_FALSE(unchanged.modified());
}

TEST(LoadCaseOperations, RefusalsSayWhyAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<LoadCaseOutcome(Document&)> operation;
        std::string message;
    };
    // Indexes count from 0 but messages from 1: index 3 reads "number 4", -1 "number 0" and 5
    // "number 6", each against the 3 cases. A line break, a tab and a character outside the code
    // page share one message.
    const Case cases[] = {
        {"an empty name", [](Document& d) { return addLoadCase(d, ""); },
         "A load case needs a name."},
        {"a name in use", [](Document& d) { return addLoadCase(d, "W left"); },
         "The project has a load case named \"W left\" already."},
        {"a rename to another's name", [](Document& d) { return renameLoadCase(d, 0, "L"); },
         "The project has a load case named \"L\" already."},
        {"a line break", [](Document& d) { return addLoadCase(d, "W\nright"); },
         "The name \"W\nright\" holds a character the project file cannot hold."},
        {"a tab", [](Document& d) { return renameLoadCase(d, 1, "L\t2"); },
         "The name \"L\t2\" holds a character the project file cannot hold."},
        {"a character outside the code page", [](Document& d) { return addLoadCase(d, "W→"); },
         "The name \"W→\" holds a character the project file cannot hold."},
        {"an index past the cases", [](Document& d) { return showLoadCase(d, 3); },
         "There is no load case number 4: the project has 3."},
        {"a negative index", [](Document& d) { return deleteLoadCase(d, -1); },
         "There is no load case number 0: the project has 3."},
        {"a rename past the cases", [](Document& d) { return renameLoadCase(d, 5, "X"); },
         "There is no load case number 6: the project has 3."},
        {"starting twice", [](Document& d) { return startLoadCases(d, "X"); },
         "The project has load cases already."},
    };
    for (const Case& row : cases) {
        Document document = threeCases();
        document.markUnmodified();
        EXPECT_EQ(row.operation(document).message, row.message) << row.name;
        EXPECT_FALSE(document.modified()) << row.name;
        EXPECT_EQ(caseNames(document), (std::vector<std::string>{"D", "L", "W left"}));
        EXPECT_EQ(document.loadCases.current, 2) << row.name;
    }
    // A fresh Document holds one set of loads and no cases: addLoadCase is refused until cases are
    // started, and starting with an empty name is refused too, so the cases stay empty.
    Document oneSet;
    EXPECT_EQ(addLoadCase(oneSet, "D").message,
              "The project holds one set of loads: start load cases first.");
    EXPECT_EQ(startLoadCases(oneSet, "").message, "A load case needs a name.");
    EXPECT_TRUE(oneSet.loadCases.empty());
}

TEST(LoadCaseOperations, ARenameAndADeleteCarryThroughTheCombinations) {
    Document document = threeCases();
    ASSERT_TRUE(renameLoadCase(document, 1, "Live").done());
    ASSERT_TRUE(deleteLoadCase(document, 0).done());
    EXPECT_EQ(caseNames(document), (std::vector<std::string>{"Live", "W left"}));
    // Deleting index 0 moves "W left" from 2 to 1 and current follows it, so the window still
    // shows its load.
    EXPECT_EQ(document.loadCases.current, 1);
    EXPECT_EQ(pointLoadsShown(document), std::vector<std::string>{"1 0 300"});
    // D's factor left with its case and L's took the new name, the others keeping their order.
    const std::vector<CaseFactor>& factors = document.loadCases.combinations.at(0).factors;
    ASSERT_EQ(factors.size(), 2u);
    EXPECT_EQ(factors[0].caseName, "Live");
    EXPECT_EQ(factors[1].caseName, "W left");
}

TEST(LoadCaseOperations, DeletingTheCurrentCaseShowsItsNeighbour) {
    Document document = threeCases();
    ASSERT_TRUE(showLoadCase(document, 1).done());
    // Deleting the shown case 1 shows the next one, "W left", now at index 1; deleting that last
    // case then shows the one before, D at 0.
    ASSERT_TRUE(deleteLoadCase(document, 1).done());
    EXPECT_EQ(document.loadCases.current, 1);
    EXPECT_EQ(pointLoadsShown(document), std::vector<std::string>{"1 0 300"});
    ASSERT_TRUE(deleteLoadCase(document, 1).done());
    EXPECT_EQ(document.loadCases.current, 0);
    EXPECT_EQ(pointLoadsShown(document), std::vector<std::string>{"3 0 -1000"});
}

TEST(LoadCaseOperations, TheLastCaseDeletedLeavesOneSetOfItsLoads) {
    Document document = threeCases();
    ASSERT_TRUE(deleteLoadCase(document, 0).done());
    ASSERT_TRUE(deleteLoadCase(document, 0).done());
    // Index 0 three times deletes D, L, then W left, the current case; with no cases left its load
    // stays as the one set, count included, and loadCaseModel(document, 0) still yields it.
    ASSERT_TRUE(deleteLoadCase(document, 0).done());
    EXPECT_TRUE(document.loadCases.empty());
    EXPECT_EQ(document.loadCases.current, 0);
    EXPECT_EQ(pointLoadsShown(document), std::vector<std::string>{"1 0 300"});
    EXPECT_EQ(document.pointLoadCount, "1");
    EXPECT_EQ(pointLoadsShown(loadCaseModel(document, 0)), std::vector<std::string>{"1 0 300"});
}

} // namespace
} // namespace kav
