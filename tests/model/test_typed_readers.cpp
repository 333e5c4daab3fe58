#include "model/typed_readers.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(TypedReaders, AWholeNumberIsRoundedHalvesToEvenWithin16Bits) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    } cases[] = {
        {"12", 12},
        {" 2.5", 2},
        {"3.5", 4},
        {"-0.5", 0},
        {"", 0},
        {"abc", 0},
        {"32767", 32767},
        {"32767.6", std::nullopt},
        {"-40000", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readWholeNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

/// Node numbers as a user might leave them: a blank row, a repeated number, one too large.
GridTable nodeNumbers() {
    GridTable table(7, 2);
    const char* numbers[] = {"3", "  ", "7", "3", "99999", "0"};
    for (int row = 1; row <= 6; ++row) {
        table.setTextMatrix(row, 1, numbers[row - 1]);
    }
    return table;
}

TEST(TypedReaders, TheFirstRowThatNamesANumberWinsAndBlankCellsNameNothing) {
    const GridTable table = nodeNumbers();
    const FirstRowIndex index(table, 1);
    struct Case {
        int number;
        std::optional<int> row;
    } cases[] = {{3, 1}, {7, 3}, {0, 6}, {99999, std::nullopt}, {5, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(firstRowOf(table, 1, c.number), c.row) << "node " << c.number;
        EXPECT_EQ(index.find(c.number), c.row) << "node " << c.number;
    }
    EXPECT_EQ(numberInCell(table, 2, 1), std::nullopt);
    EXPECT_EQ(numberInCell(table, 6, 1), 0);
}

TEST(TypedReaders, AModelWithoutAKindIsAnalysedAsATruss) {
    EXPECT_EQ(analysedKind(StructureKind::None), StructureKind::Truss);
    for (StructureKind kind : {StructureKind::Truss, StructureKind::Frame, StructureKind::Floor}) {
        EXPECT_EQ(analysedKind(kind), kind);
    }
}

} // namespace
} // namespace kav
