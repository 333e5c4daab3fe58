#include "model/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kav {
namespace {

struct ValueCase {
    const char* text;
    double value;
};

TEST(TextValue, ReadsTheLeadingNumberAndSkipsBlanksAnywhere) {
    const ValueCase cases[] = {
        {"", 0},       {"abc", 0},         {"12", 12},     {"  12  ", 12},
        {"1 2", 12},   {"\t-3.5\n", -3.5}, {"+4", 4},      {"- 5", -5},
        {".5", 0.5},   {"-.25", -0.25},    {"3.5m", 3.5},  {"1.2.3", 1.2},
        {"1E3", 1000}, {"1e3", 1000},      {"2D2", 200},   {"2.5E-1", 0.25},
        {"1E", 1},     {"1E+", 1},         {"1Ex", 1},     {"--5", 0},
        {"+-5", 0},    {"1,100.0", 1},     {"0.0", 0},     {".", 0},
        {"-", 0},      {"12abc3", 12},     {"1 E 2", 100}, {"1\r", 1},
    };
    for (const auto& row : cases) {
        EXPECT_DOUBLE_EQ(textValue(row.text), row.value) << '"' << row.text << '"';
    }
}

TEST(TextValue, OutOfRangeExponentsSaturate) {
    EXPECT_EQ(textValue("1E999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(textValue("-1E999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(textValue("1E-999"), 0.0);
}

TEST(WholeNumbers, RoundHalvesToEven) {
    const ValueCase cases[] = {
        {"2.5", 2},       {"3.5", 4},         {"-2.5", -2},       {"-3.5", -4},
        {"2.51", 3},      {"0.5", 0},         {"1.5", 2},         {"abc", 0},
        {"32767", 32767}, {"-32768", -32768}, {"32767.4", 32767}, {"-32768.5", -32768},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(wholeValue(row.text), row.value) << row.text;
    }
}

TEST(WholeNumbers, OutsideSixteenBitsIsAnError) {
    for (const char* text : {"32767.5", "32768", "-32769", "1E9", "1E999"}) {
        EXPECT_THROW(wholeValue(text), NumberOverflow) << text;
    }
    EXPECT_THROW(toWhole16(std::nan("")), NumberOverflow);
}

TEST(Numbers, IntegerPartTruncatesAndNeverOverflows) {
    EXPECT_EQ(integerPart(3.7), 3);
    EXPECT_EQ(integerPart(-3.7), -3);
    EXPECT_EQ(integerPart(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(integerPart(std::nan("")), 0);
}

TEST(Numbers, SinglePrecisionRoundsOnce) {
    EXPECT_EQ(singleValue("0.1"), 0.1f);
    EXPECT_EQ(toSingle(1.0 / 3.0), 1.0f / 3.0f);
}

struct ShortCase {
    float value;
    const char* text;
};

TEST(ShortestSingle, AtMostSevenSignificantDigits) {
    const ShortCase cases[] = {
        {28.5f, "28.5"},
        {13.0f, "13"},
        {-2.5f, "-2.5"},
        {1500.0f, "1500"},
        {0.0f, "0"},
        {0.1f, "0.1"},
        {0.6f, "0.6"},
        {1.0f / 3, "0.3333333"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {1e7f, "1E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {2040000.0f, "2040000"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(shortestSingle(row.value), row.text) << row.value;
    }
}

TEST(ShortestDouble, AtMostFifteenSignificantDigits) {
    EXPECT_EQ(shortestDouble(0.1), "0.1");
    EXPECT_EQ(shortestDouble(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(shortestDouble(123456789012345.0), "123456789012345");
    EXPECT_EQ(shortestDouble(1e15), "1E+15");
    EXPECT_EQ(shortestDouble(-7.0), "-7");
}

struct MaskCase {
    double value;
    const char* mask;
    const char* text;
};

TEST(FormatMask, FixedPointAndWholeMasks) {
    const MaskCase cases[] = {
        {0, "0.00", "0.00"},
        {4, "0.00", "4.00"},
        {-1.5, "0.00", "-1.50"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {2.675, "0.00", "2.68"},
        {0.004, "0.00", "0.00"},
        {-0.004, "0.00", "0.00"},
        {99.999, "0.00", "100.00"},
        {1234.5, "0.00", "1234.50"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {7, "0", "7"},
        {0.4, "0", "0"},
        {12, "0000", "0012"},
        {-12, "0000", "-0012"},
        {12345, "0000", "12345"},
        {5, "00", "05"},
        {5, "0#", "05"},
        {123, "0#", "123"},
        {42, "00000000", "00000042"},
        {42, "####0", "42"},
        {0, "####0", "0"},
        {3.14159, "#######0.0000", "3.1416"},
        {0.00005, "#######0.0000", "0.0001"},
        {-123456.5, "#######0.0000", "-123456.5000"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(formatMask(row.value, row.mask), row.text) << row.value << " " << row.mask;
    }
}

TEST(FormatMask, ExponentMasks) {
    const MaskCase cases[] = {
        {0, "0.0000E+00", "0.0000E+00"},       {0, "#.0000E+00", ".0000E+00"},
        {0, "+#.0000E+00", "+.0000E+00"},      {12345, "0.0000E+00", "1.2345E+04"},
        {-12345, "0.0000E+00", "-1.2345E+04"}, {0.000123456, "0.0000E+00", "1.2346E-04"},
        {9.99996, "0.0000E+00", "1.0000E+01"}, {1500, "#.0000E+00", "1.5000E+03"},
        {1500, "+#.0000E+00", "+1.5000E+03"},  {-1500, "+#.0000E+00", "-1.5000E+03"},
        {1e150, "0.0000E+00", "1.0000E+150"},  {1, "0.0000E+00", "1.0000E+00"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(formatMask(row.value, row.mask), row.text) << row.value << " " << row.mask;
    }
}

TEST(FormatMask, SinglesRoundFromTheirSevenDigitForm) {
    EXPECT_EQ(formatSingleMask(2.675f, "0.00"), "2.68");
    EXPECT_EQ(formatSingleMask(1.005f, "0.00"), "1.01");
    EXPECT_EQ(formatSingleMask(10.0f / 3.0f, "0.00"), "3.33");
    EXPECT_EQ(formatSingleMask(1.5f, ""), "1.5");
}

} // namespace
} // namespace kav

namespace kav {
namespace {

TEST(ScientificMaskValue, ReadsAsTheTextTheMaskPrints) {
    // Halves away from zero, a carry into a new digit, negatives, tiny and huge values, and a
    // value that rounds to zero: each the value of formatMask's text, without the text.
    const double values[] = {1234.55, -1234.55, 9.99995, -9.99995e-7, 0.000123456, 6.02214e23,
                             1e-320,  1.5e308,  -0.0,    123456789.0, 2.0 / 3.0,   -1e-300};
    for (double value : values) {
        EXPECT_EQ(scientificMaskValue(value, 5), textValue(formatMask(value, "0.0000E+00")))
            << value;
    }
    double spread = 1.234567e-12;
    for (int step = 0; step < 2000; ++step, spread *= -1.0137) {
        ASSERT_EQ(scientificMaskValue(spread, 5), textValue(formatMask(spread, "0.0000E+00")))
            << spread;
    }
}

} // namespace
} // namespace kav
