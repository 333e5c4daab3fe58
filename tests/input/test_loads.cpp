/*
 * Checks the point load count: a count not above zero is emptied and the table left at 49 data
 * rows, a count of 3 then trims it to three rows while keeping typed cells, and forces are
 * accepted, with the loads shown, only once those rows are filled.
 */
#include "input/loads.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(Loads, CountsNotAboveZeroAreEmptied) {
    Document document;
    document.pointLoadCount = "0";
    applyPointLoadCount(document);
    EXPECT_EQ(document.pointLoadCount, "");
    EXPECT_EQ(document.pointLoadTable.dataRows(), 49);
    document.pointLoadTable.setTextMatrix(2, 1, "kept");
    document.pointLoadCount = "3";
    applyPointLoadCount(document);
    EXPECT_EQ(document.pointLoadTable.dataRows(), 3);
    EXPECT_EQ(document.pointLoadTable.textMatrix(2, 1), "kept");
    EXPECT_FALSE(acceptForces(document));
    EXPECT_FALSE(document.view.loads);
    for (int row = 1; row <= 3; ++row) {
        for (int col = 1; col <= 3; ++col) {
            document.pointLoadTable.setTextMatrix(row, col, "1");
        }
    }
    EXPECT_TRUE(acceptForces(document));
    EXPECT_TRUE(document.view.loads);
}

} // namespace
} // namespace kav
