#include "combination_printer.h"

#include "design/combination_operations.h"
#include "model/numbers.h"

#include <ostream>

namespace kav::cli {

namespace {

std::string factorsText(const LoadCombination& combination) {
    std::string text;
    for (const CaseFactor& factor : combination.factors) {
        text += (text.empty() ? "" : " + ") + shortestDouble(factor.factor) + ' ' + factor.caseName;
    }
    return text;
}

} // namespace

void printCombinations(std::ostream& out, const std::vector<LoadCombination>& combinations) {
    out << "Combination\tFactors\tAllowable stress factor\n";
    for (const LoadCombination& combination : combinations) {
        out << combination.name << '\t' << factorsText(combination) << '\t'
            << stressFactorText(combination.allowableStressFactor) << '\n';
    }
}

} // namespace kav::cli
