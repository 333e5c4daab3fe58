// The values the result pictures show, taken from a design of the shipped lattice truss and of
// a generated portal frame.

#include "generators/advisor.h"
#include "generators/portal.h"
#include "model/project_file.h"
#include "model/typed_readers.h"
#include "support/files.h"
#include "workflow/design_road.h"
#include "workflow/result_pictures.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

void design(Document& document, DesignState& state) {
    fea::SilentProgress progress;
    DesignReport report;
    const DesignRoadOutcome outcome = runDesignRoadInMemory(document, state, progress, report);
    ASSERT_TRUE(outcome.reported()) << outcome.message;
}

TEST(ResultPictures, TheLatticeTrussCarriesAxialForcesWithinItsSections) {
    Document document;
    OpenProject(document, testing::sourcePath("examples/lattice-truss.SDS"));
    DesignState state;
    EXPECT_FALSE(hasDesignResults(document, state));
    design(document, state);
    EXPECT_TRUE(hasDesignResults(document, state));

    const MemberResults results = memberResults(document, state, document.analysis);
    ASSERT_EQ(results.size(), 59u);
    for (const auto& [member, result] : results) {
        ASSERT_TRUE(result.axialForce) << member;
        EXPECT_FALSE(result.moment) << "a truss has no moment diagram";
        ASSERT_TRUE(result.utilisation) << member;
        EXPECT_GT(*result.utilisation, 0.0) << member;
        EXPECT_LE(*result.utilisation, 1.0) << "every member passes: " << member;
    }
    EXPECT_FALSE(document.analysis.displacements.empty()) << "Design reads the displacements too";
}

/// A generated portal (L1, L2, L3, Slope, Height, Bay Spancing, Dead Load, Live Load) with the
/// advisor's candidates.
Document generatedPortal(const std::array<const char*, 8>& texts, bool columns) {
    Document document;
    document.structureKind = StructureKind::Frame;
    const std::array<int, 8> controls{1, 2, 3, 7, 9, 10, 11, 12};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        document.portal.text(controls[i]) = texts[i];
    }
    EXPECT_TRUE(GeneratePortal(document, columns).passed());
    chooseAdvisorCandidates(document);
    return document;
}

TEST(ResultPictures, AFramesMomentsReadTheSameOnMirroredMembers) {
    // The portal of the worked example, columns included: symmetric about its ridge, and its
    // mirrored members all run from left to right.
    Document document = generatedPortal({"1.5", "8", "1.5", "1.2", "4", "6", "30", "50"}, true);
    DesignState state;
    design(document, state);

    const MemberResults results = memberResults(document, state, document.analysis);
    for (int member = 1; member <= 5; ++member) {
        const MemberResult& left = results.at(member);
        const MemberResult& right = results.at(11 - member);
        ASSERT_TRUE(left.moment && right.moment);
        EXPECT_NEAR((*left.moment)[0], (*right.moment)[2], 0.5) << member;
        EXPECT_NEAR((*left.moment)[1], (*right.moment)[1], 0.5) << member;
    }
    // Both columns run upward: their moments read alike.
    EXPECT_NEAR((*results.at(11).moment)[2], -(*results.at(12).moment)[2], 0.5)
        << "mirrored columns bend the other way round";
}

TEST(ResultPictures, SupportsStayWhereTheyAreUnderTheirOwnLoads) {
    // No cantilever on the left: the first support carries half a panel's load, the second a
    // whole one. Both go into the supports; neither moves, and the rafter is designed for
    // the roof's load alone.
    Document document = generatedPortal({"0", "20", "3", "2", "5", "6", "40", "30"}, false);
    DesignState state;
    design(document, state);
    for (int supportRow = 1; supportRow <= 2; ++supportRow) {
        const int node = *numberInCell(document.supportTable, supportRow, 1);
        EXPECT_EQ(document.analysis.displacements.at(node).y, 0.0) << "node " << node;
    }
}

} // namespace
} // namespace kav
