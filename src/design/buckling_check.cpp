/*
 * Works out the moment amplification of a buckling result and writes its one-line report. The
 * report gives the reason when no load factor was found, a refusal when the factor is 1 or below,
 * and otherwise the factor with its amplification, plus a warning below secondOrderLoadFactor.
 */
#include "design/buckling_check.h"

#include "model/numbers.h"

#include <limits>

namespace kav {

double BucklingCheck::amplification() const {
    if (loadFactor <= 1.0) {
        return std::numeric_limits<double>::infinity();
    }
    // For example, lambda 5 gives 1 / (1 - 0.2) = 1.25.
    return 1.0 / (1.0 - 1.0 / loadFactor);
}

std::string describeBuckling(const BucklingCheck& check) {
    const std::string under = check.loads.empty() ? "" : " under \"" + check.loads + "\"";
    if (!check.found()) {
        return "Buckling load factor" + under + ": none, as " + check.failure;
    }
    std::string text = "Buckling load factor " +
                       formatSingleMask(static_cast<float>(check.loadFactor), "0.00") + under;
    if (check.buckles()) {
        return text + ": the frame buckles under its loads, so the design is refused";
    }
    text += ": moments amplified " +
            formatSingleMask(static_cast<float>(check.amplification()), "0.00");
    if (check.loadFactor < secondOrderLoadFactor) {
        text += ", below 10, so second-order effects matter";
    }
    return text;
}

} // namespace kav
