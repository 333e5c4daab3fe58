// The mesh blocks: generation rules, error lines, printouts and refused records.

#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace kav::fea::testing {
namespace {

/// A deck of one mesh: the control record (NUMNP, NUMEL, NUMMAT, NDM, NDF, NEN, extra, steps)
/// and the block lines, then END and STOP.
std::string meshDeck(std::initializer_list<std::string> control,
                     std::initializer_list<std::string> blocks) {
    std::string deck = lines({"MESH", "TEST MESH", record(5, control)});
    deck += lines(blocks);
    return deck + lines({"END", "STOP"});
}

std::string node(int n, int increment, std::initializer_list<std::string> values) {
    return record(5, {std::to_string(n), std::to_string(increment)}) + record(10, values);
}

bool contains(const std::vector<std::string>& listing, const std::string& text) {
    return std::find(listing.begin(), listing.end(), text) != listing.end();
}

TEST(ReadNodalValues, GeneratesEquallySpacedNodes) {
    EngineRun run(meshDeck({"6", "0", "0", "2", "1", "2"},
                           {"COOR", node(1, 1, {"0", "1"}), node(5, 0, {"8", "3"}), ""}));
    ASSERT_FALSE(run.failed()) << run.failure();
    const double x[] = {0, 2, 4, 6, 8, 0};
    const double y[] = {1, 1.5, 2, 2.5, 3, 0};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_DOUBLE_EQ(run.state().X(1, n), x[n - 1]) << n;
        EXPECT_DOUBLE_EQ(run.state().X(2, n), y[n - 1]) << n;
    }
    // Every node is printed, node 6 (never given) with zeros.
    auto listing = run.listing();
    EXPECT_TRUE(contains(listing, "     NODAL COORDINATES"));
    EXPECT_TRUE(contains(listing, "      NODE           1  COORD                    2  COORD"
                                  "             "));
    auto printed = std::find_if(listing.begin(), listing.end(), [](const std::string& line) {
        return words(line) == std::vector<std::string>{"6", "0.0000", "0.0000"};
    });
    EXPECT_NE(printed, listing.end());
}

TEST(ReadNodalValues, RepeatedNodeAfterAnIncrementFailsTheRun) {
    EngineRun run(meshDeck({"3", "0", "0", "1", "1", "2"},
                           {"COOR", node(1, 1, {"0"}), node(1, 0, {"5"}), ""}));
    EXPECT_TRUE(run.failed());
}

TEST(ReadNodalValues, ForceAndTemperaturePrintoutsSkipZeroNodes) {
    EngineRun run(
        meshDeck({"3", "0", "0", "1", "2", "2"}, {"FORC", node(1, 0, {"0", "0"}), "", "TEMP",
                                                  node(2, 0, {"0"}), node(3, 0, {"25"}), ""}));
    ASSERT_FALSE(run.failed()) << run.failure();
    auto listing = run.listing();
    EXPECT_FALSE(contains(listing, "     NODAL FORCE/DISPL"));
    EXPECT_TRUE(contains(listing, "     NODAL TEMPERATURE DATA"));
    auto temperatureLines = std::count_if(listing.begin(), listing.end(), [](const auto& line) {
        auto w = words(line);
        return w.size() == 2 && (w[1] == "0.0000" || w[1] == "25.0000");
    });
    EXPECT_EQ(temperatureLines, 1);
    EXPECT_EQ(run.state().temperatures, (std::vector<double>{0, 0, 25}));
}

TEST(ReadNodalValues, LoadStepMarkersSelectTheLoadsOfEarlierSteps) {
    const std::string deck =
        meshDeck({"3", "0", "0", "1", "1", "2", "0", "2"},
                 {"FORC", "LOADS BY STEP", "S   1", node(2, 0, {"100"}), "S   2",
                  node(3, 0, {"200"}), "", "TEMP", node(1, 0, {"7"}), ""});
    EngineRun first(deck, 1);
    ASSERT_FALSE(first.failed()) << first.failure();
    EXPECT_EQ(first.state().forces, (std::vector<double>{0, 100, 0}));
    // The block's remaining lines were passed over: TEMP is still read.
    EXPECT_EQ(first.state().temperatures, (std::vector<double>{7, 0, 0}));
    EngineRun second(deck, 2);
    ASSERT_FALSE(second.failed()) << second.failure();
    EXPECT_EQ(second.state().forces, (std::vector<double>{0, 100, 200}));
}

std::string element(int e, int set, int first, int second, int increment = 0) {
    return record(5, {std::to_string(e), std::to_string(set), std::to_string(first),
                      std::to_string(second), std::to_string(increment)});
}

TEST(ReadElements, GeneratesMissingElementsFromTheRecordBefore) {
    EngineRun run(meshDeck({"8", "4", "1", "1", "1", "2"},
                           {"ELEM", element(1, 1, 1, 2, 1), element(4, 1, 7, 8), ""}));
    ASSERT_FALSE(run.failed()) << run.failure();
    EngineState& state = run.state();
    const int expected[4][3] = {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {7, 8, 1}};
    for (int e = 1; e <= 4; ++e) {
        EXPECT_EQ(state.IX(1, e), expected[e - 1][0]) << e;
        EXPECT_EQ(state.IX(2, e), expected[e - 1][1]) << e;
        EXPECT_EQ(state.materialOf(e), expected[e - 1][2]) << e;
    }
    auto listing = run.listing();
    EXPECT_TRUE(contains(listing, "      0002 1     00000002      00000003   "));
    EXPECT_TRUE(contains(listing, "   ELEMENT  MATERIAL           01 NODE       02 NODE    "));
}

TEST(ReadElements, ErrorLinesLeaveTheRunGoing) {
    EngineRun run(
        meshDeck({"4", "3", "1", "1", "1", "2"},
                 {"ELEM", element(1, 1, 1, 9), element(2, 1, 2, 3), element(1, 1, 3, 4), ""}));
    ASSERT_FALSE(run.failed()) << run.failure();
    auto listing = run.listing();
    EXPECT_TRUE(contains(listing, "     **ERROR 04** ELEMENT 1  HAS ILLEGAL NODES"));
    EXPECT_TRUE(contains(listing, "     **ERROR 03** ELEMENT 1  APPEARS AFTER ELEMENT 3 "));
    EXPECT_EQ(run.state().materialOf(1), 0); // no material: left out of the analysis
    EXPECT_EQ(run.state().materialOf(2), 1);
}

TEST(ReadElements, MaterialSetOutsideTheTableIsRefused) {
    EngineRun run(meshDeck({"4", "1", "1", "1", "1", "2"}, {"ELEM", element(1, 2, 1, 2), ""}));
    EXPECT_TRUE(run.failed());
}

std::string codes(int n, int increment, std::initializer_list<std::string> values) {
    return record(5, {std::to_string(n), std::to_string(increment)}) + record(5, values);
}

TEST(ReadBoundaryCodes, NegativeCodesRestrainTheNodesBetween) {
    EngineRun run(meshDeck({"6", "0", "0", "1", "3", "2"},
                           {"BOUN", codes(1, 1, {"-1", "-1", "0"}), codes(4, 0, {"1", "1", "0"}),
                            codes(6, 1, {"-1", "0", "0"}), codes(5, 0, {"0", "0", "1"}), ""}));
    ASSERT_FALSE(run.failed()) << run.failure();
    EngineState& state = run.state();
    const int expected[6][3] = {{-1, -1, 0}, {1, 1, 0}, {1, 1, 0},
                                {1, 1, 0},   {0, 0, 1}, {-1, 0, 0}};
    for (int n = 1; n <= 6; ++n) {
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(state.code(j, n), expected[n - 1][j - 1]) << n << " " << j;
        }
    }
    auto listing = run.listing();
    // Node 5's codes print; nodes without a restraint do not.
    auto rows = std::count_if(listing.begin(), listing.end(), [](const std::string& line) {
        auto w = words(line);
        return w.size() == 4 && std::isdigit(static_cast<unsigned char>(w[0][0]));
    });
    EXPECT_EQ(rows, 6);
    EXPECT_TRUE(std::any_of(listing.begin(), listing.end(), [](const std::string& line) {
        return words(line) == std::vector<std::string>{"5", "0", "0", "1"};
    }));
}

TEST(ReadBoundaryCodes, NodeBeyondTheTableFailsTheRun) {
    EngineRun run(meshDeck({"3", "0", "0", "1", "3", "2"}, {"BOUN", codes(4, 0, {"1"}), ""}));
    EXPECT_TRUE(run.failed());
}

TEST(ReadMesh, ProblemSizeAndUnknownClass) {
    EngineRun run(meshDeck({"2", "1", "2", "2", "2", "2"},
                           {"", "PRIN", "MATE", record(5, {"1", "45"}), record(5, {"2", "7"}), "",
                            "ELEM", element(1, 2, 1, 2), ""}));
    ASSERT_FALSE(run.failed()) << run.failure();
    auto listing = run.listing();
    EXPECT_EQ(listing[0], " 0 ");
    EXPECT_EQ(listing[1], " TEST MESH");
    EXPECT_EQ(listing[2], "     NUMBER OF NODAL POINTS       = 2 ");
    EXPECT_EQ(listing[9], "     NUMBER OF STEP LOAD          = 0 ");
    EXPECT_TRUE(contains(listing, " 0 TEST MESH"));
    EXPECT_TRUE(contains(listing, "     MATERIAL SET 1  FOR ELEMENT TYPE 45      "));
    EXPECT_TRUE(contains(listing, "     **FATAL ERROR 04** ELEMENT CLASS NUMBER 45  INPUT"));
    EXPECT_EQ(run.state().elementClasses, (std::vector<int>{45, 7}));
}

TEST(ReadMesh, DeckEndingInsideABlockFailsTheRun) {
    EngineRun run(
        lines({"MESH", "T", record(5, {"2", "0", "0", "1", "1", "2"}), "COOR", node(1, 0, {"1"})}));
    EXPECT_TRUE(run.failed());
}

} // namespace
} // namespace kav::fea::testing
