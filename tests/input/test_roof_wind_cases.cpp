// The wind tool writing its cases: "W left +Cpi", "W left -Cpi", ... added or replaced, the ones
// it wrote before and no longer writes deleted, a project of one set of loads first made the
// case "D", the current case kept, refused input writing nothing.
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

// Cells go to columns 1 onward in order; columns past the vector's end keep whatever they held.
void setRow(GridTable& table, int row, const std::vector<std::string>& cells) {
    for (std::size_t col = 0; col < cells.size(); ++col) {
        table.setTextMatrix(row, static_cast<int>(col) + 1, cells[col]);
    }
}

/// The gable, with a dead load of -1000 kg at node 2 in the force window; node 4 lies on
/// node 1, so member 3 (1-4) has zero length.
Document gable() {
    Document document;
    // Table sizes include row 0, which no data goes into: 5 rows hold nodes 1 to 4 and 4 rows hold
    // members 1 to 3.
    document.nodeTable = GridTable(5, 4);
    setRow(document.nodeTable, 1, {"1", "0", "0"});
    setRow(document.nodeTable, 2, {"2", "6", "2"});
    setRow(document.nodeTable, 3, {"3", "12", "0"});
    setRow(document.nodeTable, 4, {"4", "0", "0"});
    document.memberTable = GridTable(4, 7);
    setRow(document.memberTable, 1, {"1", "1", "2"});
    setRow(document.memberTable, 2, {"2", "2", "3"});
    setRow(document.memberTable, 3, {"3", "1", "4"});
    // The count is laid out before the row is written, giving one set of loads that
    // addRoofWindCases later turns into case "D".
    document.pointLoadCount = "1";
    applyCountLayout(document.pointLoadTable, layouts::pointLoad, document.pointLoadCount);
    setRow(document.pointLoadTable, 1, {"2", "0", "-1000"});
    return document;
}

/// The tool's texts in the order of its fields: q, s, windward, leeward, internal, members,
/// second windward, parallel, leeward wall, walls, slope, h/L, L/B, enclosure.
RoofWindTexts textsOf(const std::vector<std::string>& fields, bool overhangs = false,
                      bool derive = false) {
    // Member pointers let a positional list fill named fields: fields[i] goes to order[i], fields
    // not given keep their defaults, and a list of more than the 14 entries would index past
    // order.
    std::string RoofWindTexts::*const order[] = {&RoofWindTexts::pressure,
                                                 &RoofWindTexts::spacing,
                                                 &RoofWindTexts::windward,
                                                 &RoofWindTexts::leeward,
                                                 &RoofWindTexts::internal,
                                                 &RoofWindTexts::members,
                                                 &RoofWindTexts::windwardSecond,
                                                 &RoofWindTexts::parallel,
                                                 &RoofWindTexts::leewardWall,
                                                 &RoofWindTexts::walls,
                                                 &RoofWindTexts::slope,
                                                 &RoofWindTexts::heightOverLength,
                                                 &RoofWindTexts::lengthOverBreadth,
                                                 &RoofWindTexts::enclosure};
    RoofWindTexts texts;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        texts.*order[i] = fields[i];
    }
    texts.overhangs = overhangs;
    texts.derive = derive;
    return texts;
}

RoofWindTexts gableWind() {
    // Only the first six fields are set: members "1-2" are the two rafters, and the second
    // windward, parallel, walls and shape stay empty.
    return textsOf({"60", "5", "-0.9", "-0.5", "0.18", "1-2"});
}

std::vector<std::string> pointLoads(const GridTable& table) {
    std::vector<std::string> rows;
    // Every data row is listed, an empty one as two spaces, so comparing vectors checks the
    // table's row count as well as its loads.
    for (int row = 1; row < table.rows(); ++row) {
        rows.push_back(table.textMatrix(row, 1) + " " + table.textMatrix(row, 2) + " " +
                       table.textMatrix(row, 3));
    }
    return rows;
}

const LoadCase& caseNamed(const Document& document, const std::string& name) {
    // at() checks the index, so a name with no case fails the test instead of reading past the
    // vector.
    return document.loadCases.cases.at(static_cast<std::size_t>(loadCaseIndex(document, name)));
}

TEST(RoofWindCases, AProjectOfOneSetOfLoadsGetsItAsDAndTheWindCases) {
    Document document = gable();
    const RoofWindCasesOutcome outcome = addRoofWindCases(document, gableWind());
    ASSERT_TRUE(outcome.done()) << outcome.messages.front();
    // Uplift is the sum of FY over the nodes, to two decimals: 972 + 1584 + 612 = 3168.00 with
    // +Cpi, 648 + 936 + 288 = 1872.00 with -Cpi.
    EXPECT_EQ(outcome.summary,
              "The loads the project had are now the load case \"D\".\n"
              "q is the velocity pressure qh at strength level (ASCE 7-16), as the combinations' "
              "0.6W expects: a service-level pressure of an older code is about 40 % low.\n"
              "W left +Cpi (added): windward members 1 (Cpe -0.9), leeward members 2 (Cpe -0.5), "
              "internal Cpi +0.18, total uplift 3168.00 kg\n"
              "W left -Cpi (added): windward members 1 (Cpe -0.9), leeward members 2 (Cpe -0.5), "
              "internal Cpi -0.18, total uplift 1872.00 kg\n"
              "W right +Cpi (added): windward members 2 (Cpe -0.9), leeward members 1 (Cpe -0.5), "
              "internal Cpi +0.18, total uplift 3168.00 kg\n"
              "W right -Cpi (added): windward members 2 (Cpe -0.9), leeward members 1 (Cpe -0.5), "
              "internal Cpi -0.18, total uplift 1872.00 kg\n");
    ASSERT_EQ(document.loadCases.cases.size(), 5u);
    // D, index 0, stays current, so the window still shows the dead load while each wind case
    // keeps its own table, written to two decimals with a count of 3.
    EXPECT_EQ(document.loadCases.current, 0);
    EXPECT_EQ(pointLoads(document.pointLoadTable), std::vector<std::string>{"2 0 -1000"});
    EXPECT_EQ(
        pointLoads(caseNamed(document, "W left +Cpi").pointLoadTable),
        (std::vector<std::string>{"1 -324.00 972.00", "2 -120.00 1584.00", "3 204.00 612.00"}));
    EXPECT_EQ(caseNamed(document, "W left +Cpi").pointLoadCount, "3");
    // -Cpi: w = 60 (-0.9 + 0.18) 5 = -216 and 60 (-0.5 + 0.18) 5 = -96 kg/m, F = -w (-dy, dx).
    EXPECT_EQ(pointLoads(caseNamed(document, "W left -Cpi").pointLoadTable),
              (std::vector<std::string>{"1 -216.00 648.00", "2 -120.00 936.00", "3 96.00 288.00"}));
    // W right mirrors W left: node 1 takes node 3's load with FX negated, (204, 612) becoming
    // (-204, 612).
    EXPECT_EQ(
        pointLoads(caseNamed(document, "W right +Cpi").pointLoadTable),
        (std::vector<std::string>{"1 -204.00 612.00", "2 120.00 1584.00", "3 324.00 972.00"}));
    EXPECT_TRUE(document.modified());
}

TEST(RoofWindCases, ItsCasesAreReplacedItsOldOnesDeletedAndTheUsersKept) {
    Document document = gable();
    ASSERT_TRUE(startLoadCases(document, "D").done());
    // "W left" and "W left +Cpi" are names the tool owns, "W left gust" is not; after the adds the
    // last one, "W left +Cpi", is current.
    for (const char* name : {"W left", "W left gust", "W left +Cpi"}) {
        ASSERT_TRUE(addLoadCase(document, name).done());
    }
    // The uniform load goes into the current case, so the replace can be seen dropping loads the
    // tool does not write.
    document.uniformLoadCount = "1";
    applyCountLayout(document.uniformLoadTable, layouts::uniformLoad, document.uniformLoadCount);
    setRow(document.uniformLoadTable, 1, {"1", "-50"});
    document.loadCases.combinations = {{"D + W left", {{"D", 1.0}, {"W left", 1.0}}, 1.0}};

    const RoofWindCasesOutcome outcome = addRoofWindCases(document, gableWind());
    ASSERT_TRUE(outcome.done());
    EXPECT_NE(outcome.summary.find("W left +Cpi (replaced)"), std::string::npos);
    EXPECT_NE(outcome.summary.find("W right -Cpi (added)"), std::string::npos);
    // With Cpi 0.18 the tool writes only signed cases, so its own unsigned "W left" is deleted and
    // the summary says so last.
    EXPECT_TRUE(outcome.summary.ends_with(
        "Deleted, as the tool no longer writes them: W left; their factors left the "
        "combinations.\n"));
    std::vector<std::string> names;
    for (const LoadCase& loadCase : document.loadCases.cases) {
        names.push_back(loadCase.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"D", "W left gust", "W left +Cpi", "W left -Cpi",
                                               "W right +Cpi", "W right -Cpi"}));
    // Deleting "W left" moves "W left +Cpi" from 3 to 2; current follows it, and as the shown case
    // its new loads fill the window while its uniform count and cell are emptied.
    EXPECT_EQ(document.loadCases.current, 2);
    EXPECT_EQ(pointLoads(document.pointLoadTable).front(), "1 -324.00 972.00");
    EXPECT_EQ(document.uniformLoadCount, "");
    EXPECT_EQ(document.uniformLoadTable.textMatrix(1, 1), "");
    ASSERT_EQ(document.loadCases.combinations.size(), 1u);
    // The combination loses the deleted case's factor and keeps D's.
    EXPECT_EQ(document.loadCases.combinations[0].factors, (std::vector<CaseFactor>{{"D", 1.0}}));

    // Run again without Cpi: the cases of one sign each replace those of two.
    RoofWindTexts noCpi = gableWind();
    noCpi.internal = "0";
    // With Cpi 0 the unsigned names are written: the four signed cases go, and "W left" and "W
    // right" are added after the kept cases, "W left gust" untouched.
    ASSERT_TRUE(addRoofWindCases(document, noCpi).done());
    names.clear();
    for (const LoadCase& loadCase : document.loadCases.cases) {
        names.push_back(loadCase.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"D", "W left gust", "W left", "W right"}));
}

// Derived for slope 20 degrees, h/L 0.5, L/B 1, enclosed: Cp windward -0.4 and 0.0, leeward
// -0.6, parallel -0.9; times G 0.85: -0.34, 0, -0.51, -0.765; GCpi 0.18. On the gable
// (member 1 (0, 0)-(6, 2), member 2 (6, 2)-(12, 0), F = -w (-dy, dx) with w = 300 c):
//   W left +Cpi:   c = -0.52 and -0.69: member 1 (-312, 936), member 2 (414, 1242):
//                  1 (-156, 468), 2 (51, 1089), 3 (207, 621)
//   W left B -Cpi: c = 0 + 0.18 = 0.18 windward: member 1 (108, -324); leeward -0.51 + 0.18:
//                  member 2 (198, 594): 1 (54, -162), 2 (153, 135), 3 (99, 297)
TEST(RoofWindCases, CoefficientsDerivedFromTheShape) {
    Document document = gable();
    RoofWindTexts texts = gableWind();
    // With derive set the windward text is not parsed, so "not read" brings no refusal; slope, h/L
    // and L/B give the coefficients instead, and the enclosure, left empty, reads as enclosed in
    // the summary.
    texts.windward = "not read";
    texts.derive = true;
    texts.slope = "20";
    texts.heightOverLength = "0.5";
    texts.lengthOverBreadth = "1";
    const RoofWindCasesOutcome outcome = addRoofWindCases(document, texts);
    ASSERT_TRUE(outcome.done()) << outcome.messages.front();
    EXPECT_NE(outcome.summary.find(
                  "Coefficients of ASCE 7-16 Figure 27.3-1 for slope 20.00 degrees, h/L 0.5, L/B "
                  "1: Cp windward roof -0.4 and 0, leeward roof -0.6, roof parallel to the ridge "
                  "-0.9, walls 0.8 windward, -0.5 leeward, -0.7 side; each times G 0.85. Table "
                  "26.13-1, enclosed: GCpi +/-0.18.\n"),
              std::string::npos)
        << outcome.summary;
    // The parallel cases name the roof members as one compacted range, with the derived -0.9 times
    // 0.85 = -0.765.
    EXPECT_NE(outcome.summary.find("W parallel -Cpi (added): roof members 1-2 (Cpe -0.765)"),
              std::string::npos);
    // D plus ten wind cases: left, left B, right, right B and parallel, each with +Cpi and -Cpi.
    EXPECT_EQ(document.loadCases.cases.size(), 11u);
    EXPECT_EQ(pointLoads(caseNamed(document, "W left +Cpi").pointLoadTable),
              (std::vector<std::string>{"1 -156.00 468.00", "2 51.00 1089.00", "3 207.00 621.00"}));
    EXPECT_EQ(pointLoads(caseNamed(document, "W left B -Cpi").pointLoadTable),
              (std::vector<std::string>{"1 54.00 -162.00", "2 153.00 135.00", "3 99.00 297.00"}));

    // The slope from the roof: atan(2 / 6).
    Document fromModel = gable();
    // A fresh gable is used, since the first already holds the cases; an empty slope is measured
    // from the roof, rise 2 over run 6 giving 18.43 degrees, and "partial" raises GCpi from 0.18
    // to 0.55.
    texts.slope = "";
    texts.enclosure = "partial";
    const RoofWindCasesOutcome sloped = addRoofWindCases(fromModel, texts);
    ASSERT_TRUE(sloped.done()) << sloped.messages.front();
    EXPECT_NE(sloped.summary.find("for slope 18.43 degrees"), std::string::npos);
    EXPECT_NE(sloped.summary.find("partially enclosed: GCpi +/-0.55"), std::string::npos);
}

TEST(RoofWindCases, RefusedInputWritesNothing) {
    struct Row {
        const char* what;
        RoofWindTexts texts;
        std::vector<std::string> messages;
    };
    // An empty internal Cpi, second windward, parallel or leeward wall draws no message while an
    // empty spacing does; "1e999" overflows and is refused like "x"; walls "none" counts as no
    // walls; every fault found is listed, in field order.
    const Row rows[] = {
        {"pressure 0",
         textsOf({"0", "5", "-0.9", "-0.5", "", "1-2"}),
         {"Wind pressure q: must be a number above 0 (kg/m^2)"}},
        {"texts not numbers",
         textsOf({"60", "", "-0.9", "x", "0.18", "1-2"}),
         {"Bay spacing s: must be a number above 0 (m)", "Leeward Cpe: must be a number"}},
        {"missing member",
         textsOf({"60", "5", "-0.9", "-0.5", "", "1, 9"}),
         {"Members: member 9 does not exist"}},
        {"zero length",
         textsOf({"60", "5", "-0.9", "-0.5", "", "3"}),
         {"Members: member 3 has zero length"}},
        {"backward range",
         textsOf({"60", "5", "-0.9", "-0.5", "", "2-1"}),
         {"Members: \"2-1\" runs backwards"}},
        {"no list, no generated roof",
         textsOf({"60", "5", "-0.9", "-0.5", "", " "}),
         {"Members: the model is not a generated roof, so give the members the wind acts on"}},
        {"a wall that does not exist",
         textsOf({"60", "5", "-0.9", "-0.5", "", "1-2", "", "", "", "9"}),
         {"Walls: member 9 does not exist"}},
        {"a wall that is a roof member",
         textsOf({"60", "5", "-0.9", "-0.5", "", "1-2", "", "", "", "2"}),
         {"Walls: member 2 is a roof member too"}},
        {"overhangs without walls",
         textsOf({"60", "5", "-0.9", "-0.5", "", "1-2", "", "", "", "none"}, true),
         {"Overhangs: the model has no walls to tell them by: give the wall members"}},
        {"second windward and leeward wall not numbers",
         textsOf({"60", "5", "-0.9", "-0.5", "", "1-2", "x", "", "1e999"}),
         {"Second windward Cpe: must be a number", "Leeward wall Cpe: must be a number"}},
        {"a shape out of range",
         textsOf({"60", "5", "", "", "", "1-2", "", "", "", "", "91", "0", "nan", "closed"}, false,
                 true),
         {"Slope: must be a number from 0 to 90 (degrees)",
          "h/L: must be a number above 0, at most 100",
          "L/B: must be a number above 0, at most 100",
          "Enclosure: must be enclosed, partial or open"}},
        {"decimal commas", // other typos keep the field's own message
         textsOf({"6,5", "5,5", "-0,9", "x", "", "1-2"}),
         {"Wind pressure q: \"6,5\" is not a number (use a point for decimals)",
          "Bay spacing s: \"5,5\" is not a number (use a point for decimals)",
          "Windward Cpe: \"-0,9\" is not a number (use a point for decimals)",
          "Leeward Cpe: must be a number"}},
        {"a decimal comma in the shape",
         textsOf({"60", "5", "", "", "", "1-2", "", "", "", "", "2,5", "0,5", "1", ""}, false,
                 true),
         {"Slope: \"2,5\" is not a number (use a point for decimals)",
          "h/L: \"0,5\" is not a number (use a point for decimals)"}},
        {"a pressure whose loads no cell holds",
         textsOf({"1e308", "5", "-0.9", "-0.5", "0.18", "1-2"}),
         {"Pressure: the loads reach inf kg at node 1 in \"W left +Cpi\", beyond the 1000000 kg "
          "a load cell holds: check q, the bay spacing and the coefficients"}},
    };
    // Each row starts from a fresh gable; a refusal must not even turn its one set of loads into
    // "D", so the cases stay empty and the project unmodified.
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
    // Runs of consecutive numbers become "first-last" and the given order is kept, so {5, 3, 4}
    // gives "5, 3-4"; an empty list gives an empty text.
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
    // A fresh document offers no spacing text; once a generator's bay is set, 4.5f is written as
    // "4.5".
    document.mainTrussBay = 4.5f;
    EXPECT_EQ(knownBaySpacing(document), "4.5");
}

} // namespace
} // namespace kav
