// The coefficients of a gable roof building by ASCE 7-16 Figure 27.3-1 (external Cp) and
// Table 26.13-1 (GCpi), read off the figure at its own slopes and ratios, and interpolated
// linearly between them by hand:
//   12.5 degrees, h/L 0.25: windward (-0.7 - 0.5) / 2 = -0.6 and (-0.18 + 0) / 2 = -0.09,
//                           leeward (-0.3 - 0.5) / 2 = -0.4
//   30 degrees, h/L 0.75:   windward (-0.2 - 0.3) / 2 = -0.25 and 0.2, leeward -0.6
//   50 degrees, h/L 1.0:    windward 0.3 + (5 / 15)(0.6 - 0.3) = 0.4 alone
//   5 degrees, h/L 0.75:    windward first zone (-0.9 - 1.3) / 2 = -1.1 and -0.18,
//                           leeward (-0.5 - 0.7) / 2 = -0.6
// Wind parallel to the ridge reads the first zone at (h/L)(L/B); the leeward wall -0.5 to
// L/B 1, -0.3 at 2, -0.2 from 4.

#include "input/wind_coefficients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kav {
namespace {

constexpr double tolerance = 1e-12;

TEST(WindCoefficients, TheRoofAgainstTheFigure) {
    const double none = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        double slope, heightOverLength;
        double windward, second, leeward; // second NaN: the figure gives one value
    };
    const Row rows[] = {
        {10, 0.25, -0.7, -0.18, -0.3}, {20, 0.5, -0.4, 0.0, -0.6},
        {25, 0.25, -0.2, 0.3, -0.6},   {45, 1.0, 0.0, 0.3, -0.6},
        {15, 2.0, -1.0, -0.18, -0.6},  {12.5, 0.25, -0.6, -0.09, -0.4},
        {30, 0.75, -0.25, 0.2, -0.6},  {12.5, 0.1, -0.6, -0.09, -0.4},
        {50, 1.0, 0.4, none, -0.6},    {75, 0.5, 0.75, none, -0.6},
        {5, 0.75, -1.1, -0.18, -0.6},  {0, 0.25, -0.9, -0.18, -0.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.slope << " degrees, h/L " << row.heightOverLength);
        const GableCoefficients c = asce7GableCoefficients({row.slope, row.heightOverLength, 1.0});
        EXPECT_NEAR(c.windwardRoof, row.windward, tolerance);
        if (std::isnan(row.second)) {
            EXPECT_FALSE(c.windwardRoofSecond.has_value());
        } else {
            ASSERT_TRUE(c.windwardRoofSecond.has_value());
            EXPECT_NEAR(*c.windwardRoofSecond, row.second, tolerance);
        }
        EXPECT_NEAR(c.leewardRoof, row.leeward, tolerance);
    }
}

TEST(WindCoefficients, WallsParallelWindAndInternalPressure) {
    struct Row {
        double heightOverLength, lengthOverBreadth;
        double leewardWall, parallelRoof;
    };
    const Row rows[] = {
        {0.25, 0.5, -0.5, -0.9}, {0.5, 1.0, -0.5, -0.9},  {0.5, 1.5, -0.4, -1.1},
        {0.5, 2.0, -0.3, -1.3},  {0.5, 3.0, -0.25, -1.3}, {0.1, 6.0, -0.2, -0.98},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "h/L " << row.heightOverLength << ", L/B " << row.lengthOverBreadth);
        const GableCoefficients c =
            asce7GableCoefficients({20.0, row.heightOverLength, row.lengthOverBreadth});
        EXPECT_NEAR(c.leewardWall, row.leewardWall, tolerance);
        EXPECT_NEAR(c.parallelRoof, row.parallelRoof, tolerance);
        EXPECT_EQ(c.windwardWall, 0.8);
        EXPECT_EQ(c.sideWall, -0.7);
    }
    EXPECT_EQ(internalCoefficient(Enclosure::Enclosed), 0.18);
    EXPECT_EQ(internalCoefficient(Enclosure::PartiallyEnclosed), 0.55);
    EXPECT_EQ(internalCoefficient(Enclosure::Open), 0.0);
    EXPECT_EQ(asce7GableCoefficients({20.0, 0.5, 1.0, Enclosure::PartiallyEnclosed}).internal,
              0.55);
}

TEST(WindCoefficients, ShapesOutOfRangeAreRefusedNamingTheField) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        BuildingShape shape;
        std::vector<std::string> messages;
    };
    const Row rows[] = {
        {{30.0, 0.5, 1.0}, {}},
        {{90.0, 100.0, 0.01}, {}},
        {{-1.0, 0.5, 1.0}, {"Slope: must be a number from 0 to 90 (degrees)"}},
        {{nan, 0.0, 1e308},
         {"Slope: must be a number from 0 to 90 (degrees)",
          "h/L: must be a number above 0, at most 100",
          "L/B: must be a number above 0, at most 100"}},
        {{30.0, -0.5, nan},
         {"h/L: must be a number above 0, at most 100",
          "L/B: must be a number above 0, at most 100"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(checkBuildingShape(row.shape), row.messages);
    }
}

} // namespace
} // namespace kav
