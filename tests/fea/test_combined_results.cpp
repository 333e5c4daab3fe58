// The results of a combination as the factored sum of its cases, and the axial envelope of a
// truss member over the combinations.
//
// Worked example, member 1 a truss diagonal (axial force, kg, + compression):
//   D +1000, L +500, W left -1500 (uplift pulls it), W right -600
//   D                     1000
//   D + L                 1000 + 500                  = 1500  <- largest compression
//   D + 0.6W left         1000 - 0.6 x 1500           =  100
//   D + 0.6W right        1000 - 0.6 x 600            =  640
//   D + 0.75L + 0.45W left 1000 + 375 - 0.45 x 1500    =  700
//   0.6D + 0.6W left      600 - 900                   = -300  <- largest tension
//   0.6D + 0.6W right     600 - 360                   =  240

#include "fea/combined_results.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kav {
namespace {

constexpr double forceTolerance = 1e-9; // kg; sums of a few exact decimals

MemberEndForces truss(int member, double axial) {
    MemberEndForces forces{member, member, member + 1, {}, 0.0, 0.0, {}};
    forces.first.axial = axial;
    forces.second.axial = axial;
    return forces;
}

// A beam whose every resultant is a multiple of k, to see each one summed.
MemberEndForces beam(int member, double k) {
    return {member,
            2,
            3,
            {k, 2 * k, 3 * k, 4 * k, 5 * k, 6 * k},
            7 * k,
            8 * k,
            {-k, -2 * k, -3 * k, -4 * k, -5 * k, -6 * k}};
}

AnalysisResults caseOf(double diagonal, double beamScale, double sway, std::uint64_t revision) {
    AnalysisResults results;
    results.members = {truss(1, diagonal), beam(2, beamScale)};
    results.displacements = {{1, {0.0, 0.0, 0.0}},
                             {2, {sway, -sway, 0.5 * sway, 0.0, -sway, 2 * sway}}};
    results.revision = revision;
    return results;
}

const AnalysisResults dead = caseOf(1000.0, 10.0, 0.002, 7);
const AnalysisResults live = caseOf(500.0, 4.0, 0.001, 7);
const AnalysisResults windLeft = caseOf(-1500.0, -20.0, -0.010, 7);
const AnalysisResults windRight = caseOf(-600.0, -8.0, 0.004, 7);

TEST(CombinedResults, EveryResultantAndDisplacementIsTheFactoredSum) {
    // D + 0.75L + 0.45W left: beam scale 10 + 3 - 9 = 4; sway 0.002 + 0.00075 - 0.0045
    const AnalysisResults combined = combineResults({&dead, &live, &windLeft}, {1.0, 0.75, 0.45});
    ASSERT_EQ(combined.members.size(), 2u);
    EXPECT_NEAR(combined.members[0].first.axial, 700.0, forceTolerance);
    const MemberEndForces& sum = combined.members[1];
    const MemberEndForces expected = beam(2, 4.0);
    EXPECT_EQ(sum.member, 2);
    EXPECT_EQ(sum.firstNode, 2);
    EXPECT_EQ(sum.secondNode, 3);
    const double got[] = {sum.first.axial,    sum.first.shearY,   sum.first.shearZ,
                          sum.first.torsion,  sum.first.momentY,  sum.first.momentZ,
                          sum.midspanMomentY, sum.midspanMomentZ, sum.second.momentZ};
    const double want[] = {
        expected.first.axial,    expected.first.shearY,   expected.first.shearZ,
        expected.first.torsion,  expected.first.momentY,  expected.first.momentZ,
        expected.midspanMomentY, expected.midspanMomentZ, expected.second.momentZ};
    for (std::size_t i = 0; i < std::size(got); ++i) {
        EXPECT_NEAR(got[i], want[i], forceTolerance) << "resultant " << i;
    }
    const NodeDisplacement& node2 = combined.displacements.at(2);
    EXPECT_NEAR(node2.x, -0.00175, 1e-12);
    EXPECT_NEAR(node2.y, 0.00175, 1e-12);
    EXPECT_NEAR(node2.z, -0.000875, 1e-12);
    EXPECT_NEAR(node2.rotationX, 0.0, 1e-12);
    EXPECT_NEAR(node2.rotationY, 0.00175, 1e-12);
    EXPECT_NEAR(node2.rotationZ, -0.0035, 1e-12);
    EXPECT_EQ(combined.revision, 7u);
}

TEST(CombinedResults, MembersAreMatchedByNumberInTheFirstCasesOrder) {
    AnalysisResults reordered = live;
    std::swap(reordered.members[0], reordered.members[1]);
    const AnalysisResults combined = combineResults({&dead, &reordered}, {1.0, 1.0});
    ASSERT_EQ(combined.members.size(), 2u);
    EXPECT_EQ(combined.members[0].member, 1);
    EXPECT_NEAR(combined.members[0].first.axial, 1500.0, forceTolerance);
    EXPECT_NEAR(combined.members[1].first.axial, 14.0, forceTolerance);
}

TEST(CombinedResults, MissingMembersNodesOrFactorsAreRefused) {
    AnalysisResults withoutMember = live;
    withoutMember.members.pop_back();
    AnalysisResults withoutNode = live;
    withoutNode.displacements.erase(2);
    struct Row {
        const char* what;
        std::vector<const AnalysisResults*> results;
        std::vector<double> factors;
        const char* message;
    };
    const Row rows[] = {
        {"member", {&dead, &withoutMember}, {1.0, 1.0}, "member 2 has no forces in result 2"},
        {"node", {&dead, &withoutNode}, {1.0, 1.0}, "node 2 has no displacement in result 2"},
        {"factors", {&dead, &live}, {1.0}, "2 case results but 1 factors or names"},
        {"nothing", {}, {}, "no case results to combine"},
        {"null", {&dead, nullptr}, {1.0, 1.0}, "a missing result among the case results"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        try {
            combineResults(row.results, row.factors);
            ADD_FAILURE() << "not refused";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
    }
}

TEST(CombinedResults, AxialEnvelopeNamesTheGoverningCombinations) {
    struct Combination {
        const char* name;
        double dead, live, windLeft, windRight;
    };
    const Combination combinations[] = {
        {"D", 1.0, 0.0, 0.0, 0.0},
        {"D + L", 1.0, 1.0, 0.0, 0.0},
        {"D + 0.6W left", 1.0, 0.0, 0.6, 0.0},
        {"D + 0.6W right", 1.0, 0.0, 0.0, 0.6},
        {"D + 0.75L + 0.45W left", 1.0, 0.75, 0.45, 0.0},
        {"0.6D + 0.6W left", 0.6, 0.0, 0.6, 0.0},
        {"0.6D + 0.6W right", 0.6, 0.0, 0.0, 0.6},
    };
    std::vector<AnalysisResults> combined;
    std::vector<std::string> names;
    for (const Combination& combination : combinations) {
        combined.push_back(combineResults(
            {&dead, &live, &windLeft, &windRight},
            {combination.dead, combination.live, combination.windLeft, combination.windRight}));
        names.push_back(combination.name);
    }
    std::vector<const AnalysisResults*> pointers;
    for (const AnalysisResults& results : combined) {
        pointers.push_back(&results);
    }
    const std::vector<AxialEnvelope> envelopes = axialEnvelopes(pointers, names);
    ASSERT_EQ(envelopes.size(), 2u);
    EXPECT_EQ(envelopes[0].member, 1);
    EXPECT_NEAR(envelopes[0].compression.force, 1500.0, forceTolerance);
    EXPECT_EQ(envelopes[0].compression.combination, "D + L");
    EXPECT_NEAR(envelopes[0].tension.force, -300.0, forceTolerance);
    EXPECT_EQ(envelopes[0].tension.combination, "0.6D + 0.6W left");

    // A member never in tension has no tension combination.
    const std::vector<AxialEnvelope> deadOnly = axialEnvelopes({&dead}, {"D"});
    EXPECT_EQ(deadOnly[0].tension.force, 0.0);
    EXPECT_EQ(deadOnly[0].tension.combination, "");
}

} // namespace
} // namespace kav
