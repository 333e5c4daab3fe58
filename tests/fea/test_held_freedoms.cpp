// Free motions that no load moves are held, and the model is analysed: a continuous floor beam
// (free to twist about its own line) gets the moments of the beam tables. A free motion its
// loads move is refused as before.

#include "fea/deck_writer.h"
#include "fea/engine/analysis_input.h"
#include "fea/engine/deck_reader.h"
#include "fea/engine/progress_sink.h"
#include "fea/run_checks.h"
#include "fea/stability_check.h"
#include "support/typed_projects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kav {
namespace {

using testing::continuousFloorBeam;
using testing::typedProject;

AnalysisResults analysed(const Document& document) {
    AnalysisResults results;
    fea::SilentProgress silent;
    const fea::AnalysisOutcome outcome =
        fea::runAnalysisInMemory(analysisInput(document), silent, results);
    EXPECT_TRUE(outcome.succeeded()) << outcome.reason;
    return results;
}

TEST(HeldFreedoms, AContinuousFloorBeamHasTheMomentsOfTheBeamTables) {
    // L = 4 m, w = 1000 kg/m. Two spans: M = wL^2/8 = 2000 kg m at the middle support, wL^2/16
    // = 1000 kg m at midspan. Three spans: 0.1 wL^2 = 1600 kg m at the inner supports,
    // 0.075 wL^2 = 1200 kg m at the middle of the outer spans (x = L/2: 0.4 wL x - w x^2 / 2),
    // 0.025 wL^2 = 400 kg m at the middle of the inner one (wL^2/8 - 0.1 wL^2). The same beam along (0.6, 0.8).
    struct Case {
        const char* name;
        int spans;
        double c, s;
        std::vector<double> supportMoments; ///< |M| at each member's first and second end
        std::vector<double> midspanMoments;
        const char* note;
    };
    const Case cases[] = {
        {"two spans", 2, 1.0, 0.0, {0, 2000, 2000, 0}, {1000, 1000}, "Node 3, rotation X"},
        {"three spans",
         3,
         1.0,
         0.0,
         {0, 1600, 1600, 1600, 1600, 0},
         {1200, 400, 1200},
         "Node 4, rotation X"},
        {"three spans, slanting",
         3,
         0.6,
         0.8,
         {0, 1600, 1600, 1600, 1600, 0},
         {1200, 400, 1200},
         "Node 4, rotation Y"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const Document document = continuousFloorBeam(row.spans, 4.0, 1000.0, row.c, row.s);
        EXPECT_EQ(findStructureFault(document), std::nullopt);
        EXPECT_EQ(heldFreedomsNote(document),
                  std::string(row.note) +
                      ": no member resists it and no load moves it; it is held for the analysis.");
        const AnalysisResults results = analysed(document);
        ASSERT_EQ(results.members.size(), static_cast<std::size_t>(row.spans));
        for (int m = 0; m < row.spans; ++m) {
            const MemberEndForces& member = results.members[static_cast<std::size_t>(m)];
            EXPECT_NEAR(std::fabs(member.first.momentY), row.supportMoments[2 * m], 0.01)
                << "member " << m + 1;
            EXPECT_NEAR(std::fabs(member.second.momentY), row.supportMoments[2 * m + 1], 0.01)
                << "member " << m + 1;
            EXPECT_NEAR(std::fabs(member.midspanMomentY), row.midspanMoments[m], 0.01)
                << "member " << m + 1;
            EXPECT_NEAR(member.first.torsion, 0.0, 0.01) << "member " << m + 1;
        }
    }
}

TEST(HeldFreedoms, TheDeckHoldsTheFreedomInARowOfItsOwn) {
    const Document document = continuousFloorBeam(2, 4.0, 1000.0);
    const std::string deck = analysisDeckText(document);
    // The support rows as before, then node 3 again: Z as its support holds it, and RX.
    EXPECT_NE(deck.find("BOUN\r\n"
                        "    1    0    0    0    1    0    0    0\r\n"
                        "    2    0    0    0    1    0    0    0\r\n"
                        "    3    0    0    0    1    0    0    0\r\n"
                        "    3    0    0    0    1    1    0    0\r\n"
                        "\r\n"),
              std::string::npos)
        << deck;
    // The deck's text and the deck in memory are one deck.
    const fea::AnalysisInput input = analysisInput(document);
    ASSERT_EQ(input.supports.size(), 4u);
    EXPECT_EQ(input.supports.back().node, 3);
    EXPECT_EQ(input.supports.back().codes, (std::array<int, 6>{0, 0, 1, 1, 0, 0}));
    AnalysisResults fromText;
    AnalysisResults fromInput;
    fea::SilentProgress silent;
    fea::DeckReader text = fea::DeckReader::fromText(deck);
    ASSERT_TRUE(fea::runAnalysisInMemory(text, silent, fromText).succeeded());
    ASSERT_TRUE(fea::runAnalysisInMemory(input, silent, fromInput).succeeded());
    ASSERT_EQ(fromText.members.size(), fromInput.members.size());
    for (std::size_t i = 0; i < fromText.members.size(); ++i) {
        EXPECT_EQ(fromText.members[i].second.momentY, fromInput.members[i].second.momentY);
    }
}

//   4 (4, 2)
//   |            a cross member cantilevered from node 2: a load on it turns the line of
//   1----2----3  beams about X, which no support and no member resists
Document floorBeamWithCantilever(const std::string& cantileverLoad) {
    return typedProject(
        "Floor", {"1 0 0", "2 4 0", "3 8 0", "4 4 2"},
        {"1 1 2 - - -", "2 2 3 - - -", "3 2 4 - - -"}, {"1 1 1 0", "2 1 1 0", "3 1 1 0"},
        {"[NO UNIFORM]", "3", "", "[UNIFORM]", "1 -1000", "2 -1000", "3 " + cantileverLoad});
}

TEST(HeldFreedoms, AFreeMotionTheLoadsMoveIsRefusedAsBefore) {
    struct Case {
        const char* name;
        Document document;
        const char* fault;
    };
    // A column on one pin under its own load: the load passes through the pin, but the
    // column topples once it leans, so a turn in the plane is never held.
    const Document column = typedProject("Frame", {"1 0 0", "2 0 3"}, {"1 1 2 - - -"}, {"1 1 1 0"},
                                         {"[NO POINT]", "1", "", "[POINT]", "2 0 -1000"});
    const Case cases[] = {
        {"a load on the cantilever turns the floor beam", floorBeamWithCantilever("-500"),
         "The structure is unstable at node 4, direction rotation X: it can move that way "
         "without straining its members. Add a support or a member that holds it."},
        {"a column on one pin", column,
         "The structure is unstable at node 2, direction rotation Z: it can move that way "
         "without straining its members. Add a support or a member that holds it."},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(findStructureFault(row.document), std::optional<std::string>(row.fault));
        EXPECT_EQ(heldFreedomsNote(row.document), "");
        // Nothing is held in the deck of a refused model.
        EXPECT_EQ(structureStability(row.document).held.size(), 0u);
    }
    // Unloaded, the cantilever turns the line with no load on it: held, and analysed.
    const Document unloaded = floorBeamWithCantilever("0");
    EXPECT_EQ(findStructureFault(unloaded), std::nullopt);
    EXPECT_EQ(heldFreedomsNote(unloaded),
              "Node 4, rotation X: no member resists it and no load moves it; it is held for "
              "the analysis.");
    const AnalysisResults results = analysed(unloaded);
    ASSERT_EQ(results.members.size(), 3u);
    EXPECT_NEAR(std::fabs(results.members[0].second.momentY), 2000.0, 0.01);
    EXPECT_NEAR(results.members[2].first.momentY, 0.0, 0.01);
}

TEST(HeldFreedoms, AModelWithoutLoadIsRefusedAsBefore) {
    // With no load every free motion would pass for balanced: the check stays what it was.
    const Document document = continuousFloorBeam(2, 4.0, 0.0);
    const std::optional<std::string> fault = findStructureFault(document);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->rfind("The structure is unstable at node 3, direction rotation X:", 0), 0u)
        << *fault;
    EXPECT_EQ(analysisDeckText(document).find("    3    0    0    0    1    1"), std::string::npos);
}

//   1----2----3        a pinned beam, 1000 kg down at node 2
//   4----5----6        a beam on two rollers, 1000 kg down at node 5, pushed 10 kg along X
//                      at node 4 and pulled back 10 kg at node 6: nothing moves it along X
Document twoBeams(const std::string& pushAtNode4) {
    return typedProject("Frame", {"1 0 0", "2 3 0", "3 6 0", "4 0 -2", "5 3 -2", "6 6 -2"},
                        {"1 1 2 - - -", "2 2 3 - - -", "3 4 5 - - -", "4 5 6 - - -"},
                        {"1 1 1 0", "3 0 1 0", "4 0 1 0", "6 0 1 0"},
                        {"[NO POINT]", "4", "", "[POINT]", "2 0 -1000", "5 0 -1000",
                         "4 " + pushAtNode4 + " 0", "6 -10 0"});
}

TEST(HeldFreedoms, ATranslationInThePlaneNoLoadMovesIsHeld) {
    const Document document = twoBeams("10");
    EXPECT_EQ(findStructureFault(document), std::nullopt);
    EXPECT_EQ(heldFreedomsNote(document), "Node 6, X: no member resists it and no load moves it; "
                                          "it is held for the analysis.");
    // The load at the held freedom goes into the restraint: written 0, as the engine would
    // take a value there for a displacement.
    const std::string deck = analysisDeckText(document);
    EXPECT_NE(deck.find("    6    0    1    1    0    0    0    0\r\n\r\nFORC"), std::string::npos)
        << deck;
    EXPECT_NE(deck.find("    6    0         0         0"), std::string::npos) << deck;
    // Both beams: PL/4 = 1000 x 6 / 4 = 1500 kg m at midspan; the lower one squeezed by 10 kg.
    const AnalysisResults results = analysed(document);
    ASSERT_EQ(results.members.size(), 4u);
    for (int m : {0, 2}) {
        EXPECT_NEAR(std::fabs(results.members[static_cast<std::size_t>(m)].second.momentZ), 1500.0,
                    0.01);
    }
    EXPECT_NEAR(std::fabs(results.members[2].first.axial), 10.0, 0.01);
    EXPECT_NEAR(std::fabs(results.members[3].first.axial), 10.0, 0.01);

    // Pushed 20 kg at one end and pulled back 10 at the other, the lower beam slides away.
    EXPECT_EQ(findStructureFault(twoBeams("20")),
              "The structure is unstable at node 6, direction X: it can move that way without "
              "straining its members. Add a support or a member that holds it.");
}

TEST(HeldFreedoms, TheNoteNamesEveryHeldFreedomOnce) {
    EXPECT_EQ(heldFreedomsNote(std::vector<FreeFreedom>{}), "");
    const std::vector<FreeFreedom> held = {
        {4, "rotation X", 3}, {9, "rotation X", 3}, {7, "rotation Y", 4}, {12, "rotation X", 3}};
    EXPECT_EQ(heldFreedomsNote(held),
              "Nodes 4, 9 and 12, rotation X; node 7, rotation Y: no member resists them and no "
              "load moves them; they are held for the analysis.");
}

} // namespace
} // namespace kav
