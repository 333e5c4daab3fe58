#include "input/wind_coefficients.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace kav {

namespace {

constexpr std::array<double, 8> slopes = {10.0, 15.0, 20.0, 25.0, 30.0, 35.0, 45.0, 60.0};
constexpr std::array<double, 3> ratios = {0.25, 0.5, 1.0};
constexpr double steepSlope = 60.0; // from here on the windward roof takes 0.01 theta

using SlopeRow = std::array<double, slopes.size()>;

// Figure 27.3-1, windward roof, by h/L: the first (suction) and the second value.
constexpr std::array<SlopeRow, 3> windwardFirst = {{
    {-0.7, -0.5, -0.3, -0.2, -0.2, 0.0, 0.0, 0.0},
    {-0.9, -0.7, -0.4, -0.3, -0.2, -0.2, 0.0, 0.0},
    {-1.3, -1.0, -0.7, -0.5, -0.3, -0.2, 0.0, 0.0},
}};
constexpr std::array<SlopeRow, 3> windwardSecond = {{
    {-0.18, 0.0, 0.2, 0.3, 0.3, 0.4, 0.4, 0.6},
    {-0.18, -0.18, 0.0, 0.2, 0.2, 0.3, 0.4, 0.6},
    {-0.18, -0.18, -0.18, 0.0, 0.2, 0.2, 0.3, 0.6},
}};
// Leeward roof: 10, 15 and from 20 degrees on.
constexpr std::array<SlopeRow, 3> leeward = {{
    {-0.3, -0.5, -0.6, -0.6, -0.6, -0.6, -0.6, -0.6},
    {-0.5, -0.5, -0.6, -0.6, -0.6, -0.6, -0.6, -0.6},
    {-0.7, -0.6, -0.6, -0.6, -0.6, -0.6, -0.6, -0.6},
}};

// The value at x on the piecewise-linear line through the points, constant beyond its ends.
template <std::size_t n>
double along(const std::array<double, n>& xs, const std::array<double, n>& ys, double x) {
    if (x <= xs.front()) {
        return ys.front();
    }
    for (std::size_t i = 1; i < n; ++i) {
        if (x <= xs[i]) {
            const double t = (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
            return ys[i - 1] + t * (ys[i] - ys[i - 1]);
        }
    }
    return ys.back();
}

// A table of the figure at a slope and h/L: along the slope in each row, then along h/L.
double tableValue(const std::array<SlopeRow, 3>& table, double slope, double heightOverLength) {
    std::array<double, ratios.size()> atSlope{};
    for (std::size_t row = 0; row < ratios.size(); ++row) {
        atSlope[row] = along(slopes, table[row], slope);
    }
    return along(ratios, atSlope, heightOverLength);
}

// The roof's first zone from the windward edge (0 to h/2): -0.9 to h/L 0.5, -1.3 from 1.0.
double firstZone(double heightOverLength) {
    return along(std::array{0.5, 1.0}, std::array{-0.9, -1.3}, heightOverLength);
}

bool isShapeRatio(double value) {
    return std::isfinite(value) && value > 0.0 && value <= 100.0;
}

} // namespace

std::vector<std::string> checkBuildingShape(const BuildingShape& shape) {
    std::vector<std::string> messages;
    if (!(shape.slopeDegrees >= 0.0 && shape.slopeDegrees <= 90.0)) {
        messages.push_back("Slope: must be a number from 0 to 90 (degrees)");
    }
    if (!isShapeRatio(shape.heightOverLength)) {
        messages.push_back("h/L: must be a number above 0, at most 100");
    }
    if (!isShapeRatio(shape.lengthOverBreadth)) {
        messages.push_back("L/B: must be a number above 0, at most 100");
    }
    return messages;
}

double internalCoefficient(Enclosure enclosure) {
    switch (enclosure) {
    case Enclosure::PartiallyEnclosed:
        return 0.55;
    case Enclosure::Open:
        return 0.0;
    case Enclosure::Enclosed:
        break;
    }
    return 0.18;
}

GableCoefficients asce7GableCoefficients(const BuildingShape& shape) {
    const double slope = shape.slopeDegrees;
    const double hl = shape.heightOverLength;
    GableCoefficients c;
    if (slope < slopes.front()) {
        c.windwardRoof = firstZone(hl);
        c.windwardRoofSecond = -0.18;
        c.leewardRoof = along(std::array{0.5, 1.0}, std::array{-0.5, -0.7}, hl);
    } else if (slope <= 45.0) {
        c.windwardRoof = tableValue(windwardFirst, slope, hl);
        c.windwardRoofSecond = tableValue(windwardSecond, slope, hl);
        c.leewardRoof = tableValue(leeward, slope, hl);
    } else {
        c.windwardRoof = slope >= steepSlope ? 0.01 * slope : tableValue(windwardSecond, slope, hl);
        c.leewardRoof = tableValue(leeward, slope, hl);
    }
    c.parallelRoof = firstZone(hl * shape.lengthOverBreadth);
    c.leewardWall =
        along(std::array{1.0, 2.0, 4.0}, std::array{-0.5, -0.3, -0.2}, shape.lengthOverBreadth);
    c.internal = internalCoefficient(shape.enclosure);
    return c;
}

} // namespace kav
