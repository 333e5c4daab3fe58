#pragma once
// What the project does with its load combinations: take a preset, or an edited table of them.
//
// The combinations window and `kav combinations` show a combination as a row of texts: its
// name, one factor per case (blank: the case is not in it) and its allowable-stress factor.
// A change marks the project modified (Document::changed with DocumentPart::Loads); a refused
// one changes nothing and says why.

#include "model/document.h"

#include <string>
#include <string_view>
#include <vector>

namespace kav {

/// The preset names: "asce7-asd" (asce7AllowableStressPreset) and "stress-increase"
/// (stressIncreasePreset).
inline constexpr std::string_view asce7PresetName = "asce7-asd";
inline constexpr std::string_view stressIncreasePresetName = "stress-increase";

/// The combinations of a preset over some cases, or why there are none.
struct PresetCombinations {
    std::vector<LoadCombination> combinations;
    std::string refusal; ///< an unknown preset, or cases that give it no combination
};

/// The combinations of the named preset over the cases.
PresetCombinations presetCombinations(std::string_view preset,
                                      const std::vector<std::string>& caseNames);

/// An allowable-stress factor as the windows, the report and `kav` show it: the one-third
/// increase, exactly 4/3, as "4/3" (its decimals would wrap or be cut); any other factor as
/// the shortest text that reads back as it (exactDouble). The stored factor stays as it is.
std::string stressFactorText(double factor);

/// A stress factor typed or shown: "4/3" (blanks around it allowed) is exactly 4/3; any other
/// text its number, NaN when it is not one number.
double stressFactorOfText(const std::string& text);

/// One combination as the table shows it.
struct CombinationRow {
    std::string name;
    std::vector<std::string> factors; ///< one per case, in the cases' order; "" when not in it
    std::string stressFactor;
};

/// The rows of the combinations over the cases, factors written so they read back exactly.
std::vector<CombinationRow> combinationRows(const std::vector<LoadCombination>& combinations,
                                            const std::vector<std::string>& caseNames);

/// The combinations of edited rows. A row blank in every cell is skipped; a blank stress
/// factor is 1; a text that is not one number becomes NaN, for checkCombinations to refuse.
std::vector<LoadCombination> combinationsOfRows(const std::vector<CombinationRow>& rows,
                                                const std::vector<std::string>& caseNames);

/// The project's combinations become those given, when checkCombinations finds no fault;
/// else its messages, and nothing changes. Refused for a project without cases.
std::vector<std::string> replaceCombinations(Document& document,
                                             std::vector<LoadCombination> combinations);

/// The project's combinations become the named preset over its cases. Refused (a message) for a
/// project without cases, an unknown preset, or one that gives no combination for its cases.
std::vector<std::string> applyCombinationPreset(Document& document, std::string_view preset);

} // namespace kav
