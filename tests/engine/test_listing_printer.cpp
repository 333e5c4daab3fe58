// Print zones, free-format numbers, continued statements and masks of the listing printer.

#include "fea/engine/input_file_failure.h"
#include "fea/engine/listing_printer.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace kav::fea {
namespace {

TEST(ListingPrinter, FreeFormatNumbersStandBetweenBlanks) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0, " 0 "},           {-0.0, " 0 "},  {12, " 12 "},     {-2.5, "-2.5 "},
                 {100000, " 100000 "}, {0.1, " 0.1 "}, {8e-6, " 8E-06 "}};
    for (const Case& c : cases) {
        EXPECT_EQ(ListingPrinter::freeFormat(c.value), c.text) << c.value;
    }
    EXPECT_THROW(ListingPrinter::freeFormat(std::numeric_limits<double>::infinity()),
                 InputFileFailure);
}

TEST(ListingPrinter, ZoneStepsAndContinuedStatements) {
    std::ostringstream out;
    {
        ListingPrinter printer(out);
        printer.text("AB").zone().text("C").zone();
        EXPECT_EQ(printer.column(), 28u);
        printer.text(std::string(14, 'x')).zone(); // at a zone start: a whole zone of blanks
        EXPECT_EQ(printer.column(), 56u);
        printer.endLine();
        printer.endLine(); // an empty statement prints an empty line
        printer.text("  NODE").number(7).masked(-1234.5, "0.0000E+00").plain(-3);
        printer.endLine();
        printer.text("open");
    }
    EXPECT_EQ(out.str(), "AB" + std::string(12, ' ') + "C" + std::string(13, ' ') +
                             std::string(14, 'x') + std::string(14, ' ') + "\r\n\r\n" +
                             "  NODE 7 -1.2345E+03-3\r\nopen");
}

TEST(ListingPrinter, MasksOfTheListing) {
    std::ostringstream out;
    ListingPrinter printer(out);
    printer.masked(0, "#.0000E+00").text("|").masked(0, "0.0000E+00").text("|");
    printer.masked(7, "0000").text("|").masked(3, "0#").text("|").masked(2.5, "#######0.0000");
    printer.text("|").masked(1250, "+#.0000E+00");
    printer.endLine();
    EXPECT_EQ(out.str(), ".0000E+00|0.0000E+00|0007|03|2.5000|+1.2500E+03\r\n");
}

} // namespace
} // namespace kav::fea
