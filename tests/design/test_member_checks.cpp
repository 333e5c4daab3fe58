// The member checks of trusses, floors and frames, and the marks they leave in the
// DesignMatrix.

#include "design/member_checks.h"

#include "design/prepare_design.h"
#include "design_test_model.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using testing::analysisOf;
using testing::candidate;
using testing::catalogueCandidate;
using testing::setChosenSections;
using testing::setGeometry;

constexpr std::int16_t ss400 = 2350;

/// One letter per candidate, lightest first: "P" passes the member, "X" fails it.
std::string verdicts(const DesignState& state, int member) {
    std::string letters;
    for (int candidate = 1; candidate <= state.designMatrix.candidateCount(); ++candidate) {
        letters += state.designMatrix.fails(member, candidate) ? 'X' : 'P';
    }
    return letters;
}

class TrussCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Members 1 and 3 are 3 m long, member 2 5 m, member 4 4 m.
        setGeometry(document, {{"1", "0", "0"}, {"2", "3", "0"}, {"3", "3", "4"}},
                    {{"1", "1", "2"}, {"2", "1", "3"}, {"3", "2", "1"}, {"4", "2", "3"}});
        setChosenSections(document.chosenSectionTable,
                          {catalogueCandidate(SectionSeries::Angles, "L-50X50X3.06(kg/m)"),
                           catalogueCandidate(SectionSeries::HSection, "H-100X100X17.2(kg/m)"),
                           candidate("H-UNREADABLE", "abc", "30", "2.47", "77")});
        ASSERT_TRUE(PrepareDesign(document, state));
    }

    Document document;
    DesignState state;
};

TEST_F(TrussCheckTest, CompressionTensionAndZeroForce) {
    const AnalysisResults forces = analysisOf({
        {"1", "10000"},   // H-100 at 3 m: ratio 1.53
        {"2", "1.0E+04"}, // H-100 at 5 m: ratio 0.56
        {"3", "-20000"},  // H-100 in tension: ratio 1.54
        {"4", "0.00"},    // no force: 0.01 kg of tension
    });
    CheckTrussMembers(forces, ss400, state);

    EXPECT_EQ(verdicts(state, 1), "XPX");
    EXPECT_EQ(verdicts(state, 2), "XXX");
    EXPECT_EQ(verdicts(state, 3), "XPX");
    // An Ag that is not a number cannot be shown adequate, even without force.
    EXPECT_EQ(verdicts(state, 4), "PPX");
    EXPECT_EQ(state.designMatrix.text(2, 2), "XH-100X100X17.2(kg/m)");
    EXPECT_EQ(state.designMatrix.text(1, 2), "H-100X100X17.2(kg/m)");
}

TEST_F(TrussCheckTest, OnlyTheFirstEndOfAMemberIsRead) {
    AnalysisResults forces = analysisOf({{"1", "-1.0"}});
    forces.members[0].second.axial = 1.0E+09;
    CheckTrussMembers(forces, ss400, state);
    EXPECT_EQ(verdicts(state, 1), "PPX");
}

TEST(MemberChecks, AZeroForceStaysATinyForceForTheLaterCandidates) {
    // Two candidates of Ag 0.00001 cm^2 and r,min 1 cm on a 10 m member without force. The
    // first is checked in tension at 0.01 kg: 1410 x 0.00001 / 0.01 = 1.41, passes. The 0.01 kg
    // stays with the member, so the second is checked in compression: c = 1000 > Cc,
    // Fa = 12 pi^2 E / (23 x 1000^2) = 10.50 kg/cm^2, 10.50 x 0.00001 / 0.01 = 0.0105, fails.
    Document document;
    DesignState state;
    setGeometry(document, {{"1", "0", "0"}, {"2", "10", "0"}}, {{"1", "1", "2"}});
    setChosenSections(document.chosenSectionTable, {candidate("A", "0.00001", "1", "1", "1"),
                                                    candidate("B", "0.00001", "2", "1", "1")});
    ASSERT_TRUE(PrepareDesign(document, state));
    CheckTrussMembers(analysisOf({{"1", "0"}}), ss400, state);
    EXPECT_EQ(verdicts(state, 1), "PX");
}

TEST(MemberChecks, ARatioOfExactlyOnePasses) {
    DesignState state;
    state.candidates = {{10.0f, 2.0f, 100.0f}};
    state.designMatrix.reset({"A"});
    for (int member : {1, 2, 3, 4}) {
        state.designMatrix.prepareMember(member);
    }
    // 0.6 x 2350 x 10 = 14 100 kg; 0.66 x 2350 x 100 / 100 = 1551 kg-m.
    CheckTrussMembers(analysisOf({{"1", "-14100"}, {"2", "-14101"}}), ss400, state);
    CheckFrameMembers(
        analysisOf({{"3", "0", {}, {"0", "1551", "0"}}, {"4", "0", {}, {"0", "1552", "0"}}}), ss400,
        state);
    EXPECT_EQ(verdicts(state, 1), "P");
    EXPECT_EQ(verdicts(state, 2), "X");
    EXPECT_EQ(verdicts(state, 3), "P");
    EXPECT_EQ(verdicts(state, 4), "X");
}

class BendingCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sx 77, 184, 322 and 323 cm^3; at 5000 kg-m, 322 gives 0.9988 and 323 gives 1.0019.
        state.candidates = {{21.9f, 2.47f, 77.0f},
                            {27.16f, 2.22f, 184.0f},
                            {40.0f, 3.0f, 322.0f},
                            {40.0f, 3.0f, 323.0f}};
        state.designMatrix.reset({"H-100X100X17.2(kg/m)", "H-200X100X21.3(kg/m)", "S322", "S323"});
        for (int member = 1; member <= 6; ++member) {
            state.designMatrix.prepareMember(member);
        }
    }

    DesignState state;
};

TEST_F(BendingCheckTest, FrameTakesTheLargestMomentZOfTheThreeRows) {
    const AnalysisResults forces = analysisOf({
        {"1", "0", {}, {"2000", "0", "0"}}, // H-200: ratio 1.43
        {"2", "0", {}, {"3000", "-5000", "1000"}},
        {"3", "0", {}, {"-5000", "1000", "3000"}},
        {"4", "0", {}, {"1000", "3000", "5.0E+03"}},
        {"5", "1.0E+06", {}, {"0", "0", "0"}},    // compression without moment
        {"6", "0", {"9999", "9999", "9999"}, {}}, // Moment-Y is a floor's concern
    });
    CheckFrameMembers(forces, ss400, state);
    EXPECT_EQ(verdicts(state, 1), "XPPP");
    for (int member : {2, 3, 4}) {
        EXPECT_EQ(verdicts(state, member), "XXXP") << "member " << member;
    }
    EXPECT_EQ(verdicts(state, 5), "PPPP");
    EXPECT_EQ(verdicts(state, 6), "PPPP");
}

TEST_F(BendingCheckTest, FloorTakesMomentYAndIgnoresMomentZ) {
    const AnalysisResults forces = analysisOf({
        {"1", "0", {"0", "-5000", "3000"}, {"99999", "0", "0"}},
        {"2", "0", {"0", "0", "0"}, {}},
    });
    CheckFloorMembers(forces, ss400, state);
    EXPECT_EQ(verdicts(state, 1), "XXXP");
    EXPECT_EQ(verdicts(state, 2), "PPPP");
}

TEST_F(BendingCheckTest, CheckMembersUsesTheKindAndTheGradeOfTheDocument) {
    Document document;
    document.analysis = analysisOf({{"1", "0", {"3000", "0", "0"}, {}}});
    document.structureKind = StructureKind::Frame; // reads Moment-Z: 0
    checkMembers(document, state);
    EXPECT_EQ(verdicts(state, 1), "PPPP");

    // H-200 at 3000 kg-m: 0.95 with SS400 (Fy 2350), 1.44 with SM520 (Fy 3550).
    document.structureKind = StructureKind::Floor;
    document.steelGrade = "SM520";
    checkMembers(document, state);
    EXPECT_EQ(verdicts(state, 1), "XPPP");
    document.steelGrade = "SS400 / SM400";
    checkMembers(document, state);
    EXPECT_EQ(verdicts(state, 1), "XXPP");

    document.steelGrade = "SS 400";
    EXPECT_THROW(checkMembers(document, state), std::invalid_argument);
}

TEST_F(BendingCheckTest, AModelWithoutAKindIsCheckedAsTheTrussItIsAnalysedAs) {
    Document document;
    document.analysis = analysisOf({{"1", "1.0E+06", {}, {}}});
    checkMembers(document, state);
    EXPECT_EQ(verdicts(state, 1), "XXXX") << "1000 t of compression fails every section";
}

} // namespace
} // namespace kav
