#pragma once
// Load combinations: the presets an engineer starts from, the checks of a project's own
// combinations, and the combinations the design is checked for.
//
// Which case is which is read from its name: "D" is the dead load, "L" the live load, "Lr" the
// roof live load, "S" snow, "R" rain, and every case whose name begins with "W" ("W",
// "W left +Cpi") a wind load. Any other case takes part in no preset; the engineer adds it by
// hand. Roof live load, snow and rain are the "Lr or S or R" of the combinations: each row that
// takes one is formed once for each of them the project has, never two together.
//
// A combination sums its cases' results with its factors (kg, kg-m scale linearly); its
// allowable-stress factor multiplies the allowable stresses of every member check.

#include "model/load_cases.h"

#include <string>
#include <vector>

namespace kav {

/// Allowable-stress factor of the older practice's one-third increase with wind.
inline constexpr double oneThirdIncrease = 4.0 / 3.0;

/// No code raises the allowable stresses beyond this (the largest increase any gives is 1.7,
/// for earthquake); a larger factor would let steel work beyond its yield stress.
inline constexpr double largestAllowableStressFactor = 2.0;

/// No combination factors a case beyond this either way; a larger factor is a typing slip.
inline constexpr double largestCaseFactor = 10.0;

/// ASCE 7 allowable-stress combinations (section 2.4.1, without earthquake), allowable-stress
/// factor 1, for each wind case W and each of Lr, S, R (written X):
///   (1) D; (2) D + L; (3) D + X; (4) D + 0.75L + 0.75X; (5) D + 0.6W;
///   (6a) D + 0.75L + 0.75(0.6W) = D + 0.75L + 0.45W, and D + 0.75L + 0.45W + 0.75X;
///   (7) 0.6D + 0.6W.
/// A combination that names a case the project lacks is left out (no "L": neither D + L,
/// D + 0.75L + 0.75X nor D + 0.75L + 0.45W; no wind: none with W), except the L of
/// D + 0.75L + 0.45W + 0.75X, which is then D + 0.45W + 0.75X; the order is the order above,
/// each row once per wind case in the order of the cases, and within it once per X.
/// Without Lr, S and R the list is the one of D, L and wind alone.
std::vector<LoadCombination> asce7AllowableStressPreset(const std::vector<std::string>& caseNames);

/// The older practice: D + L, and D + L + X for each of Lr, S, R (D + X without L), at
/// allowable-stress factor 1; for each wind case W, D + W, D + L + W and, for uplift,
/// 0.6D + W at 4/3. Left out as above when a named case is missing.
std::vector<LoadCombination> stressIncreasePreset(const std::vector<std::string>& caseNames);

/// The names of a project's cases, in its order.
std::vector<std::string> caseNamesOf(const LoadCases& loadCases);

/// One message per fault of the combinations, each naming the row ("Combination 2 "D + L":
/// ..."); empty when all are sound. Faults: an empty or repeated name, no case, a case that
/// does not exist, a factor that is not a finite number within +-largestCaseFactor, an
/// allowable-stress factor that is not a number above 0 and at most
/// largestAllowableStressFactor.
std::vector<std::string> checkCombinations(const LoadCases& loadCases);

/// What the design is checked for: the project's own combinations, or, when it has none, each
/// case alone with factor 1 (named as the case, allowable-stress factor 1).
std::vector<LoadCombination> designCombinations(const LoadCases& loadCases);

} // namespace kav
