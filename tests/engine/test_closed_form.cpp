// Whole runs of small structures against results worked out by hand.

#include "engine_test_support.h"

#include "fea/engine/beam3d.h"
#include "fea/engine/element_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kav::fea::testing {
namespace {

constexpr double modulus = 2.04e10;
constexpr double inertia = 0.000008;

/// The three printed lines of element e in the STRE block, as words.
std::vector<std::vector<std::string>> resultantLines(EngineRun& run, int e) {
    auto listing = run.listing();
    for (std::size_t i = 0; i + 2 < listing.size(); ++i) {
        auto first = words(listing[i]);
        if (first.size() == 9 && first[0] == std::to_string(e) && first[2].rfind("NODE(", 0) == 0) {
            return {first, words(listing[i + 1]), words(listing[i + 2])};
        }
    }
    ADD_FAILURE() << "no resultants for element " << e;
    return {{}, {}, {}};
}

double printed(const std::string& word) {
    return std::stod(word);
}

TEST(ClosedForm, CantileverWithEndLoad) {
    const double P = 1000, L = 4;
    FrameDeck deck;
    deck.nodes = {{0, 0}, {L, 0}};
    deck.members = {{1, 2}};
    deck.supports = {{1, {1, 1, 0, 0, 0, 1}}};
    deck.loads = {{2, 0, -P}};
    EngineRun run(deck.text());
    ASSERT_FALSE(run.failed()) << run.failure();

    /// tip deflection P L^3 / 3 E I, tip rotation P L^2 / 2 E I
    const double EI = modulus * inertia;
    EXPECT_NEAR(run.displacement(2, 2), -P * L * L * L / (3 * EI), 1e-9 * P * L * L * L / EI);
    EXPECT_NEAR(run.displacement(6, 2), -P * L * L / (2 * EI), 1e-9 * P * L * L / EI);
    EXPECT_EQ(run.displacement(1, 2), 0.0);

    auto lines = resultantLines(run, 1);
    ASSERT_EQ(lines[0].size(), 9u);
    EXPECT_EQ(lines[0][2], "NODE(1)");
    EXPECT_EQ(lines[2][0], "NODE(2)");
    EXPECT_NEAR(printed(lines[0][3]), 0.0, 1e-6 * P);                  // no axial force
    EXPECT_NEAR(std::fabs(printed(lines[0][8])), P * L, 1e-4 * P * L); // 3-moment P L
    EXPECT_NEAR(std::fabs(printed(lines[2][6])), 0.0, 1e-6 * P * L);   // free end

    // The element's end forces in full precision: the support pushes back with P and P L.
    Engine& engine = run.engine();
    ElementCall call;
    call.resize(run.state().size);
    gatherElement(run.state(), call, 1);
    call.switchValue = FormResidual;
    std::copy_n(run.state().properties.begin(), propertiesPerSet, engine.propertyBuffer.begin());
    Beam3D(engine, call);
    EXPECT_NEAR(-call.P[1], P, 1e-9 * P);
    EXPECT_NEAR(std::fabs(call.P[5]), P * L, 1e-9 * P * L);
}

struct UniformSpanCase {
    const char* name;
    const char* direction;
    std::array<int, 6> firstSupport;
    std::array<int, 6> secondSupport;
    std::string area, inertia, modulus, shearModulus;
    int rotation;      ///< degree of freedom of the end rotation
    int midspanWord;   ///< word of the MIDSPAN line holding the bending moment
    int endMomentWord; ///< word of an end line holding the end moment
};

class UniformSpan : public ::testing::TestWithParam<UniformSpanCase> {};

TEST_P(UniformSpan, MidspanMomentIsWLSquaredOverEight) {
    const UniformSpanCase& c = GetParam();
    const double w = 1500, L = 4;
    FrameDeck deck;
    deck.nodes = {{0, 0}, {L, 0}};
    deck.members = {{1, 2, w, c.direction}};
    deck.supports = {{1, c.firstSupport}, {2, c.secondSupport}};
    deck.area = c.area;
    deck.inertia = c.inertia;
    deck.modulus = c.modulus;
    deck.shearModulus = c.shearModulus;
    EngineRun run(deck.text());
    ASSERT_FALSE(run.failed()) << run.failure();

    /// end rotations w L^3 / 24 E I, opposite at the two ends
    const double EI = std::stod(c.modulus) * std::stod(c.inertia);
    const double theta = w * L * L * L / (24 * EI);
    EXPECT_NEAR(std::fabs(run.displacement(c.rotation, 1)), theta, 1e-9 * theta);
    EXPECT_NEAR(run.displacement(c.rotation, 2), -run.displacement(c.rotation, 1), 1e-9 * theta);

    auto lines = resultantLines(run, 1);
    ASSERT_EQ(lines[1].size(), 3u);
    EXPECT_EQ(lines[1][0], "MIDSPAN");
    EXPECT_NEAR(std::fabs(printed(lines[1][c.midspanWord])), w * L * L / 8, 1e-4 * w * L * L);
    EXPECT_NEAR(printed(lines[0][c.endMomentWord]), 0.0, 1e-6 * w * L * L);
    EXPECT_NEAR(printed(lines[2][c.endMomentWord - 2]), 0.0, 1e-6 * w * L * L);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, UniformSpan,
    ::testing::Values(
        // A frame member loaded in its plane, pinned and on a roller.
        UniformSpanCase{"InPlane",
                        "2",
                        {1, 1, 0, 0, 0, 0},
                        {0, 1, 0, 0, 0, 0},
                        "0.1",
                        "0.000008",
                        "2.04E10",
                        "0",
                        6,
                        2,
                        8},
        // A floor member loaded across the floor, with only its Z translation restrained.
        UniformSpanCase{"Floor",
                        "3",
                        {0, 0, 1, 0, 0, 0},
                        {0, 0, 1, 0, 0, 0},
                        "1",
                        "1",
                        "2.04E6",
                        "1",
                        5,
                        1,
                        7}),
    [](const auto& info) { return std::string(info.param.name); });

// Bars 1-2 (4 m), 2-3 (3 m) and 1-3 (5 m); pin at 1, roller at 2, 1000 kg in X at 3.
// Joint 3: N13 = 1250 (tension), N23 = -750; joint 2: N12 = 0.
// Virtual work: u3 = (1250 x 1.25 x 5 + 750 x 0.75 x 3) / EA = 9500 / EA, v3 = -750 x 3 / EA.
TEST(ClosedForm, PinJointedTriangle) {
    const std::string deck = lines({
        "MESH",
        "TRIANGLE",
        record(5, {"3", "3", "1", "2", "2", "2"}),
        "COOR",
        record(5, {"1", "0"}) + record(10, {"0", "0"}),
        record(5, {"2", "0"}) + record(10, {"4", "0"}),
        record(5, {"3", "0"}) + record(10, {"4", "3"}),
        "",
        "ELEM",
        record(5, {"1", "1", "1", "2"}),
        record(5, {"2", "1", "2", "3"}),
        record(5, {"3", "1", "1", "3"}),
        "",
        "MATE",
        record(5, {"1", "2"}),
        record(10, {"2000000", "0.01", "0"}),
        "",
        "BOUN",
        record(5, {"1", "0", "1", "1"}),
        record(5, {"2", "0", "0", "1"}),
        "",
        "FORC",
        record(5, {"3", "0"}) + record(10, {"1000", "0"}),
        "",
        "END",
        "LINE",
        "TANG",
        "FORM",
        "SOLV",
        "STRE",
        "DISP",
        "END",
        "STOP",
    });
    EngineRun run(deck);
    ASSERT_FALSE(run.failed()) << run.failure();
    const double EA = 2000000 * 0.01;
    EXPECT_NEAR(run.displacement(1, 3), 9500 / EA, 1e-9 * 9500 / EA);
    EXPECT_NEAR(run.displacement(2, 3), -2250 / EA, 1e-9 * 9500 / EA);
    EXPECT_NEAR(run.displacement(1, 2), 0.0, 1e-12);

    // Force, stress, strain and elongation follow "   ELM   SET     " as 11-character fields.
    const auto listing = run.listing();
    const double expected[] = {0, -750, 1250};
    for (int e = 1; e <= 3; ++e) {
        std::string prefix = "   0" + std::to_string(e) + "   01     ";
        auto line = std::find_if(listing.begin(), listing.end(),
                                 [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        ASSERT_NE(line, listing.end()) << "element " << e;
        EXPECT_NEAR(std::stod(line->substr(prefix.size(), 11)), expected[e - 1], 1e-3);
        EXPECT_NEAR(std::stod(line->substr(prefix.size() + 11, 11)), expected[e - 1] / 0.01, 1e-1);
    }
}

TEST(ClosedForm, ReactionsBalanceTheLoads) {
    // A portal, fixed at 1 and pinned at 4, with node loads and a load along its beam.
    const double w = -800;
    FrameDeck deck;
    deck.nodes = {{0, 0}, {0, 3}, {4, 3}, {4, 0}};
    deck.members = {{1, 2}, {2, 3, w, "2"}, {3, 4}};
    deck.supports = {{1, {1, 1, 0, 0, 0, 1}}, {4, {1, 1, 0, 0, 0, 0}}};
    deck.loads = {{2, 1000, -500}, {3, 0, -2000}};
    EngineRun run(deck.text());
    ASSERT_FALSE(run.failed()) << run.failure();

    // Reactions are the element end forces, K u less the member loads, at restrained freedoms.
    Engine& engine = run.engine();
    EngineState& state = run.state();
    double reaction[5][7] = {};
    ElementCall call;
    call.resize(state.size);
    for (int e = 1; e <= 3; ++e) {
        gatherElement(state, call, e);
        call.switchValue = FormResidual;
        std::copy_n(state.properties.begin() + (e - 1) * propertiesPerSet, propertiesPerSet,
                    engine.propertyBuffer.begin());
        Beam3D(engine, call);
        for (int k = 1; k <= 2; ++k) {
            for (int j = 1; j <= 6; ++j) {
                reaction[call.nodes[k - 1]][j] -= call.P[(k - 1) * 6 + j - 1];
            }
        }
    }
    const double scale = 5000;
    // Free freedoms carry their applied loads exactly.
    EXPECT_NEAR(reaction[2][1], 1000, 1e-9 * scale);
    EXPECT_NEAR(reaction[3][2], -2000, 1e-9 * scale);
    // Restrained ones balance the loads: sum Fx, sum Fy and the moment about the origin.
    const double sumX = reaction[1][1] + reaction[4][1] + 1000;
    const double sumY = reaction[1][2] + reaction[4][2] - 500 - 2000 + w * 4;
    const double moment = reaction[1][6] + 4 * reaction[4][2] - 3 * 1000 + 4 * -2000 + 2 * w * 4;
    EXPECT_NEAR(sumX, 0.0, 1e-9 * scale);
    EXPECT_NEAR(sumY, 0.0, 1e-9 * scale);
    EXPECT_NEAR(moment, 0.0, 1e-9 * scale * 4);
}

} // namespace
} // namespace kav::fea::testing
