#include "graphics/result_drawings.h"

#include "drawing_test_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kav {
namespace {

using testing::exampleTruss;
using testing::primitivesOf;

bool hasText(const Drawing& drawing, const std::string& part) {
    for (const DrawnText& text : primitivesOf<DrawnText>(drawing)) {
        if (text.text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

/// The lines of the drawing in one colour.
std::vector<DrawnLine> linesIn(const Drawing& drawing, int colour) {
    std::vector<DrawnLine> found;
    for (const DrawnLine& line : primitivesOf<DrawnLine>(drawing)) {
        if (line.colour == colour) {
            found.push_back(line);
        }
    }
    return found;
}

/// The lowest and highest Y the lines of one colour reach, the X axis included.
std::pair<double, double> verticalExtent(const Drawing& drawing, int colour) {
    double lowest = 0.0;
    double highest = 0.0;
    for (const DrawnLine& line : linesIn(drawing, colour)) {
        lowest = std::min({lowest, line.from.y, line.to.y});
        highest = std::max({highest, line.from.y, line.to.y});
    }
    return {lowest, highest};
}

TEST(ResultDrawings, UtilisationColoursAtTheirBounds) {
    const std::pair<std::optional<double>, int> cases[] = {
        {0.0, LightGreen}, {0.699, LightGreen}, {0.7, Yellow},        {1.0, Yellow},
        {1.001, LightRed}, {7.5, LightRed},     {std::nullopt, Grey},
    };
    for (const auto& [utilisation, colour] : cases) {
        EXPECT_EQ(utilisationColour(utilisation), colour) << utilisation.value_or(-1);
    }
    Document truss = exampleTruss();
    MemberResults results;
    results[1].utilisation = 0.5;
    results[2].utilisation = 1.2;
    const Drawing drawing = DrawUtilisation(truss, results);
    EXPECT_EQ(linesIn(drawing, LightGreen).size(), 1u);
    EXPECT_EQ(linesIn(drawing, LightRed).size(), 1u);
    EXPECT_EQ(linesIn(drawing, Grey).size(), 1u) << "member 3 has no section";
    EXPECT_TRUE(hasText(drawing, "0.50"));
    EXPECT_TRUE(hasText(drawing, "1.20"));
}

TEST(ResultDrawings, TheDeformedShapeIsMagnifiedByARoundScale) {
    Document truss = exampleTruss();
    NodeDisplacements moved{{1, {0, 0, 0}}, {2, {0.0004, 0, 0}}, {3, {0.0002, -0.001, 0}}};
    const Drawing drawing = DrawDeformedShape(truss, moved);
    // The view spans about 4.3 m: a tenth of it over 1 mm asks for 430, which rounds to 200.
    EXPECT_TRUE(hasText(drawing, "displacements x 200, the largest at node 3"));
    const std::vector<DrawnLine> deformed = linesIn(drawing, LightCyan);
    ASSERT_EQ(deformed.size(), 3u);
    // Member 2 runs from node 1 (still) to node 3, moved by 200 times its displacement.
    const DrawnLine& toApex = deformed[1];
    EXPECT_DOUBLE_EQ(toApex.from.x, 0.0);
    EXPECT_NEAR(toApex.to.x, 2.0 + 200 * 0.0002, 1e-12);
    EXPECT_NEAR(toApex.to.y, 1.5 - 200 * 0.001, 1e-12);

    EXPECT_TRUE(hasText(DrawDeformedShape(truss, {}), "not been analysed"));
    // Displacements larger than the model shrink: 10 m at node 3 over a 4.3 m view.
    EXPECT_TRUE(hasText(DrawDeformedShape(truss, {{3, {0, -10, 0}}}), "displacements x 0.02,"));
    EXPECT_TRUE(hasText(DrawDeformedShape(truss, {{1, {}}, {2, {}}, {3, {}}}), "no node moves"));
}

TEST(ResultDrawings, ASaggingMomentLiesBelowTheBeamOnItsTensionSide) {
    Document beam;
    beam.structureKind = StructureKind::Frame;
    testing::fillTable(beam.nodeTable, {{"1", "0", "0"}, {"2", "4", "0"}});
    testing::fillTable(beam.memberTable, {{"1", "1", "2", "", "", "1"}});
    MemberResults results;
    results[1].moment = std::array<double, 3>{-10.0, 20.0, -10.0};
    const Drawing drawing = DrawMomentDiagram(beam, results);
    const auto [lowest, highest] = verticalExtent(drawing, Yellow);
    EXPECT_LT(lowest, 0.0) << "sagging at midspan";
    EXPECT_GT(highest, 0.0) << "hogging over the ends";
    EXPECT_NEAR(-lowest, 2 * highest, 1e-9) << "20 below against 10 above";
    EXPECT_TRUE(hasText(drawing, "20.00")) << "the member's largest value is written";

    Document reversed = beam;
    testing::fillTable(reversed.memberTable, {{"1", "2", "1", "", "", "1"}});
    const auto [flippedLowest, flippedHighest] =
        verticalExtent(DrawMomentDiagram(reversed, results), Yellow);
    // The values are read along the member, so the same values on a member running right to
    // left lie on its right hand: above.
    EXPECT_NEAR(flippedHighest, -lowest, 1e-9);
    EXPECT_NEAR(flippedLowest, -highest, 1e-9);
}

TEST(ResultDrawings, NothingToShowIsSaidAndDrawsGrey) {
    Document truss = exampleTruss();
    EXPECT_TRUE(hasText(DrawMomentDiagram(truss, {}), "a truss carries axial forces only"));
    truss.structureKind = StructureKind::Frame;
    EXPECT_TRUE(hasText(DrawMomentDiagram(truss, {}), "no forces read"));
    const Drawing axial = DrawAxialForces(truss, {});
    EXPECT_EQ(linesIn(axial, Grey).size(), 3u);
    for (const DrawnText& text : primitivesOf<DrawnText>(axial)) {
        EXPECT_EQ(text.text.find("nan"), std::string::npos);
        EXPECT_EQ(text.text.find("inf"), std::string::npos);
    }
    MemberResults forces;
    forces[1].axialForce = -666.7;
    forces[2].axialForce = 833.3;
    const Drawing drawn = DrawAxialForces(truss, forces);
    EXPECT_EQ(linesIn(drawn, LightCyan).size(), 1u) << "the chord pulls";
    EXPECT_EQ(linesIn(drawn, LightRed).size(), 1u) << "a rafter pushes";
    EXPECT_TRUE(hasText(drawn, "667"));
}

} // namespace
} // namespace kav
