// The checks of a member for every load combination: the worst combination of each candidate,
// the allowable-stress factor and the reversal of a truss member's force.

#include "design/combination_checks.h"

#include "design/capacity_ratios.h"
#include "design/member_checks.h"
#include "design/prepare_design.h"
#include "design_test_model.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using testing::catalogueCandidate;
using testing::setChosenSections;
using testing::setGeometry;

constexpr std::int16_t ss400 = 2350;

MemberEndForces axial(int member, double force) {
    MemberEndForces forces;
    forces.member = member;
    forces.first.axial = force;
    forces.second.axial = -force;
    return forces;
}

const std::vector<CandidateProperties> candidates = {
    {6.0f, 1.0f, 10.0f}, // slender: carries tension, buckles
    {6.0f, 3.0f, 10.0f}, // stocky
};

TEST(CombinedVerdicts, EachCandidateTakesItsWorstCombination) {
    const float kl = 300.0f;
    const MemberEndForces tension = axial(1, -7000.0);
    const MemberEndForces compression = axial(1, 3000.0);
    const std::vector<CandidateVerdict> verdicts = combinedVerdicts(
        {&tension, &compression}, {1.0, 1.0}, StructureKind::Truss, kl, candidates, ss400);
    ASSERT_EQ(verdicts.size(), 2u);
    // The slender candidate passes the tension (0.6 x 2350 x 6 / 7000 = 1.21) but buckles.
    EXPECT_GT(*trussCapacityRatio(-7000.0f, kl, candidates[0], ss400), 1.0f);
    EXPECT_EQ(verdicts[0].combination, 1);
    EXPECT_EQ(verdicts[0].criterion, CandidateVerdict::Criterion::Compression);
    EXPECT_FALSE(verdicts[0].passes());
    EXPECT_EQ(*verdicts[0].ratio, *trussCapacityRatio(3000.0f, kl, candidates[0], ss400));
    // The stocky one: whichever ratio is smaller governs, and it passes both.
    const float inTension = *trussCapacityRatio(-7000.0f, kl, candidates[1], ss400);
    const float inCompression = *trussCapacityRatio(3000.0f, kl, candidates[1], ss400);
    EXPECT_EQ(*verdicts[1].ratio, std::min(inTension, inCompression));
    EXPECT_EQ(verdicts[1].combination, inTension < inCompression ? 0 : 1);
    EXPECT_TRUE(verdicts[1].passes());
}

TEST(CombinedVerdicts, AllowableStressFactorScalesTheRatioAndATieKeepsTheEarlier) {
    const MemberEndForces withWind = axial(1, -8000.0);
    const MemberEndForces gravity = axial(1, -6000.0);
    const std::vector<CandidateVerdict> verdicts = combinedVerdicts(
        {&gravity, &withWind}, {1.0, 4.0 / 3.0}, StructureKind::Truss, 100.0f, candidates, ss400);
    // 8000 kg at 4/3 the allowable stress is 6000 kg at 1: the same ratio, the first kept.
    EXPECT_FLOAT_EQ(*verdicts[0].ratio, TensionRatio(-6000.0f, 6.0f, ss400));
    EXPECT_EQ(verdicts[0].combination, 0);

    const MemberEndForces moment = [] {
        MemberEndForces forces;
        forces.first.momentZ = 200.0;
        return forces;
    }();
    const std::vector<CandidateVerdict> bending =
        combinedVerdicts({&moment}, {4.0 / 3.0}, StructureKind::Frame, 100.0f, candidates, ss400);
    EXPECT_FLOAT_EQ(*bending[0].ratio, 4.0f / 3.0f * BendingRatio(200.0f, 10.0f, ss400));
}

TEST(CheckMembersForCombinations, MarksWhatAnyCombinationFailsAndNamesTheGoverningForce) {
    Document document;
    DesignState state;
    setGeometry(document, {{"1", "0", "0"}, {"2", "3", "0"}}, {{"1", "1", "2"}});
    setChosenSections(document.chosenSectionTable,
                      {catalogueCandidate(SectionSeries::Angles, "L-50X50X3.06(kg/m)"),
                       catalogueCandidate(SectionSeries::HSection, "H-100X100X17.2(kg/m)")});
    ASSERT_TRUE(PrepareDesign(document, state));
    state.combinations = {{"D + L", {}, 1.0}, {"0.6D + 0.6W", {}, 1.0}};
    AnalysisResults gravity;
    gravity.members = {axial(1, -3000.0)};
    AnalysisResults uplift;
    uplift.members = {axial(1, 2500.0)};
    state.combinationResults = {gravity, uplift};

    checkMembersForCombinations(document, state);

    // The angle carries 3000 kg of tension but buckles under 2500 kg over 3 m.
    EXPECT_GT(*trussCapacityRatio(-3000.0f, 300.0f, state.candidates[0], ss400), 1.0f);
    EXPECT_TRUE(state.designMatrix.fails(1, 1));
    EXPECT_TRUE(state.designMatrix.passes(1, 2));
    const MemberCheck* check = state.checkOf(1);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->verdicts[0].combination, 1);
    const int governing = check->verdicts[1].combination;
    EXPECT_EQ(check->governingForce, governing == 0 ? -3000.0f : 2500.0f);
}

} // namespace
} // namespace kav
