// The wind tool writing its cases: "W left" and "W right" added or replaced, a project of one
// set of loads first made the case "D", the current case kept, refused input writing nothing.
//
// The roof: a symmetric gable, nodes 1 (0, 0), 2 (6, 2), 3 (12, 0), members 1 = 1-2 and
// 2 = 2-3; q = 60 kg/m^2, s = 5 m, windward Cpe -0.9, leeward -0.5, Cpi 0.18 (see
// test_roof_wind.cpp): from the left node 1 (-324, 972), 2 (-120, 1584), 3 (204, 612), uplift
// 3168 kg, from the right its mirror image.

#include "input/load_case_operations.h"
#include "input/roof_wind_cases.h"
#include "model/table_columns.h"
#include "model/table_layouts.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

void setRow(GridTable& table, int row, const std::vector<std::string>& cells) {
    for (std::size_t col = 0; col < cells.size(); ++col) {
        table.setTextMatrix(row, static_cast<int>(col) + 1, cells[col]);
    }
}

/// The gable, with a dead load of -1000 kg at node 2 in the force window; node 4 lies on
/// node 1, so member 3 (1-4) has zero length.
Document gable() {
    Document document;
    document.nodeTable = GridTable(5, 4);
    setRow(document.nodeTable, 1, {"1", "0", "0"});
    setRow(document.nodeTable, 2, {"2", "6", "2"});
    setRow(document.nodeTable, 3, {"3", "12", "0"});
    setRow(document.nodeTable, 4, {"4", "0", "0"});
    document.memberTable = GridTable(4, 7);
    setRow(document.memberTable, 1, {"1", "1", "2"});
    setRow(document.memberTable, 2, {"2", "2", "3"});
    setRow(document.memberTable, 3, {"3", "1", "4"});
    document.pointLoadCount = "1";
    applyCountLayout(document.pointLoadTable, layouts::pointLoad, document.pointLoadCount);
    setRow(document.pointLoadTable, 1, {"2", "0", "-1000"});
    return document;
}

RoofWindTexts gableWind() {
    return {"60", "5", "-0.9", "-0.5", "0.18", "1-2"};
}

std::vector<std::string> pointLoads(const GridTable& table) {
    std::vector<std::string> rows;
    for (int row = 1; row < table.rows(); ++row) {
        rows.push_back(table.textMatrix(row, 1) + " " + table.textMatrix(row, 2) + " " +
                       table.textMatrix(row, 3));
    }
    return rows;
}

const LoadCase& caseNamed(const Document& document, const std::string& name) {
    return document.loadCases.cases.at(static_cast<std::size_t>(loadCaseIndex(document, name)));
}

TEST(RoofWindCases, AProjectOfOneSetOfLoadsGetsItAsDAndBothWindCases) {
    Document document = gable();
    const RoofWindCasesOutcome outcome = addRoofWindCases(document, gableWind());
    ASSERT_TRUE(outcome.done()) << outcome.messages.front();
    EXPECT_EQ(outcome.summary,
              "The loads the project had are now the load case \"D\".\n"
              "W left (added): windward members 1, leeward members 2, internal Cpi 0.18, total "
              "uplift 3168.00 kg\n"
              "W right (added): windward members 2, leeward members 1, internal Cpi 0.18, total "
              "uplift 3168.00 kg\n");
    ASSERT_EQ(document.loadCases.cases.size(), 3u);
    EXPECT_EQ(document.loadCases.current, 0);
    EXPECT_EQ(pointLoads(document.pointLoadTable), std::vector<std::string>{"2 0 -1000"});
    EXPECT_EQ(
        pointLoads(caseNamed(document, "W left").pointLoadTable),
        (std::vector<std::string>{"1 -324.00 972.00", "2 -120.00 1584.00", "3 204.00 612.00"}));
    EXPECT_EQ(caseNamed(document, "W left").pointLoadCount, "3");
    EXPECT_EQ(
        pointLoads(caseNamed(document, "W right").pointLoadTable),
        (std::vector<std::string>{"1 -204.00 612.00", "2 120.00 1584.00", "3 324.00 972.00"}));
    EXPECT_TRUE(document.modified());
}

TEST(RoofWindCases, ExistingWindCasesAreReplacedAndTheCurrentOneShowsItsNewLoads) {
    Document document = gable();
    ASSERT_TRUE(startLoadCases(document, "D").done());
    ASSERT_TRUE(addLoadCase(document, "W left").done());
    document.uniformLoadCount = "1";
    applyCountLayout(document.uniformLoadTable, layouts::uniformLoad, document.uniformLoadCount);
    setRow(document.uniformLoadTable, 1, {"1", "-50"});
    document.loadCases.combinations = {{"D + W left", {{"D", 1.0}, {"W left", 1.0}}, 1.0}};

    const RoofWindCasesOutcome outcome = addRoofWindCases(document, gableWind());
    ASSERT_TRUE(outcome.done());
    EXPECT_NE(outcome.summary.find("W left (replaced)"), std::string::npos);
    EXPECT_NE(outcome.summary.find("W right (added)"), std::string::npos);
    ASSERT_EQ(document.loadCases.cases.size(), 3u);
    EXPECT_EQ(document.loadCases.current, 1);
    EXPECT_EQ(pointLoads(document.pointLoadTable).front(), "1 -324.00 972.00");
    EXPECT_EQ(document.uniformLoadCount, "");
    EXPECT_EQ(document.uniformLoadTable.textMatrix(1, 1), "");
    EXPECT_EQ(document.loadCases.combinations.size(), 1u);
}

TEST(RoofWindCases, RefusedInputWritesNothing) {
    struct Row {
        const char* what;
        RoofWindTexts texts;
        std::vector<std::string> messages;
    };
    const Row rows[] = {
        {"pressure 0",
         {"0", "5", "-0.9", "-0.5", "", "1-2"},
         {"Wind pressure q: must be a number above 0 (kg/m^2)"}},
        {"texts not numbers",
         {"60", "", "-0.9", "x", "0.18", "1-2"},
         {"Bay spacing s: must be a number above 0 (m)", "Leeward Cpe: must be a number"}},
        {"missing member",
         {"60", "5", "-0.9", "-0.5", "", "1, 9"},
         {"Members: member 9 does not exist"}},
        {"zero length",
         {"60", "5", "-0.9", "-0.5", "", "3"},
         {"Members: member 3 has zero length"}},
        {"backward range",
         {"60", "5", "-0.9", "-0.5", "", "2-1"},
         {"Members: \"2-1\" runs backwards"}},
        {"no list, no generated roof",
         {"60", "5", "-0.9", "-0.5", "", " "},
         {"Members: the model is not a generated roof, so give the members the wind acts on"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Document document = gable();
        const RoofWindCasesOutcome outcome = addRoofWindCases(document, row.texts);
        EXPECT_EQ(outcome.messages, row.messages);
        EXPECT_TRUE(document.loadCases.cases.empty());
        EXPECT_FALSE(document.modified());
    }
}

TEST(RoofWindCases, CompactMemberLists) {
    const std::pair<std::vector<int>, const char*> rows[] = {{{}, ""},
                                                             {{21, 22, 23, 24, 25}, "21-25"},
                                                             {{1, 2, 3, 4, 7}, "1-4, 7"},
                                                             {{5, 3, 4}, "5, 3-4"}};
    for (const auto& [members, text] : rows) {
        EXPECT_EQ(compactMemberList(members), text);
    }
}

TEST(RoofWindCases, TheBaySpacingKnownFromTheGenerators) {
    Document document;
    EXPECT_EQ(knownBaySpacing(document), "");
    document.mainTrussBay = 4.5f;
    EXPECT_EQ(knownBaySpacing(document), "4.5");
}

} // namespace
} // namespace kav
