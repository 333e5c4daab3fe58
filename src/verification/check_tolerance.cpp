#include "verification/check_tolerance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace kav::verification {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

namespace {

/// A finite number not below 0 that fills the whole text.
std::optional<double> amountOf(std::string_view text) {
    const std::string word(text);
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(value) || value < 0.0) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string Tolerance::text() const {
    std::ostringstream out;
    switch (kind) {
    case Kind::Printed:
        return "printed";
    case Kind::Relative:
        out << amount << '%';
        break;
    case Kind::Absolute:
        out << amount << ' ' << unit;
        break;
    }
    return out.str();
}

std::optional<Tolerance> parseTolerance(std::string_view text) {
    text = trimmed(text);
    if (text == "printed") {
        return Tolerance{};
    }
    if (text.ends_with('%')) {
        const std::optional<double> percent = amountOf(trimmed(text.substr(0, text.size() - 1)));
        if (!percent) {
            return std::nullopt;
        }
        return Tolerance{Tolerance::Kind::Relative, *percent, {}};
    }
    const auto blank = text.find_first_of(" \t");
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<double> amount = amountOf(text.substr(0, blank));
    const std::string_view unit = trimmed(text.substr(blank));
    if (!amount || unit.empty() || unit.find_first_of(" \t") != std::string_view::npos) {
        return std::nullopt;
    }
    return Tolerance{Tolerance::Kind::Absolute, *amount, std::string(unit)};
}

double allowedDifference(const Tolerance& tolerance, double reference, double program) {
    switch (tolerance.kind) {
    case Tolerance::Kind::Printed: {
        const double printed = std::fabs(program);
        if (printed == 0.0) {
            return 0.0;
        }
        const double exponent = std::floor(std::log10(printed));
        return 0.5 * std::pow(10.0, exponent - (printedSignificantFigures - 1));
    }
    case Tolerance::Kind::Relative:
        return tolerance.amount * std::fabs(reference) / 100.0;
    case Tolerance::Kind::Absolute:
        return tolerance.amount;
    }
    return 0.0;
}

bool withinTolerance(const Tolerance& tolerance, double reference, double program) {
    const double difference = std::fabs(program - reference);
    const double roundingAllowance = 8.0 * std::numeric_limits<double>::epsilon() *
                                     std::max({std::fabs(reference), std::fabs(program),
                                               allowedDifference(tolerance, reference, program)});
    return difference <= allowedDifference(tolerance, reference, program) + roundingAllowance;
}

} // namespace kav::verification
