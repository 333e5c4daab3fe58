// Load cases in the project file: every case and combination in "[LOAD CASES]", the first
// case's loads in the classic load sections, and nothing new for a project without cases.

#include "model/project_file.h"
#include "model/project_load_cases.h"
#include "model/table_layouts.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kav {
namespace {

using testing::readBytes;
using testing::sourcePath;

// The document is taken by value, so a test can start from one with other load cases and see them
// replaced.
Document opened(const std::string& bytes, Document document = Document()) {
    readProjectFileText(document, bytes);
    return document;
}

/// The data cells of a table, row by row from (1, 1).
std::vector<std::vector<std::string>> cellsOf(const GridTable& table) {
    // Row 0 and column 0 are skipped, so each inner vector holds a row's data cells from column 1.
    std::vector<std::vector<std::string>> cells;
    for (int row = 1; row < table.rows(); ++row) {
        cells.emplace_back();
        for (int col = 1; col < table.cols(); ++col) {
            cells.back().push_back(table.textMatrix(row, col));
        }
    }
    return cells;
}

LoadCase caseOf(std::string name, std::vector<std::vector<std::string>> pointLoads,
                std::vector<std::vector<std::string>> uniformLoads) {
    // Each count is the number of given rows as text, so a case without loads gets "0", not an
    // empty count.
    LoadCase loads{std::move(name),
                   std::to_string(pointLoads.size()),
                   {},
                   std::to_string(uniformLoads.size()),
                   {}};
    // The tables are laid out from their counts before the cells are filled, so each given row has
    // a table row to go into.
    applyCountLayout(loads.pointLoadTable, layouts::pointLoad, loads.pointLoadCount);
    applyCountLayout(loads.uniformLoadTable, layouts::uniformLoad, loads.uniformLoadCount);
    for (std::size_t row = 0; row < pointLoads.size(); ++row) {
        for (std::size_t col = 0; col < pointLoads[row].size(); ++col) {
            loads.pointLoadTable.setTextMatrix(int(row) + 1, int(col) + 1, pointLoads[row][col]);
        }
    }
    for (std::size_t row = 0; row < uniformLoads.size(); ++row) {
        // A uniform load row fills only columns 1 and 2.
        loads.uniformLoadTable.setTextMatrix(int(row) + 1, 1, uniformLoads[row][0]);
        loads.uniformLoadTable.setTextMatrix(int(row) + 1, 2, uniformLoads[row][1]);
    }
    return loads;
}

void show(Document& document, const LoadCase& loads) {
    // Copies a case's loads into the document's own load tables, where the current case's loads
    // are held.
    document.pointLoadCount = loads.pointLoadCount;
    document.pointLoadTable = loads.pointLoadTable;
    document.uniformLoadCount = loads.uniformLoadCount;
    document.uniformLoadTable = loads.uniformLoadTable;
}

/// The three-node truss with dead load, wind from the left (current, shown in the force
/// window and not yet stored back) and a live load without any load, and two combinations.
Document trussWithCases() {
    Document document = opened(readBytes(sourcePath("examples/three-node-truss.SDS")));
    // The current case is the wind case, and its loads are what the document shows. The stored
    // copy in cases[1] is stale, with "3 1 1", so a saved file that shows 500 and -200 proves the
    // shown loads were used.
    LoadCase wind = caseOf("W left", {{"3", "500", "-200"}, {"2", "", "-100"}}, {});
    LoadCase stale = caseOf("W left", {{"3", "1", "1"}}, {});
    document.loadCases.cases = {caseOf("D", {{"3", "0", "-1000"}}, {{"1", "-25.5"}}), stale,
                                caseOf("L", {}, {})};
    // An empty count, unlike "0", is written as "NO POINT -".
    document.loadCases.cases[2].pointLoadCount = "";
    document.loadCases.current = 1;
    show(document, wind);
    document.loadCases.combinations = {
        {"D + L", {{"D", 1.0}, {"L", 1.0}}, 1.0},
        {"D + 0.75(L + W left)", {{"D", 1.0}, {"L", 0.75}, {"W left", 0.75}}, 4.0 / 3.0},
    };
    return document;
}

void expectSameCase(const LoadCase& read, const LoadCase& written) {
    SCOPED_TRACE(written.name);
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.pointLoadCount, written.pointLoadCount);
    EXPECT_EQ(cellsOf(read.pointLoadTable), cellsOf(written.pointLoadTable));
    EXPECT_EQ(read.uniformLoadCount, written.uniformLoadCount);
    EXPECT_EQ(cellsOf(read.uniformLoadTable), cellsOf(written.uniformLoadTable));
}

TEST(ProjectLoadCases, EveryExampleWithoutCasesIsWrittenAsItWas) {
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath("examples"))) {
        if (entry.path().extension() != ".SDS") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        const std::string bytes = readBytes(entry.path());
        Document document = opened(bytes);
        // Every .SDS file in the examples folder opens with no load cases and saves back
        // unchanged, so the case section is never added when there are no cases.
        EXPECT_TRUE(document.loadCases.empty());
        EXPECT_EQ(projectFileText(document), bytes);
    }
}

TEST(ProjectLoadCases, CasesCurrentAndCombinationsComeBackFromSaveAndOpen) {
    const Document document = trussWithCases();
    const std::string saved = projectFileText(document);
    Document otherCases;
    // The starting document already has a case "X", so the reopened cases must replace it, not
    // join it.
    otherCases.loadCases.cases = {caseOf("X", {{"1", "1", "1"}}, {})};
    otherCases.loadCases.current = 0;
    const Document reopened = opened(saved, otherCases);

    ASSERT_EQ(reopened.loadCases.cases.size(), 3u);
    // Current index 1 is written as "CURRENT 2", so the file counts cases from one.
    EXPECT_EQ(reopened.loadCases.current, 1);
    for (int index = 0; index < 3; ++index) {
        // loadsOfCase on the current case gives the shown wind loads, not the stale copy kept in
        // cases[1].
        expectSameCase(reopened.loadCases.cases[std::size_t(index)],
                       project_file::loadsOfCase(document, index));
    }
    // The force window shows the current case.
    expectSameCase(project_file::firstCaseLoads(reopened), reopened.loadCases.cases[0]);
    EXPECT_EQ(cellsOf(reopened.pointLoadTable), cellsOf(document.pointLoadTable));
    // The document's point table comes back with the two wind loads, so the current case is shown
    // after opening.
    EXPECT_EQ(reopened.pointLoadCount, "2");

    ASSERT_EQ(reopened.loadCases.combinations.size(), 2u);
    for (std::size_t index = 0; index < 2; ++index) {
        const LoadCombination& read = reopened.loadCases.combinations[index];
        const LoadCombination& written = document.loadCases.combinations[index];
        EXPECT_EQ(read.name, written.name);
        // EXPECT_EQ on doubles passes here because the factor is written with 17 significant
        // digits, "1.3333333333333333", which reads back as the same double.
        EXPECT_EQ(read.allowableStressFactor, written.allowableStressFactor); // exactly 4/3
        ASSERT_EQ(read.factors.size(), written.factors.size());
        for (std::size_t factor = 0; factor < read.factors.size(); ++factor) {
            EXPECT_EQ(read.factors[factor].caseName, written.factors[factor].caseName);
            EXPECT_EQ(read.factors[factor].factor, written.factors[factor].factor);
        }
    }
    EXPECT_EQ(projectFileText(reopened), saved);
}

TEST(ProjectLoadCases, TheClassicSectionsHoldTheFirstCaseAndTheNewOneEveryCase) {
    const std::string saved = projectFileText(trussWithCases());
    // The classic sections hold case D, the first case, even though the wind case is current.
    // Inside "[LOAD CASES]" each case lists its counts and rows, and an empty cell is written as
    // "-".
    const std::string expected = "[NO POINT]\r\n1\r\n\r\n"
                                 "[POINT]\r\n3 0 -1000\r\n\r\n"
                                 "[NO UNIFORM]\r\n1\r\n\r\n"
                                 "[UNIFORM]\r\n1 -25.5\r\n\r\n"
                                 "[LOAD CASES]\r\n"
                                 "CURRENT 2\r\n"
                                 "CASE D\r\n"
                                 "NO POINT 1\r\n"
                                 "POINT 3 0 -1000\r\n"
                                 "NO UNIFORM 1\r\n"
                                 "UNIFORM 1 -25.5\r\n"
                                 "CASE W left\r\n"
                                 "NO POINT 2\r\n"
                                 "POINT 3 500 -200\r\n"
                                 "POINT 2 - -100\r\n"
                                 "NO UNIFORM 0\r\n"
                                 "CASE L\r\n"
                                 "NO POINT -\r\n"
                                 "NO UNIFORM 0\r\n"
                                 "COMBINATION D + L\r\n"
                                 "ALLOWABLE STRESS 1\r\n"
                                 "FACTOR 1 D\r\n"
                                 "FACTOR 1 L\r\n"
                                 "COMBINATION D + 0.75(L + W left)\r\n"
                                 "ALLOWABLE STRESS 1.3333333333333333\r\n"
                                 "FACTOR 1 D\r\n"
                                 "FACTOR 0.75 L\r\n"
                                 "FACTOR 0.75 W left\r\n"
                                 "\r\n"
                                 "[SECTION]\r\n";
    EXPECT_NE(saved.find(expected), std::string::npos) << saved;

    // A reader that knows no cases: the file without the section opens the first case.
    const std::size_t start = saved.find("[LOAD CASES]");
    const std::size_t end = saved.find("[SECTION]");
    const Document classic = opened(saved.substr(0, start) + saved.substr(end));
    EXPECT_TRUE(classic.loadCases.empty());
    EXPECT_EQ(cellsOf(classic.pointLoadTable),
              (std::vector<std::vector<std::string>>{{"3", "0", "-1000"}}));
}

TEST(ProjectLoadCases, AnOlderFileOpensWithoutCases) {
    Document withCases = trussWithCases();
    // Opening a file without the case section clears the starting document's cases and shows the
    // file's own point load.
    const Document reopened =
        opened(readBytes(sourcePath("examples/three-node-truss.SDS")), withCases);
    EXPECT_TRUE(reopened.loadCases.empty());
    EXPECT_EQ(reopened.pointLoadCount, "1");
    EXPECT_EQ(cellsOf(reopened.pointLoadTable),
              (std::vector<std::vector<std::string>>{{"3", "0", "-1000"}}));
}

TEST(ProjectLoadCases, ADamagedSectionOpensWhatItCan) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> caseNames;
        int current;
        std::vector<std::vector<std::string>> firstCasePointLoads;
        std::size_t combinationFactors; // of the first combination
    };
    // Each case feeds damaged lines straight to readLoadCases and expects the cases, current
    // index, first case's point loads and factor count that remain.
    const Case cases[] = {
        {"a current case beyond the cases",
         {"CURRENT 7", "CASE D", "NO POINT 1", "POINT 3 0 -10"},
         {"D"},
         0,
         {{"3", "0", "-10"}},
         0},
        {"rows beyond the count, unknown lines, a count before any case",
         {"NO POINT 1", "SOMETHING NEW", "CASE D", "NO POINT 1", "POINT 3 0 -10", "POINT 2 0 -20",
          "CASE L"},
         {"D", "L"},
         0,
         {{"3", "0", "-10"}},
         0},
        {"a factor whose number cannot be read, a current that is no number",
         {"CURRENT two", "CASE D", "COMBINATION D", "FACTOR x D", "FACTOR 1.5 D", "FACTOR 2"},
         {"D"},
         0,
         {},
         1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Document document;
        project_file::readLoadCases(document, row.lines);
        std::vector<std::string> names;
        for (const LoadCase& loadCase : document.loadCases.cases) {
            names.push_back(loadCase.name);
        }
        EXPECT_EQ(names, row.caseNames);
        EXPECT_EQ(document.loadCases.current, row.current);
        std::vector<std::vector<std::string>> pointLoads = cellsOf(document.pointLoadTable);
        // Empty rows are removed before comparing, since the point table can hold more rows than
        // the loads fill.
        std::erase(pointLoads, std::vector<std::string>{"", "", ""});
        EXPECT_EQ(pointLoads, row.firstCasePointLoads);
        // The combinations are checked only in the case that expects factors.
        if (row.combinationFactors > 0) {
            ASSERT_EQ(document.loadCases.combinations.size(), 1u);
            EXPECT_EQ(document.loadCases.combinations[0].factors.size(), row.combinationFactors);
        }
    }
}

} // namespace
} // namespace kav
