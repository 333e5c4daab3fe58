#include "model/typed_numbers.h"

#include "model/numbers.h"
#include "model/quoted_line.h"

#include <cmath>

namespace kav {

bool isBlankText(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::optional<std::string> notOneNumber(std::string_view text) {
    if (isBlankText(text) || readsAsNumber(text)) {
        return std::nullopt;
    }
    std::string reason = quotedLine(text) + " is not a number";
    if (hasDecimalComma(text)) {
        reason += " (use a point for decimals)";
    }
    return reason;
}

bool hasDecimalComma(std::string_view text) {
    return !readsAsNumber(text) && text.find(',') != std::string_view::npos;
}

bool isWholeNumberText(std::string_view text) {
    if (!readsAsNumber(text)) {
        return false;
    }
    const double value = textValue(text);
    return std::isfinite(value) && value == std::trunc(value);
}

} // namespace kav
