#include "model/quoted_line.h"

#include "model/typed_numbers.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

TEST(QuotedLine, CutsALongLineAfterEightyCharacters) {
    const std::string thai = "ก"; // three bytes in UTF-8, one character
    struct Case {
        const char* name;
        std::string line;
        std::string quoted;
    };
    const Case cases[] = {
        {"empty", "", "\"\""},
        {"short", "[1", "\"[1\""},
        {"80 characters", std::string(80, 'a'), "\"" + std::string(80, 'a') + "\""},
        {"81 characters", std::string(81, 'a'), "\"" + std::string(80, 'a') + "…\""},
        {"10 MB", std::string(10'000'000, 'a'), "\"" + std::string(80, 'a') + "…\""},
        {"characters of three bytes", repeated(thai, 100), "\"" + repeated(thai, 80) + "…\""},
        {"a character across byte 80", "a" + repeated(thai, 90),
         "\"a" + repeated(thai, 79) + "…\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quotedLine(c.line), c.quoted) << c.name;
    }
}

TEST(QuotedLine, ACellThatIsNoNumberIsQuotedShort) {
    EXPECT_EQ(notOneNumber(std::string(5000, 'x')),
              "\"" + std::string(80, 'x') + "…\" is not a number");
}

} // namespace
} // namespace kav
