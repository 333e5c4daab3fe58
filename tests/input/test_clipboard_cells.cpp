// Cells to and from the clipboard's tab-separated text, and a block pasted into a model table.

#include "input/clipboard_cells.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"

#include <tuple>

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(ClipboardCells, ABlockIsTabsAcrossAndLineFeedsDown) {
    struct Case {
        const char* what;
        CellBlock block;
        std::string text;
    };
    const Case cases[] = {
        {"nothing", {}, ""},
        {"one cell", {{"12.5"}}, "12.5"},
        {"one row", {{"1", "0", "-1000"}}, "1\t0\t-1000"},
        {"two rows, no line feed after the last", {{"1", "2"}, {"3", "4"}}, "1\t2\n3\t4"},
        {"empty cells keep their places", {{"", "2", ""}, {"", "", ""}}, "\t2\t\n\t\t"},
        {"a tab or line break in a cell becomes a blank", {{"a\tb", "c\r\nd"}}, "a b\tc  d"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tabSeparatedText(c.block), c.text) << c.what;
    }
}

TEST(ClipboardCells, TextIsReadAsSpreadsheetsCopyIt) {
    struct Case {
        const char* what;
        std::string text;
        CellBlock block;
    };
    const Case cases[] = {
        {"empty text", "", {}},
        {"one cell", "7", {{"7"}}},
        {"one cell with its line feed", "7\n", {{"7"}}},
        {"LF rows", "1\t2\n3\t4", {{"1", "2"}, {"3", "4"}}},
        {"CR LF rows ended by CR LF", "1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
        {"CR rows", "1\t2\r3\t4\r", {{"1", "2"}, {"3", "4"}}},
        {"an empty row inside stays", "1\n\n3", {{"1"}, {""}, {"3"}}},
        {"an empty last row before the line break stays", "1\n\n", {{"1"}, {""}}},
        {"empty cells at the ends of a row", "\t5\t", {{"", "5", ""}}},
        {"rows of different lengths", "1\t2\t3\n4", {{"1", "2", "3"}, {"4"}}},
        {"blanks are kept", " 1 \t x", {{" 1 ", " x"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cellBlockOfText(c.text), c.block) << c.what;
    }
}

TEST(ClipboardCells, WhatIsCopiedPastesBackTheSame) {
    const CellBlock block{{"1", "0", "-1000"}, {"", "2.5", ""}, {"3", "", "7"}};
    EXPECT_EQ(cellBlockOfText(tabSeparatedText(block)), block);
}

/// A point load table of 3 data rows (node, Fx, Fy in columns 1 to 3).
class PastingCells : public ::testing::Test {
protected:
    void SetUp() override {
        document.pointLoadCount = "3";
        ApplyLayout(loads(), layouts::pointLoad, 4, 4, 1, 1);
        document.markUnmodified();
        document.notices().subscribe([this](DocumentPart part) { heard.push_back(part); });
    }
    GridTable& loads() { return document.pointLoadTable; }
    std::vector<std::string> row(int tableRow) {
        return {loads().textMatrix(tableRow, 1), loads().textMatrix(tableRow, 2),
                loads().textMatrix(tableRow, 3)};
    }

    Document document;
    std::vector<DocumentPart> heard;
};

TEST_F(PastingCells, TheBlockFillsFromTheCellOnAsTyped) {
    const std::uint64_t revision = document.revision();
    PastedCells pasted = pasteCells(document, loads(), 1, 2, {{"0", "-1000"}, {"5", "-500"}});
    EXPECT_EQ(row(1), (std::vector<std::string>{"", "0", "-1000"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"", "5", "-500"}));
    EXPECT_EQ(row(3), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(std::make_tuple(pasted.firstRow, pasted.firstCol, pasted.rowCount, pasted.colCount),
              std::make_tuple(1, 2, 2, 2));
    EXPECT_TRUE(document.modified());
    EXPECT_NE(document.revision(), revision) << "the loads are an input of the results";
    EXPECT_EQ(heard, std::vector<DocumentPart>{DocumentPart::TypedText}) << "told once";
}

TEST_F(PastingCells, NothingGoesBeyondTheTable) {
    struct Case {
        const char* what;
        int row;
        int col;
        CellBlock block;
        int rowCount;
        int colCount;
    };
    const Case cases[] = {
        {"too wide: the last columns are left out", 1, 2, {{"a", "b", "c", "d"}}, 1, 2},
        {"too long: the last rows are left out", 2, 1, {{"a"}, {"b"}, {"c"}, {"d"}}, 2, 1},
        {"a short row leaves its right cells", 1, 1, {{"a", "b", "c"}, {"d"}}, 2, 3},
        {"an empty block writes nothing", 1, 1, {}, 0, 0},
        {"a caption cell takes nothing", 0, 1, {{"a"}}, 0, 0},
        {"a running number takes nothing", 1, 0, {{"a"}}, 0, 0},
    };
    for (const Case& c : cases) {
        ClearDataCells(loads());
        document.markUnmodified();
        PastedCells pasted = pasteCells(document, loads(), c.row, c.col, c.block);
        EXPECT_EQ(std::make_pair(pasted.rowCount, pasted.colCount),
                  std::make_pair(c.rowCount, c.colCount))
            << c.what;
        EXPECT_EQ(loads().rows(), 4) << c.what;
        EXPECT_EQ(loads().cols(), 4) << c.what;
        EXPECT_EQ(document.modified(), c.rowCount > 0) << c.what;
    }
    EXPECT_EQ(row(1), (std::vector<std::string>{"", "", ""})) << "the captions' case wrote none";
    EXPECT_EQ(loads().textMatrix(0, 1), "Node");
}

TEST_F(PastingCells, ADisabledTableTakesNothing) {
    loads().setEnabled(false);
    PastedCells pasted = pasteCells(document, loads(), 1, 1, {{"9"}});
    EXPECT_EQ(pasted.rowCount, 0);
    EXPECT_EQ(row(1), (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(document.modified());
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace kav
