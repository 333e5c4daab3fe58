// The calculation sheet of the shipped lattice truss, checked by hand.
//
// Member 34, a web member 0.80 m long in 997.03 kg of compression; its section
// L-50X50X3.06(kg/m): Ag 3.89 cm^2, r,min 1.53 cm; SS400, Fy 2350 kg/cm^2.

#include "model/project_file.h"
#include "report/calculation_sheet.h"
#include "support/files.h"
#include "workflow/design_road.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kav {
namespace {

class CalculationSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenProject(document, testing::sourcePath("examples/lattice-truss.SDS"));
        fea::SilentProgress progress;
        DesignReport report;
        ASSERT_TRUE(runDesignRoad(document, state, {folder / "kav.dat", folder / "kav.out"},
                                  progress, report)
                        .reported());
    }

    testing::ScratchFolder folder{"calculation-sheet"};
    Document document;
    DesignState state;
};

TEST_F(CalculationSheetTest, ACompressedWebMemberRecomputedByHand) {
    const CalculationSheet sheet = calculationSheet(document, state, 34);
    ASSERT_EQ(sheet.problem, "");
    EXPECT_EQ(sheet.chosenSection, "L-50X50X3.06(kg/m)");
    EXPECT_NEAR(sheet.axialForce, 997.03, 0.01);
    EXPECT_NEAR(sheet.effectiveLength, 80.0, 1e-3);

    // By hand: Cc = sqrt(2 pi^2 E / Fy); c = KL / r; q = c / Cc;
    // Fa = Fy (1 - q^2 / 2) / (5/3 + 3q/8 - q^3/8); ratio = Fa Ag / P.
    const double pi = 3.141592654;
    const double cc = std::sqrt(2 * pi * pi * 2040000.0 / 2350.0);
    const double c = 80.0 / 1.53;
    const double q = c / cc;
    const double fa = 2350.0 * (1 - q * q / 2) / (5.0 / 3 + 3 * q / 8 - q * q * q / 8);
    const double ratio = fa * 3.89 / 997.03;
    EXPECT_NEAR(sheet.slendernessLimit, cc, 0.01);

    const CandidateCalculation& chosen = sheet.candidates.front();
    ASSERT_TRUE(chosen.chosen) << "the lightest candidate is the one that passes first";
    EXPECT_EQ(chosen.verdict.criterion, CandidateVerdict::Criterion::Compression);
    EXPECT_NEAR(*chosen.slenderness, c, 0.05);
    EXPECT_NEAR(*chosen.allowable, fa, 0.05);
    EXPECT_NEAR(*chosen.actual, 997.03 / 3.89, 0.01);
    EXPECT_NEAR(*chosen.verdict.ratio, ratio, 0.001);
    EXPECT_TRUE(chosen.verdict.passes());

    const std::string text = calculationSheetText(sheet);
    EXPECT_NE(text.find("L-50X50X3.06(kg/m) *"), std::string::npos);
    // The sheet shows demand / capacity: 1 / 4.67.
    EXPECT_NE(text.find("0.21  pass"), std::string::npos) << text;
}

TEST_F(CalculationSheetTest, EveryVerdictIsTheDesignMatrixs) {
    for (int member : {1, 15, 34, 58}) {
        const CalculationSheet sheet = calculationSheet(document, state, member);
        for (std::size_t index = 0; index < sheet.candidates.size(); ++index) {
            EXPECT_EQ(sheet.candidates[index].verdict.passes(),
                      !state.designMatrix.fails(member, static_cast<int>(index) + 1))
                << "member " << member << ", candidate " << index + 1;
        }
    }
}

TEST_F(CalculationSheetTest, AMemberWithoutForcesSaysSoPlainly) {
    const CalculationSheet unknown = calculationSheet(document, state, 999);
    EXPECT_NE(unknown.problem.find("has no forces"), std::string::npos);
    EXPECT_EQ(calculationSheetText(unknown).find("nan"), std::string::npos);

    Document fresh;
    OpenProject(fresh, testing::sourcePath("examples/lattice-truss.SDS"));
    EXPECT_NE(calculationSheet(fresh, DesignState{}, 1).problem, "");
}

} // namespace
} // namespace kav
