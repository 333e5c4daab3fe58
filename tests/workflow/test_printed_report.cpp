/*
 * Tests printedReport, which builds the printed report from a Document, a DesignState and a
 * DesignReport: the heading, job fields, description pairs, pictures, tables and calculation
 * sheets. The first test designs the lattice truss example in memory. It checks the member design
 * report at both sheet details, then switches report.returnTarget to column design. The second
 * test fills a design results table by hand and checks the column report without any design run.
 * The expected numbers are those of the example files.
 */
#include "workflow/printed_report.h"

#include "model/project_file.h"
#include "support/files.h"
#include "workflow/design_road.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

// The example has 59 members, giving 59 result rows and 59 sheets. Sheets are indexed from 0, so
// sheet 33 is member 34.
TEST(PrintedReport, TheDesignWithItsPicturesTablesAndSheets) {
    Document document;
    OpenProject(document, testing::sourcePath("examples/lattice-truss.SDS"));
    DesignState state;
    DesignReport report;
    fea::SilentProgress progress;
    ASSERT_TRUE(runDesignRoadInMemory(document, state, progress, report).reported());

    PrintedReport printed = printedReport(document, state, report);
    EXPECT_EQ(printed.heading, "Design Report");
    ASSERT_EQ(printed.jobFields.size(), 6u);
    EXPECT_EQ(printed.jobFields[2], LabelledText("Job No.", document.description.jobNumber));
    ASSERT_EQ(printed.pictures.size(), 2u) << "the model and the utilisation";
    ASSERT_EQ(printed.tables.size(), 2u);
    EXPECT_EQ(printed.tables[0].title, "Design Results");
    EXPECT_EQ(printed.tables[0].rows.size(), 59u);
    // The last row of the second table carries "Total" in column 3 and the weight in column 4, the
    // same 280.75 that the first page reports as steel weight.
    EXPECT_EQ(printed.tables[1].rows.back()[3], "Total");
    EXPECT_EQ(printed.tables[1].rows.back()[4], "280.75");
    ASSERT_EQ(printed.calculationSheets.size(), 59u);
    EXPECT_TRUE(printed.calculationSheets[33].starts_with("Member 34\n"));
    EXPECT_EQ(printed.tables[0].header[2], "Length (m)") << "units in the captions";

    // The first page answers the engineer's questions.
    const auto said = [&printed](const std::string& label) {
        // The lookup scans the description pairs and returns the first value whose label matches.
        // It returns "(none)" when no label matches, so a failed expectation shows the label was
        // absent.
        for (const auto& [each, value] : printed.description) {
            if (each == label) {
                return value;
            }
        }
        return std::string("(none)");
    };
    EXPECT_EQ(said("Steel weight"), "280.75 kg");
    EXPECT_EQ(said("Largest ratio"), "0.99, member 59 (L-75X75X8.85(kg/m)), compression");
    EXPECT_TRUE(said("Checks").starts_with("AISC ASD: tension 0.6 Fy")) << said("Checks");
    // The pictures are for paper, the utilisation's legend in words.
    EXPECT_EQ(printed.pictures[0].drawing.background, White);
    EXPECT_NE(printed.pictures[1].caption.find("green below 0.70; olive 0.70 to 1.00"),
              std::string::npos)
        << printed.pictures[1].caption;

    // A compact sheet lists the chosen section and the next lighter candidate, which failed;
    // member 5 takes the second candidate, member 34 the lightest.
    const auto candidateRows = [](const std::string& sheet) {
        std::size_t rows = 0;
        // Each search resumes one character past the last hit, so every "(kg/m)" in a section name
        // is counted once. For example, 3 hits in member 5's sheet give 3 − 1 = 2 candidate rows.
        for (std::size_t at = sheet.find("(kg/m)"); at != std::string::npos;
             at = sheet.find("(kg/m)", at + 1)) {
            ++rows;
        }
        return rows - 1; // the "Chosen section" line
    };
    EXPECT_EQ(candidateRows(printed.calculationSheets[4]), 2u) << printed.calculationSheets[4];
    EXPECT_NE(printed.calculationSheets[4].find("FAIL"), std::string::npos);
    EXPECT_EQ(candidateRows(printed.calculationSheets[33]), 1u);
    EXPECT_FALSE(printed.calculationIntroduction.empty());
    // With AllCandidates, the same member 5 lists more than 10 candidates instead of 2.
    const PrintedReport every = printedReport(document, state, report, SheetDetail::AllCandidates);
    EXPECT_GT(candidateRows(every.calculationSheets[4]), 10u);

    // A report opened from the column design explains no member: no sheets, no utilisation.
    report.returnTarget = ReportReturnTarget::ColumnDesign;
    // Only the return target changed on the same report. That alone gives the column heading, a
    // single picture and no sheets.
    printed = printedReport(document, state, report);
    EXPECT_EQ(printed.heading, "Column Design Report");
    EXPECT_EQ(printed.pictures.size(), 1u);
    EXPECT_TRUE(printed.calculationSheets.empty());
}

// The members are typed in text order, where "10-C05" sorts right after "1-C01". The report must
// reorder them by number, so "2-C02" at input index 2 lands in row 1 and "10-C05" ends the list at
// row 9.
TEST(PrintedReport, TheColumnReportNamesEachColumnsStoreyInOrder) {
    Document document;
    OpenProject(document, testing::sourcePath("examples/two-storey-floor.SDS"));
    DesignReport report;
    report.returnTarget = ReportReturnTarget::ColumnDesign;
    // Two storeys of five columns, as "Sort by Member" leaves them: text order.
    GridTable& results = report.designResultsTable;
    const std::vector<std::string> members = {"1-C01", "10-C05", "2-C02", "3-C03", "4-C04",
                                              "5-C05", "6-C01",  "7-C02", "8-C03", "9-C04"};
    // There is one row more than members, because row 0 is the caption and data start at row 1.
    results.setRows(static_cast<int>(members.size()) + 1);
    for (std::size_t index = 0; index < members.size(); ++index) {
        results.setTextMatrix(static_cast<int>(index) + 1, 0, members[index]);
        results.setTextMatrix(static_cast<int>(index) + 1, 1, "H-100X100X17.2(kg/m)");
    }
    // A default DesignState is passed: the column report is built from the typed results table
    // alone.
    const PrintedReport printed = printedReport(document, DesignState(), report);
    EXPECT_EQ(printed.heading, "Column Design Report");
    EXPECT_EQ(printed.description[0].second, "Columns of the floors, checked in compression");
    EXPECT_EQ(printed.description[2], LabelledText("Storeys", "2"));
    EXPECT_EQ(printed.description[3], LabelledText("Columns", "5 a storey"));
    const PrintedTable& columns = printed.tables[0];
    ASSERT_EQ(columns.rows.size(), 10u);
    EXPECT_EQ(columns.rows[1][0], "Floor 1, C02");
    EXPECT_EQ(columns.rows[5][0], "Floor 2, C01");
    EXPECT_EQ(columns.rows[9][1], "10-C05");
    EXPECT_TRUE(printed.calculationSheets.empty());
}

} // namespace
} // namespace kav
