#pragma once
// The pressure coefficients of a gable roof building from its slope and proportions, by
// ASCE 7-16 (main wind force resisting system, directional procedure): the external
// coefficients Cp of Figure 27.3-1 for the walls and the roof, and the internal GCpi of
// Table 26.13-1.
//
// Figure 27.3-1, wind normal to the ridge, roof slope theta >= 10 degrees, windward roof, the
// two values at each slope (the roof is designed for both; 0.0 marked * in the figure is there
// for interpolation, and a missing value is taken as 0.0 as its notes allow):
//   h/L <= 0.25  10: -0.7/-0.18  15: -0.5/0.0  20: -0.3/0.2  25: -0.2/0.3  30: -0.2/0.3
//                35: 0.0/0.4  45: (0.0)/0.4  60: 0.01 theta
//   h/L  = 0.5   10: -0.9/-0.18  15: -0.7/-0.18  20: -0.4/0.0  25: -0.3/0.2  30: -0.2/0.2
//                35: -0.2/0.3  45: 0.0/0.4  60: 0.01 theta
//   h/L >= 1.0   10: -1.3/-0.18  15: -1.0/-0.18  20: -0.7/-0.18  25: -0.5/0.0  30: -0.3/0.2
//                35: -0.2/0.2  45: 0.0/0.3  60: 0.01 theta
// leeward roof   theta 10 / 15 / >= 20: h/L <= 0.25: -0.3/-0.5/-0.6; 0.5: -0.5/-0.5/-0.6;
//                >= 1.0: -0.7/-0.6/-0.6
// Linear interpolation in theta and in h/L, as the figure's notes permit; every pair of
// neighbouring values the interpolation joins has the same sign or a 0.0 between them.
//
// Below 10 degrees (and for wind parallel to the ridge at any slope) the figure gives the roof
// by the distance from the windward edge: 0 to h/2 -0.9 (h/L <= 0.5) or -1.3 (h/L >= 1.0),
// then less suction. Taken here: the windward half -0.9 to -1.3 (the first zone) with -0.18
// as its second value; the leeward half -0.5 (h/L <= 0.5, the zone h to 2h that holds the
// ridge) to -0.7 (h/L >= 1.0, beyond h/2); wind parallel to the ridge the whole roof the first
// zone's -0.9 to -1.3 for the h/L along the ridge, (h/L)(L/B), as if every frame stood at the
// windward end.
//
// Walls: windward +0.8; leeward by L/B: 0 to 1 -0.5, 2 -0.3, >= 4 -0.2; side walls -0.7.
// Internal (Table 26.13-1): enclosed +/-0.18, partially enclosed +/-0.55, open 0.

#include <optional>
#include <string>
#include <vector>

namespace kav {

enum class Enclosure { Enclosed, PartiallyEnclosed, Open };

/// The building as Figure 27.3-1 reads it: the roof slope, the mean roof height h over the
/// horizontal dimension L across the ridge, and L over B, the dimension along the ridge.
struct BuildingShape {
    double slopeDegrees = 0.0;
    double heightOverLength = 0.0;  ///< h/L, above 0
    double lengthOverBreadth = 0.0; ///< L/B, above 0
    Enclosure enclosure = Enclosure::Enclosed;
};

/// The coefficients of a gable roof building (Cp, without the gust factor G).
struct GableCoefficients {
    double windwardRoof = 0.0;                ///< the suction value (or the only one)
    std::optional<double> windwardRoofSecond; ///< the second value, when the figure gives two
    double leewardRoof = 0.0;
    double parallelRoof = 0.0; ///< wind parallel to the ridge
    double windwardWall = 0.8;
    double leewardWall = -0.5;
    double sideWall = -0.7;
    double internal = 0.18; ///< GCpi, taken with both signs
};

/// The gust factor of a rigid building (ASCE 7-16 Section 26.11.1), applied to the derived
/// external coefficients: the wind tool's q is the velocity pressure qh.
inline constexpr double rigidGustFactor = 0.85;

/// The faults of a shape, each naming its field: slope not from 0 to 90 degrees, h/L or L/B
/// not a number above 0 (nor beyond 100, where the figure has long stopped).
std::vector<std::string> checkBuildingShape(const BuildingShape& shape);

/// Figure 27.3-1 and Table 26.13-1 for a shape already checked.
GableCoefficients asce7GableCoefficients(const BuildingShape& shape);

/// The GCpi of Table 26.13-1.
double internalCoefficient(Enclosure enclosure);

} // namespace kav
