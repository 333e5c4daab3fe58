// The chosen sections on the deck's input: each member's own area and inertia, and its weight
// where a support cannot take it directly: at the free end nodes of a truss, along the
// members of a floor.

#include "fea/deck_writer.h"
#include "fea/member_section_input.h"
#include "support/examples.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using testing::openExample;

TEST(MemberSectionInput, TrussMembersTakeTheirSectionAndHangTheirWeightOnFreeNodes) {
    // Nodes 1 (0, 0) and 2 (4, 0) held vertically, 3 (2, 1.5) loaded with 1000 kg down;
    // member 1 runs 1-2 (4 m), members 2 and 3 run to node 3 (2.5 m each).
    const Document document = openExample("three-node-truss.SDS");
    fea::AnalysisInput input = analysisInput(document);
    const std::size_t records = input.forces.size();
    applyMemberStiffness(document,
                         {{1, {12e-4, 300e-8, 100e-8, 10.0}},
                          {2, {5e-4, 20e-8, 20e-8, 4.0}},
                          {3, {5e-4, 20e-8, 20e-8, 4.0}}},
                         input);
    const fea::AnalysisInput::Material& chord = input.materials[0];
    EXPECT_DOUBLE_EQ(chord.properties[0], 12e-4);   // A
    EXPECT_DOUBLE_EQ(chord.properties[3], 300e-8);  // I3: bending in the plane
    EXPECT_DOUBLE_EQ(chord.properties[2], 100e-8);  // I2
    EXPECT_DOUBLE_EQ(chord.properties[4], 2.04e10); // E
    EXPECT_DOUBLE_EQ(chord.properties[7], 0.0) << "no uniform load on a truss member";
    // Node 3 takes half of each web's weight; the supports take the rest (a force at a held
    // freedom would be read as a settlement).
    ASSERT_EQ(input.forces.size(), records);
    const fea::AnalysisInput::Force& apex = input.forces.back();
    EXPECT_EQ(apex.node, 3);
    EXPECT_DOUBLE_EQ(apex.values[1], -1000.0 - 2 * (4.0 * 2.5 / 2));
    EXPECT_DOUBLE_EQ(apex.values[0], 0.0);
}

TEST(MemberSectionInput, FloorMembersCarryTheirWeightAlongThemDownward) {
    const Document document = openExample("two-storey-floor.SDS");
    const fea::AnalysisInput nominal = analysisInput(document);
    fea::AnalysisInput input = nominal;
    // Member 1 carries a floor load, member 5 none.
    applyMemberStiffness(document,
                         {{1, {27e-4, 1840e-8, 134e-8, 21.3}}, {5, {27e-4, 1840e-8, 134e-8, 21.3}}},
                         input);
    const std::unordered_map<int, int> sides = memberThirdAxisSides(document);
    for (int member : {1, 5}) {
        SCOPED_TRACE(member);
        const auto& weighed = input.materials[static_cast<std::size_t>(member - 1)];
        const auto& bare = nominal.materials[static_cast<std::size_t>(member - 1)];
        EXPECT_DOUBLE_EQ(weighed.properties[2], 1840e-8) << "I2: bending across the floor";
        EXPECT_DOUBLE_EQ(weighed.properties[3], 134e-8);
        EXPECT_NEAR(weighed.properties[7] - bare.properties[7], -21.3 * sides.at(member), 1e-9);
        EXPECT_DOUBLE_EQ(weighed.loadDirection, 3.0);
    }
    EXPECT_EQ(input.forces.size(), nominal.forces.size());
    EXPECT_EQ(input.materials[1].properties, nominal.materials[1].properties)
        << "a member without a chosen section keeps the nominal one";
}

} // namespace
} // namespace kav
