// Load combination presets, their checks, and what the design is checked for.
//
// Worked example: dead D, live L and wind from both sides ("W left", "W right"). The allowable
// stress preset gives D; D + L; D + 0.6W; D + 0.75L + 0.75 (0.6W) = D + 0.75L + 0.45W;
// 0.6D + 0.6W, the wind rows once per wind case; the older practice D + L at 1 and the wind
// rows, 0.6D + W for uplift among them, at 4/3. Roof live load, snow and rain each form their
// own rows, never two together.

#include "design/load_combinations.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace kav {
namespace {

// "name = factor case + ... @ allowable-stress factor", to compare whole presets at once.
std::string describe(const LoadCombination& combination) {
    // Builds "name = factor case; ... @asf" with the stream's default format of six significant
    // digits. That is why 4.0 / 3.0 appears as 1.33333 and a factor of 1.0 as 1 in the expected
    // texts below. Terms are written in stored order, so the texts also fix the order of cases
    // within a row.
    std::ostringstream text;
    text << combination.name << " =";
    for (const CaseFactor& term : combination.factors) {
        text << " " << term.factor << " " << term.caseName << ";";
    }
    text << " @" << combination.allowableStressFactor;
    return text.str();
}

// Keeps the order of the combinations, so comparing vectors checks both which rows a preset makes
// and their sequence.
std::vector<std::string> describeAll(const std::vector<LoadCombination>& combinations) {
    std::vector<std::string> lines;
    for (const LoadCombination& combination : combinations) {
        lines.push_back(describe(combination));
    }
    return lines;
}

// Each case carries only its name and leaves its other fields empty. That is enough for the checks
// below to find cases by name.
LoadCases casesNamed(const std::vector<std::string>& names) {
    LoadCases loadCases;
    for (const std::string& name : names) {
        loadCases.cases.push_back({name, "", {}, "", {}});
    }
    return loadCases;
}

TEST(LoadCombinations, PresetsTakeOnlyTheCasesTheProjectHas) {
    struct Row {
        const char* what;
        std::vector<std::string> cases;
        std::vector<std::string> allowableStress;
        std::vector<std::string> stressIncrease;
    };
    // Each row gives a project's cases and, in order, the rows expected from the allowable-stress
    // preset and then from the stress-increase preset. A row of a preset appears only when all its
    // cases exist. Without L the stress-increase preset has no D + L row, and without wind no row
    // takes 1.33333.
    const Row rows[] = {
        {"dead, live, wind from both sides",
         {"D", "L", "W left", "W right"},
         {"D = 1 D; @1", "D + L = 1 D; 1 L; @1", "D + 0.6W left = 1 D; 0.6 W left; @1",
          "D + 0.6W right = 1 D; 0.6 W right; @1",
          "D + 0.75L + 0.45W left = 1 D; 0.75 L; 0.45 W left; @1",
          "D + 0.75L + 0.45W right = 1 D; 0.75 L; 0.45 W right; @1",
          "0.6D + 0.6W left = 0.6 D; 0.6 W left; @1", "0.6D + 0.6W right = 0.6 D; 0.6 W right; @1"},
         {"D + L = 1 D; 1 L; @1", "D + W left = 1 D; 1 W left; @1.33333",
          "D + W right = 1 D; 1 W right; @1.33333", "D + L + W left = 1 D; 1 L; 1 W left; @1.33333",
          "D + L + W right = 1 D; 1 L; 1 W right; @1.33333",
          "0.6D + W left = 0.6 D; 1 W left; @1.33333",
          "0.6D + W right = 0.6 D; 1 W right; @1.33333"}},
        {"no live load",
         {"D", "W"},
         {"D = 1 D; @1", "D + 0.6W = 1 D; 0.6 W; @1", "0.6D + 0.6W = 0.6 D; 0.6 W; @1"},
         {"D + W = 1 D; 1 W; @1.33333", "0.6D + W = 0.6 D; 1 W; @1.33333"}},
        {"no wind, snow",
         {"D", "L", "S"},
         {"D = 1 D; @1", "D + L = 1 D; 1 L; @1", "D + S = 1 D; 1 S; @1",
          "D + 0.75L + 0.75S = 1 D; 0.75 L; 0.75 S; @1"},
         {"D + L = 1 D; 1 L; @1", "D + L + S = 1 D; 1 L; 1 S; @1"}},
        {"every kind, one wind case",
         {"D", "L", "Lr", "S", "R", "W"},
         {"D = 1 D; @1", "D + L = 1 D; 1 L; @1", "D + Lr = 1 D; 1 Lr; @1", "D + S = 1 D; 1 S; @1",
          "D + R = 1 D; 1 R; @1", "D + 0.75L + 0.75Lr = 1 D; 0.75 L; 0.75 Lr; @1",
          "D + 0.75L + 0.75S = 1 D; 0.75 L; 0.75 S; @1",
          "D + 0.75L + 0.75R = 1 D; 0.75 L; 0.75 R; @1", "D + 0.6W = 1 D; 0.6 W; @1",
          "D + 0.75L + 0.45W = 1 D; 0.75 L; 0.45 W; @1",
          "D + 0.75L + 0.45W + 0.75Lr = 1 D; 0.75 L; 0.45 W; 0.75 Lr; @1",
          "D + 0.75L + 0.45W + 0.75S = 1 D; 0.75 L; 0.45 W; 0.75 S; @1",
          "D + 0.75L + 0.45W + 0.75R = 1 D; 0.75 L; 0.45 W; 0.75 R; @1",
          "0.6D + 0.6W = 0.6 D; 0.6 W; @1"},
         {"D + L = 1 D; 1 L; @1", "D + L + Lr = 1 D; 1 L; 1 Lr; @1",
          "D + L + S = 1 D; 1 L; 1 S; @1", "D + L + R = 1 D; 1 L; 1 R; @1",
          "D + W = 1 D; 1 W; @1.33333", "D + L + W = 1 D; 1 L; 1 W; @1.33333",
          "0.6D + W = 0.6 D; 1 W; @1.33333"}},
        {"a roof without floor live load: the L of the wind and roof live row falls away",
         {"D", "Lr", "W left", "W right"},
         {"D = 1 D; @1", "D + Lr = 1 D; 1 Lr; @1", "D + 0.6W left = 1 D; 0.6 W left; @1",
          "D + 0.6W right = 1 D; 0.6 W right; @1",
          "D + 0.45W left + 0.75Lr = 1 D; 0.45 W left; 0.75 Lr; @1",
          "D + 0.45W right + 0.75Lr = 1 D; 0.45 W right; 0.75 Lr; @1",
          "0.6D + 0.6W left = 0.6 D; 0.6 W left; @1", "0.6D + 0.6W right = 0.6 D; 0.6 W right; @1"},
         {"D + Lr = 1 D; 1 Lr; @1", "D + W left = 1 D; 1 W left; @1.33333",
          "D + W right = 1 D; 1 W right; @1.33333", "0.6D + W left = 0.6 D; 1 W left; @1.33333",
          "0.6D + W right = 0.6 D; 1 W right; @1.33333"}},
        {"a case of another name takes part in none", {"D", "Crane"}, {"D = 1 D; @1"}, {}},
    };
    for (const Row& row : rows) {
        // Labels any failure in this iteration with the row's description, since otherwise the
        // rows look alike in the output.
        SCOPED_TRACE(row.what);
        // Both presets are built from the same names. "Crane" matches no preset term, so it yields
        // only D alone under allowable stress and nothing under stress increase.
        EXPECT_EQ(describeAll(asce7AllowableStressPreset(row.cases)), row.allowableStress);
        EXPECT_EQ(describeAll(stressIncreasePreset(row.cases)), row.stressIncrease);
    }
}

TEST(LoadCombinations, ChecksNameTheRowAndTheFault) {
    LoadCases loadCases = casesNamed({"D", "L"});
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    // Each combination breaks different rules: a repeated name and an unknown case; an empty name,
    // a NaN factor and a factor of 0; no terms and an infinite factor; factors beyond ten in size
    // and a factor of 1000.
    loadCases.combinations = {
        {"D + L", {{"D", 1.0}, {"L", 1.0}}, 1.0},
        {"D + L", {{"D", 1.0}, {"S", 1.0}}, 1.0},
        {"", {{"D", notANumber}}, 0.0},
        {"nothing", {}, std::numeric_limits<double>::infinity()},
        {"typing slips", {{"D", 1e308}, {"L", -11}}, 1000},
    };
    // Combinations are numbered from 1, and the valid first one gives no message. Within a
    // combination the messages go name, then cases, then factors, then the allowable-stress
    // factor. The factor 1e308 prints as 1E+308.
    const std::vector<std::string> expected = {
        "Combination 2 \"D + L\": the name is used by an earlier combination",
        "Combination 2 \"D + L\": case \"S\" does not exist",
        "Combination 3 \"\": has no name",
        "Combination 3 \"\": the factor of case \"D\" is not a number",
        "Combination 3 \"\": the allowable-stress factor must be a number above 0 and at most 2",
        "Combination 4 \"nothing\": takes no case",
        "Combination 4 \"nothing\": the allowable-stress factor must be a number above 0 and at "
        "most 2",
        "Combination 5 \"typing slips\": the factor of case \"D\", 1E+308, is not within -10 to 10",
        "Combination 5 \"typing slips\": the factor of case \"L\", -11, is not within -10 to 10",
        "Combination 5 \"typing slips\": the allowable-stress factor must be a number above 0 and "
        "at most 2",
    };
    EXPECT_EQ(checkCombinations(loadCases), expected);
    // The repeated name is reported on the later of the two combinations. So keeping only the
    // first leaves one with no fault, and the result is empty.
    loadCases.combinations.resize(1);
    EXPECT_TRUE(checkCombinations(loadCases).empty());
}

TEST(LoadCombinations, DesignTakesTheProjectsOwnOrEachCaseAlone) {
    LoadCases loadCases = casesNamed({"D", "W left"});
    // Without combinations of its own, each case becomes a combination alone, named after it, with
    // factor 1 and allowable-stress factor 1, in case order.
    EXPECT_EQ(describeAll(designCombinations(loadCases)),
              (std::vector<std::string>{"D = 1 D; @1", "W left = 1 W left; @1"}));
    // Once the project lists any combination, only that list is used and no single-case rows are
    // added.
    loadCases.combinations = {{"D + W left", {{"D", 1.0}, {"W left", 1.0}}, 4.0 / 3.0}};
    EXPECT_EQ(describeAll(designCombinations(loadCases)),
              (std::vector<std::string>{"D + W left = 1 D; 1 W left; @1.33333"}));
}

} // namespace
} // namespace kav
