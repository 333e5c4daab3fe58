#include "model/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace kav {

namespace {

bool isSkipped(char character) {
    return character == ' ' || character == '\t' || character == '\n';
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Scans the number at the start of a text that has no skipped characters left in it.
/// Writes the normalised form that from_chars understands ("-12.5e+3", empty when there is
/// no number) and returns how many characters of the text the number takes.
std::size_t scanNumber(std::string_view text, std::string& number) {
    number.clear();
    std::size_t position = 0;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        if (text[position] == '-') {
            number.push_back('-');
        }
        ++position;
    }
    bool hasDigits = false;
    bool hasPoint = false;
    for (; position < text.size(); ++position) {
        char character = text[position];
        if (isDigit(character)) {
            number.push_back(character);
            hasDigits = true;
        } else if (character == '.' && !hasPoint) {
            number.push_back(character);
            hasPoint = true;
        } else {
            break;
        }
    }
    if (!hasDigits) {
        number.clear();
        return 0;
    }
    // An exponent counts only when at least one digit follows its letter and sign.
    if (position < text.size()) {
        char letter = text[position];
        if (letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd') {
            std::size_t exponentEnd = position + 1;
            std::string exponent = "e";
            if (exponentEnd < text.size() &&
                (text[exponentEnd] == '+' || text[exponentEnd] == '-')) {
                exponent.push_back(text[exponentEnd]);
                ++exponentEnd;
            }
            bool hasExponentDigits = false;
            for (; exponentEnd < text.size() && isDigit(text[exponentEnd]); ++exponentEnd) {
                exponent.push_back(text[exponentEnd]);
                hasExponentDigits = true;
            }
            if (hasExponentDigits) {
                number += exponent;
                position = exponentEnd;
            }
        }
    }
    return position;
}

/// The decimal digits of a value rounded to a number of significant digits:
/// value = 0.d1 d2 d3 ... x 10^(pointPosition).
struct DecimalDigits {
    std::string digits; // significant digits, no leading zero unless the value is 0
    int pointPosition = 0;
    bool negative = false;
};

template <typename Real>
DecimalDigits decimalDigits(Real value, int significantDigits) {
    DecimalDigits result;
    result.negative = std::signbit(value);
    std::array<char, 64> buffer{};
    auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                      std::chars_format::scientific, significantDigits - 1);
    (void)error;
    std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    std::size_t exponentAt = text.find('e');
    for (char character : text.substr(0, exponentAt)) {
        if (isDigit(character)) {
            result.digits.push_back(character);
        }
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(exponentAt + 1);
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    result.pointPosition = exponent + 1;
    return result;
}

/// Keeps the first `keep` digits, rounding half away from zero; a carry adds a leading "1"
/// and moves the point. keep may be 0 or negative (everything after the point is dropped).
void roundDigits(DecimalDigits& number, int keep) {
    int length = static_cast<int>(number.digits.size());
    if (keep >= length) {
        return;
    }
    if (keep < 0) {
        number.digits = "0";
        number.pointPosition = 1;
        return;
    }
    bool roundUp = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        int index = keep - 1;
        while (index >= 0 && number.digits[static_cast<std::size_t>(index)] == '9') {
            number.digits[static_cast<std::size_t>(index)] = '0';
            --index;
        }
        if (index >= 0) {
            ++number.digits[static_cast<std::size_t>(index)];
        } else {
            number.digits.insert(number.digits.begin(), '1');
            ++number.pointPosition;
        }
    }
    if (number.digits.empty()) {
        number.digits = "0";
        number.pointPosition = 1;
    }
}

bool isZero(const DecimalDigits& number) {
    return number.digits.find_first_not_of('0') == std::string::npos;
}

/// The digit at a place of the number: place 0 is the units, 1 the tens, -1 the tenths.
char digitAt(const DecimalDigits& number, int place) {
    int index = number.pointPosition - 1 - place;
    if (index < 0 || index >= static_cast<int>(number.digits.size())) {
        return '0';
    }
    return number.digits[static_cast<std::size_t>(index)];
}

struct MaskShape {
    bool plusSign = false;
    int minimumIntegerDigits = 0; // places from the first "0" of the integer part on
    int decimals = 0;
    bool hasPoint = false;
    bool scientific = false;
    int minimumExponentDigits = 0;
};

MaskShape parseMask(std::string_view mask) {
    MaskShape shape;
    if (!mask.empty() && mask.front() == '+') {
        shape.plusSign = true;
        mask.remove_prefix(1);
    }
    std::size_t exponentAt = mask.find_first_of("Ee");
    if (exponentAt != std::string_view::npos) {
        shape.scientific = true;
        for (char character : mask.substr(exponentAt + 1)) {
            if (character == '0') {
                ++shape.minimumExponentDigits;
            }
        }
        mask = mask.substr(0, exponentAt);
    }
    std::size_t pointAt = mask.find('.');
    std::string_view integerPart = mask.substr(0, pointAt);
    std::size_t firstZero = integerPart.find('0');
    if (firstZero != std::string_view::npos) {
        shape.minimumIntegerDigits = static_cast<int>(integerPart.size() - firstZero);
    }
    if (pointAt != std::string_view::npos) {
        shape.hasPoint = true;
        for (char character : mask.substr(pointAt + 1)) {
            if (character == '0' || character == '#') {
                ++shape.decimals;
            }
        }
    }
    return shape;
}

std::string signFor(bool negative, const MaskShape& shape) {
    if (negative) {
        return "-";
    }
    return shape.plusSign ? "+" : "";
}

std::string formatFixed(DecimalDigits number, const MaskShape& shape) {
    roundDigits(number, number.pointPosition + shape.decimals);
    bool negative = number.negative && !isZero(number);
    int integerDigits = std::max(number.pointPosition, shape.minimumIntegerDigits);
    std::string text = signFor(negative, shape);
    bool leading = true;
    for (int place = integerDigits - 1; place >= 0; --place) {
        char digit = digitAt(number, place);
        // "#" places print nothing for leading zeros; "0" places always print.
        if (leading && digit == '0' && place >= shape.minimumIntegerDigits) {
            continue;
        }
        leading = false;
        text.push_back(digit);
    }
    if (shape.hasPoint && shape.decimals > 0) {
        text.push_back('.');
        for (int place = -1; place >= -shape.decimals; --place) {
            text.push_back(digitAt(number, place));
        }
    }
    return text;
}

std::string formatScientific(DecimalDigits number, const MaskShape& shape) {
    std::string text;
    int exponent = 0;
    bool zero = isZero(number);
    if (zero) {
        text = signFor(false, shape);
        if (shape.minimumIntegerDigits > 0) {
            text.push_back('0');
        }
        text.push_back('.');
        text.append(static_cast<std::size_t>(shape.decimals), '0');
    } else {
        roundDigits(number, 1 + shape.decimals);
        exponent = number.pointPosition - 1;
        text = signFor(number.negative, shape);
        text.push_back(number.digits[0]);
        text.push_back('.');
        for (int index = 1; index <= shape.decimals; ++index) {
            text.push_back(index < static_cast<int>(number.digits.size())
                               ? number.digits[static_cast<std::size_t>(index)]
                               : '0');
        }
    }
    std::string exponentDigits = std::to_string(std::abs(exponent));
    if (static_cast<int>(exponentDigits.size()) < shape.minimumExponentDigits) {
        exponentDigits.insert(
            0, static_cast<std::size_t>(shape.minimumExponentDigits) - exponentDigits.size(), '0');
    }
    text += exponent < 0 ? "E-" : "E+";
    text += exponentDigits;
    return text;
}

std::string formatDigits(const DecimalDigits& number, std::string_view mask) {
    MaskShape shape = parseMask(mask);
    return shape.scientific ? formatScientific(number, shape) : formatFixed(number, shape);
}

/// printf's "%.Ng" with an upper-case exponent letter, independent of the locale.
template <typename Real>
std::string generalForm(Real value, int significantDigits) {
    if (value == 0) {
        return "0";
    }
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, significantDigits);
    (void)error;
    std::string text(buffer.data(), end);
    for (char& character : text) {
        if (character == 'e') {
            character = 'E';
        }
    }
    return text;
}

constexpr int singleDigits = 7;
constexpr int doubleDigits = 15;

} // namespace

namespace {

/// The value of a number as scanNumber leaves it ("-1.5e3"): the nearest double; beyond the
/// range of a double +-infinity, below it +-0.
double valueOfNumber(std::string_view number) {
    double value = 0.0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value alone; decide between overflow and underflow.
        bool negative = number.front() == '-';
        std::size_t exponentAt = number.find('e');
        bool tiny = exponentAt != std::string_view::npos && exponentAt + 1 < number.size() &&
                    number[exponentAt + 1] == '-';
        if (tiny) {
            return negative ? -0.0 : 0.0;
        }
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    return value;
}

} // namespace

double textValue(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char character : text) {
        if (!isSkipped(character)) {
            compact.push_back(character);
        }
    }
    std::string number;
    scanNumber(compact, number);
    if (number.empty()) {
        return 0.0;
    }
    return valueOfNumber(number);
}

std::optional<float> positiveSetting(std::string_view text) {
    if (!readsAsNumber(text)) {
        return std::nullopt;
    }
    const float value = singleValue(text);
    return value > 0.0f && std::isfinite(value) ? std::optional<float>(value) : std::nullopt;
}

bool readsAsNumber(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return false;
    }
    std::size_t last = text.find_last_not_of(' ');
    std::string_view trimmed = text.substr(first, last - first + 1);
    std::string number;
    return scanNumber(trimmed, number) == trimmed.size();
}

bool beginsWithNumber(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return false;
    }
    std::string number;
    return scanNumber(text.substr(first), number) > 0;
}

std::int16_t toWhole16(double value) {
    if (std::isnan(value)) {
        throw NumberOverflow("not a number where a whole number is needed");
    }
    double rounded = std::nearbyint(value); // the default rounding mode: halves to even
    if (rounded < -32768.0 || rounded > 32767.0) {
        throw NumberOverflow("whole number out of range (-32768 to 32767): " +
                             shortestDouble(value));
    }
    return static_cast<std::int16_t>(rounded);
}

std::int16_t wholeValue(std::string_view text) {
    return toWhole16(textValue(text));
}

float toSingle(double value) {
    return static_cast<float>(value);
}

float singleValue(std::string_view text) {
    return toSingle(textValue(text));
}

int integerPart(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    double truncated = std::trunc(value);
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(truncated, lowest, highest));
}

std::string shortestSingle(float value) {
    return generalForm(value, singleDigits);
}

std::string shortestDouble(double value) {
    return generalForm(value, doubleDigits);
}

std::string exactDouble(double value) {
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)error;
    return std::string(buffer.data(), end);
}

std::string formatMask(double value, std::string_view mask) {
    if (mask.empty() || !std::isfinite(value)) {
        return shortestDouble(value);
    }
    return formatDigits(decimalDigits(value, doubleDigits), mask);
}

std::string formatSingleMask(float value, std::string_view mask) {
    if (mask.empty() || !std::isfinite(value)) {
        return shortestSingle(value);
    }
    return formatDigits(decimalDigits(value, singleDigits), mask);
}

double scientificMaskValue(double value, int significantDigits) {
    if (value == 0.0) {
        return 0.0; // printed without a minus sign
    }
    if (!std::isfinite(value)) {
        return value;
    }
    DecimalDigits number = decimalDigits(value, doubleDigits);
    roundDigits(number, significantDigits);
    if (std::all_of(number.digits.begin(), number.digits.end(), [](char d) { return d == '0'; })) {
        return 0.0; // printed without a minus sign
    }
    // "d.ddddEx" with the exponent the point position gives.
    std::string text;
    if (number.negative) {
        text.push_back('-');
    }
    text.push_back(number.digits.front());
    text.push_back('.');
    text.append(number.digits, 1, std::string::npos);
    text.push_back('e');
    text.append(std::to_string(number.pointPosition - 1));
    return valueOfNumber(text);
}

} // namespace kav
