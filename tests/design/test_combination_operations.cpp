// The project's combinations set from a preset or from an edited table: rows of texts read
// back exactly, refused edits changing nothing.

#include "design/combination_operations.h"
#include "design/load_combinations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kav {
namespace {

Document withCases(const std::vector<std::string>& names) {
    Document document;
    for (const std::string& name : names) {
        document.loadCases.cases.push_back({name, "", {}, "", {}});
    }
    return document;
}

std::vector<std::string> namesOf(const std::vector<LoadCombination>& combinations) {
    std::vector<std::string> names;
    for (const LoadCombination& combination : combinations) {
        names.push_back(combination.name);
    }
    return names;
}

TEST(CombinationOperations, PresetsOverTheProjectsCases) {
    const std::vector<std::string> cases{"D", "L", "W left"};
    Document document = withCases(cases);
    ASSERT_EQ(applyCombinationPreset(document, "asce7-asd"), std::vector<std::string>{});
    EXPECT_EQ(namesOf(document.loadCases.combinations), namesOf(asce7AllowableStressPreset(cases)));
    EXPECT_TRUE(document.modified());
    ASSERT_EQ(applyCombinationPreset(document, "stress-increase"), std::vector<std::string>{});
    EXPECT_EQ(namesOf(document.loadCases.combinations), namesOf(stressIncreasePreset(cases)));
}

TEST(CombinationOperations, PresetsRefusedChangeNothing) {
    struct Row {
        std::vector<std::string> cases;
        const char* preset;
        std::string message;
    };
    const Row rows[] = {
        {{},
         "asce7-asd",
         "The project holds one set of loads: start load cases before combining them."},
        {{"D"}, "lrfd", "There is no preset \"lrfd\": use asce7-asd or stress-increase."},
        {{"W left"},
         "stress-increase",
         "The preset stress-increase gives no combination: it needs a dead load case named "
         "\"D\"."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.preset);
        Document document = withCases(row.cases);
        EXPECT_EQ(applyCombinationPreset(document, row.preset),
                  std::vector<std::string>{row.message});
        EXPECT_TRUE(document.loadCases.combinations.empty());
        EXPECT_FALSE(document.modified());
    }
}

TEST(CombinationOperations, RowsReadBackExactlyWithBlanksLeftOut) {
    const std::vector<std::string> cases{"D", "L", "W left"};
    const std::vector<LoadCombination> combinations = stressIncreasePreset(cases);
    std::vector<CombinationRow> rows = combinationRows(combinations, cases);
    ASSERT_EQ(rows.back().factors, (std::vector<std::string>{"0.6", "", "1"}));
    EXPECT_EQ(rows.front().factors[2], "");
    rows.push_back({" ", {"", "", ""}, ""});           // a spare row
    rows.push_back({"D alone", {"1.2", " ", ""}, ""}); // stress factor 1 by default
    const std::vector<LoadCombination> read = combinationsOfRows(rows, cases);
    ASSERT_EQ(read.size(), combinations.size() + 1);
    for (std::size_t index = 0; index < combinations.size(); ++index) {
        EXPECT_EQ(read[index].name, combinations[index].name);
        EXPECT_EQ(read[index].allowableStressFactor, combinations[index].allowableStressFactor);
        EXPECT_EQ(read[index].factors.size(), combinations[index].factors.size());
    }
    EXPECT_EQ(read.back().factors.size(), 1u);
    EXPECT_EQ(read.back().factors.front().factor, 1.2);
    EXPECT_EQ(read.back().allowableStressFactor, 1.0);
}

// The one-third increase is shown "4/3" wherever a factor is shown, and reads back as
// exactly 4/3; other factors keep their shortest exact text.
TEST(CombinationOperations, TheThirdIncreaseIsShownAsAFraction) {
    struct Case {
        double factor;
        const char* text;
    };
    const Case cases[] = {{4.0 / 3.0, "4/3"},
                          {1.0, "1"},
                          {1.25, "1.25"},
                          {1.3333333333333333 + 2e-16, "1.3333333333333335"}}; // not 4/3
    for (const Case& c : cases) {
        EXPECT_EQ(stressFactorText(c.factor), c.text);
        EXPECT_EQ(stressFactorOfText(c.text), c.factor) << c.text;
    }
    EXPECT_EQ(stressFactorOfText(" 4/3 "), 4.0 / 3.0);
    EXPECT_TRUE(std::isnan(stressFactorOfText("4/3x")));
    EXPECT_TRUE(std::isnan(stressFactorOfText("1/3")));

    const std::vector<std::string> caseNames{"D", "W"};
    const std::vector<LoadCombination> preset = stressIncreasePreset(caseNames);
    const std::vector<CombinationRow> rows = combinationRows(preset, caseNames);
    ASSERT_EQ(rows.back().stressFactor, "4/3");
    EXPECT_EQ(combinationsOfRows(rows, caseNames).back().allowableStressFactor, 4.0 / 3.0);
}

TEST(CombinationOperations, AnEditedTableIsCheckedBeforeItReplacesTheCombinations) {
    const std::vector<std::string> cases{"D", "L"};
    Document document = withCases(cases);
    const std::vector<CombinationRow> bad{{"D + L", {"1", "x"}, "1"}};
    const std::vector<std::string> messages =
        replaceCombinations(document, combinationsOfRows(bad, cases));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages.front().starts_with("Combination 1 \"D + L\": ")) << messages.front();
    EXPECT_TRUE(document.loadCases.combinations.empty());
    EXPECT_FALSE(document.modified());

    const std::vector<CombinationRow> good{{"D + L", {"1", "1"}, "1"}};
    EXPECT_TRUE(replaceCombinations(document, combinationsOfRows(good, cases)).empty());
    EXPECT_EQ(namesOf(document.loadCases.combinations), std::vector<std::string>{"D + L"});
    EXPECT_TRUE(document.modified());
}

} // namespace
} // namespace kav
