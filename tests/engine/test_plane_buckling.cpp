// The plane buckling analysis against its closed forms: a cantilever column (Euler) and a
// portal on pinned bases (the sway equation behind the alignment chart), each within 1 %.

#include "fea/engine/plane_buckling.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kav::fea {
namespace {

constexpr double E = 2.04e10;  // kg/m^2
constexpr double I = 1.84e-5;  // m^4 (H-200X100X21.3)
constexpr double A = 27.16e-4; // m^2

/// Members in a chain of straight segments, one material set each, of one section.
struct Frame {
    AnalysisInput input;

    int node(double x, double y) {
        const int number = static_cast<int>(input.nodes.size()) + 1;
        input.nodes.push_back({number, {x, y, 0.0}});
        return number;
    }
    void member(int first, int second) {
        const int number = static_cast<int>(input.elements.size()) + 1;
        input.elements.push_back({number, number, {first, second, 0}});
        AnalysisInput::Material material;
        material.set = number;
        material.elementClass = 1;
        material.properties = {A, 2.0 * I, I, I, E, E / 2.6, 0.0, 0.0};
        input.materials.push_back(material);
    }
    /// The members from node a to node b in n equal segments.
    void divided(int a, int b, int n) {
        const std::array<double, 3> from = input.nodes[static_cast<std::size_t>(a - 1)].coordinates;
        const std::array<double, 3> to = input.nodes[static_cast<std::size_t>(b - 1)].coordinates;
        int previous = a;
        for (int k = 1; k <= n; ++k) {
            const double t = static_cast<double>(k) / n;
            const int next =
                k == n ? b : node(from[0] + t * (to[0] - from[0]), from[1] + t * (to[1] - from[1]));
            member(previous, next);
            previous = next;
        }
    }
    void hold(int node, std::array<int, 6> codes) { input.supports.push_back({node, codes}); }
};

/*
 * A cantilever column of 4 m, fixed at its base, 10 000 kg on its top:
 *   Pcr = pi^2 E I / (2L)^2 = pi^2 x 2.04e10 x 1.84e-5 / 64 = 57 886 kg, lambda = 5.7886
 */
TEST(PlaneBuckling, ACantileverColumnBucklesAtEulersLoad) {
    Frame frame;
    const int base = frame.node(0.0, 0.0);
    const int top = frame.node(0.0, 4.0);
    frame.divided(base, top, 8);
    frame.hold(base, {1, 1, 1, 1, 1, 1});
    const std::vector<double> compression(frame.input.elements.size(), 10000.0);
    const PlaneBuckling buckling = planeBuckling(frame.input, compression);
    ASSERT_TRUE(buckling.found()) << buckling.failure;
    const double euler = M_PI * M_PI * E * I / (8.0 * 8.0) / 10000.0;
    EXPECT_NEAR(buckling.loadFactor, euler, 0.01 * euler);
    // The mode sways the top most, with the base held.
    EXPECT_DOUBLE_EQ(std::fabs(buckling.mode.at(top)[0]), 1.0);
    EXPECT_EQ(buckling.mode.at(base)[0], 0.0);
}

/*
 * A portal of 5 m columns and a 5 m beam of one section, pinned bases, 10 000 kg down each
 * column: sway buckling when k h tan(k h) = 6 (Ib / Ic)(h / b) = 6, k h = 1.34955, so
 * Pcr = (1.34955 / h)^2 E I = 27 344 kg (K = pi / 1.34955 = 2.33 in the chart), lambda 2.734.
 */
TEST(PlaneBuckling, APinnedPortalSwaysAtTheChartsLoad) {
    Frame frame;
    const int left = frame.node(0.0, 0.0);
    const int right = frame.node(5.0, 0.0);
    const int leftTop = frame.node(0.0, 5.0);
    const int rightTop = frame.node(5.0, 5.0);
    frame.divided(left, leftTop, 6);
    const std::size_t columnSegments = frame.input.elements.size();
    frame.divided(leftTop, rightTop, 6);
    frame.divided(right, rightTop, 6);
    frame.hold(left, {1, 1, 1, 1, 0, 0});
    frame.hold(right, {1, 1, 1, 1, 0, 0});
    std::vector<double> compression(frame.input.elements.size(), 10000.0);
    for (std::size_t e = columnSegments; e < 2 * columnSegments; ++e) {
        compression[e] = 0.0; // the beam
    }
    double kh = 1.3;
    for (int step = 0; step < 60; ++step) { // k h tan(k h) = 6 by Newton
        const double f = kh * std::tan(kh) - 6.0;
        const double slope = std::tan(kh) + kh / (std::cos(kh) * std::cos(kh));
        kh -= f / slope;
    }
    const double expected = (kh / 5.0) * (kh / 5.0) * E * I / 10000.0;
    const PlaneBuckling buckling = planeBuckling(frame.input, compression);
    ASSERT_TRUE(buckling.found()) << buckling.failure;
    EXPECT_NEAR(kh, 1.34955, 1e-4);
    EXPECT_NEAR(buckling.loadFactor, expected, 0.01 * expected);
    // Sway: both tops move the same way.
    EXPECT_GT(buckling.mode.at(leftTop)[0] * buckling.mode.at(rightTop)[0], 0.0);
}

TEST(PlaneBuckling, NothingInCompressionOrAMechanismGivesNoLoadFactor) {
    Frame frame;
    const int base = frame.node(0.0, 0.0);
    const int top = frame.node(0.0, 4.0);
    frame.member(base, top);
    frame.hold(base, {1, 1, 1, 1, 1, 1});
    EXPECT_FALSE(planeBuckling(frame.input, {-5000.0}).found());
    Frame loose;
    loose.member(loose.node(0.0, 0.0), loose.node(0.0, 4.0));
    EXPECT_EQ(planeBuckling(loose.input, {5000.0}).failure,
              "the structure is not stable in its plane");
}

} // namespace
} // namespace kav::fea
