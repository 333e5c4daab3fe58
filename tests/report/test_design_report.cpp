// The design report: member rows with lengths, the summary by section and its total.

#include "report/design_report.h"

#include "model/table_layouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kav {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Returns every row after the heading row 0, as text, with all columns included.
Rows dataRows(const GridTable& table) {
    Rows rows;
    for (int row = 1; row < table.rows(); ++row) {
        std::vector<std::string> cells;
        for (int col = 0; col < table.cols(); ++col) {
            cells.push_back(table.textMatrix(row, col));
        }
        rows.push_back(cells);
    }
    return rows;
}

/// The main window's member/section table and the lengths of a finished design.
struct MemberDesign {
    // Records the section under the member's number and its length in metres.
    void add(int member, std::string section, float metres) {
        sections.push_back({std::to_string(member), std::move(section)});
        lengths.setLength(member, metres);
    }
    // One row per added member below a heading row, with member number and section as the two
    // columns.
    GridTable table() const {
        GridTable memberSections;
        ApplyLayout(memberSections, layouts::memberSection, static_cast<int>(sections.size()) + 1,
                    2, 1, 1);
        for (std::size_t index = 0; index < sections.size(); ++index) {
            const int row = static_cast<int>(index) + 1;
            memberSections.setTextMatrix(row, 0, sections[index][0]);
            memberSections.setTextMatrix(row, 1, sections[index][1]);
        }
        return memberSections;
    }

    Rows sections;
    MemberLengths lengths;
};

// The weight in kg/m is part of the name, and the summary reads it from there: 17.20 and 21.30.
const std::string h100 = "H-100X100X17.2(kg/m)";
const std::string h200 = "H-200X100X21.3(kg/m)";

TEST(DesignReport, SummaryOfTheWorkedExample) {
    MemberDesign design;
    design.add(1, h200, 6.0f);
    design.add(2, h200, 4.5f);
    design.add(3, h100, 3.0f);
    DesignReport report;
    ASSERT_EQ(OpenDesignReport(design.table(), design.lengths, report), ReportOpening::Opened);

    EXPECT_EQ(report.returnTarget, ReportReturnTarget::MainWindow);
    // Each results row holds member, section and length to two places.
    EXPECT_EQ(dataRows(report.designResultsTable),
              (Rows{{"1", h200, "6.00"}, {"2", h200, "4.50"}, {"3", h100, "3.00"}}));
    // Rows are grouped by section: h200 has 6.0 + 4.5 = 10.5 m, and 10.5 × 21.3 = 223.65. h100 has
    // 3.0 m, and 3.0 × 17.2 = 51.60. A blank row comes before the total, 275.25.
    EXPECT_EQ(dataRows(report.summaryTable), (Rows{
                                                 {"1", h100, "17.20", "3.00", "51.60"},
                                                 {"2", h200, "21.30", "10.50", "223.65"},
                                                 {"", "", "", "", ""},
                                                 {"", "", "", "Total", "275.25"},
                                             }));
    EXPECT_EQ(report.summaryTable.textMatrix(0, 4), "Sum (kg.)");
    EXPECT_EQ(report.designResultsTable.textMatrix(0, 2), "Length");
}

TEST(DesignReport, OneSectionGivesOneRowTheEmptyRowAndTheTotal) {
    MemberDesign design;
    design.add(1, "H-150X75X14(kg/m)", 2.0f);
    design.add(2, "H-150X75X14(kg/m)", 1.25f);
    DesignReport report;
    ASSERT_EQ(OpenDesignReport(design.table(), design.lengths, report), ReportOpening::Opened);
    // Lengths of 2.0 + 1.25 = 3.25 m at 14.00 kg/m give 45.50.
    EXPECT_EQ(dataRows(report.summaryTable),
              (Rows{{"1", "H-150X75X14(kg/m)", "14.00", "3.25", "45.50"},
                    {"", "", "", "", ""},
                    {"", "", "", "Total", "45.50"}}));
}

TEST(DesignReport, SubSeriesIsItsOwnRowAndTheTotalAddsTheRoundedSums) {
    // 11.90 x 0.25 = 2.975, written 2.98: the total adds the written sums, 5.96, not 5.95.
    MemberDesign design;
    design.add(1, "T-62.5X125X11.90(kg/m)", 0.25f);
    design.add(2, "T-62.5X125X11.90(kg/m)*", 0.25f);
    DesignReport report;
    ASSERT_EQ(OpenDesignReport(design.table(), design.lengths, report), ReportOpening::Opened);
    // The trailing "*" makes the name different, so it gets a row of its own even though the
    // weight is the same.
    EXPECT_EQ(dataRows(report.summaryTable),
              (Rows{{"1", "T-62.5X125X11.90(kg/m)", "11.90", "0.25", "2.98"},
                    {"2", "T-62.5X125X11.90(kg/m)*", "11.90", "0.25", "2.98"},
                    {"", "", "", "", ""},
                    {"", "", "", "Total", "5.96"}}));
}

TEST(DesignReport, ResultsEndInMemberOrderAsNumbers) {
    MemberDesign design;
    // Eleven members, so that a text sort would put 10 and 11 before 2.
    for (int member = 1; member <= 11; ++member) {
        design.add(member, member % 2 == 0 ? h100 : h200, 1.0f);
    }
    DesignReport report;
    ASSERT_EQ(OpenDesignReport(design.table(), design.lengths, report), ReportOpening::Opened);
    const auto memberColumn = [&] {
        std::vector<std::string> members;
        for (const auto& row : dataRows(report.designResultsTable)) {
            members.push_back(row[0]);
        }
        return members;
    };
    const std::vector<std::string> memberOrder{"1", "2", "3", "4",  "5", "6",
                                               "7", "8", "9", "10", "11"};
    EXPECT_EQ(memberColumn(), memberOrder);

    // Sorting on column 1 puts the h100 rows first and the h200 rows last. Sorting on column 0
    // then restores numeric member order.
    sortDesignResults(report.designResultsTable, 1);
    EXPECT_EQ(report.designResultsTable.textMatrix(1, 1), h100);
    EXPECT_EQ(report.designResultsTable.textMatrix(11, 1), h200);
    sortDesignResults(report.designResultsTable, 0);
    EXPECT_EQ(memberColumn(), memberOrder);
}

TEST(DesignReport, HandPickedSectionIsSummedUnderItsName) {
    MemberDesign design;
    design.add(1, h100, 2.0f);
    design.add(2, h100, 2.0f);
    GridTable memberSections = design.table();
    // Only the section name is changed, and the summary sums by that name.
    memberSections.setTextMatrix(2, 1, h200); // picked from the member's passing candidates
    DesignReport report;
    ASSERT_EQ(OpenDesignReport(memberSections, design.lengths, report), ReportOpening::Opened);
    EXPECT_EQ(report.summaryTable.textMatrix(1, 1), h100);
    EXPECT_EQ(report.summaryTable.textMatrix(1, 3), "2.00");
    EXPECT_EQ(report.summaryTable.textMatrix(2, 1), h200);
    // Row 4 is the total: 2 × 17.2 + 2 × 21.3 = 34.40 + 42.60 = 77.00.
    EXPECT_EQ(report.summaryTable.textMatrix(4, 4), "77.00");
}

TEST(DesignReport, RefusedWithOverStressAndNothingBeforeADesign) {
    MemberDesign design;
    design.add(1, h100, 2.0f);
    design.add(2, "O/S", 2.0f);
    DesignReport report;
    report.returnTarget = ReportReturnTarget::ColumnDesign;
    report.designResultsTable.setTextMatrix(1, 1, "earlier report");
    // One "O/S" section refuses the whole report. Clearing every section then reports no design.
    // Both outcomes leave the report's earlier contents and return target as they were.
    EXPECT_EQ(OpenDesignReport(design.table(), design.lengths, report), ReportOpening::Refused);
    EXPECT_EQ(membersNotPassingMessage, "Some Members Not Pass the Design Criterion");

    GridTable undesigned = design.table();
    undesigned.setTextMatrix(1, 1, "");
    undesigned.setTextMatrix(2, 1, "");
    EXPECT_EQ(OpenDesignReport(undesigned, design.lengths, report), ReportOpening::NoDesign);
    EXPECT_EQ(report.returnTarget, ReportReturnTarget::ColumnDesign);
    EXPECT_EQ(report.designResultsTable.textMatrix(1, 1), "earlier report");
}

TEST(DesignReport, SpareRowsOfTheMemberTableAreNoMembers) {
    MemberDesign design;
    design.add(1, h100, 2.0f);
    GridTable memberSections = design.table();
    // Empty rows after the last member are skipped, so results hold one row. The summary has four
    // rows: heading, one section, blank row and total.
    memberSections.setRows(5); // the start-up table has spare rows
    DesignReport report;
    ASSERT_EQ(OpenDesignReport(memberSections, design.lengths, report), ReportOpening::Opened);
    EXPECT_EQ(dataRows(report.designResultsTable), (Rows{{"1", h100, "2.00"}}));
    EXPECT_EQ(report.summaryTable.rows(), 4);
}

TEST(BuildSummary, LaysOutTheSummaryWhateverItHeldBefore) {
    GridTable results(3, 3, 1, 1);
    results.setTextMatrix(1, 0, "2");
    results.setTextMatrix(1, 1, h100);
    results.setTextMatrix(1, 2, "1.50");
    results.setTextMatrix(2, 0, "1");
    results.setTextMatrix(2, 1, h100);
    // "1.5" and "1.50" are both read as 1.5 m, so the section sums to 3.00 m, and 3.00 × 17.2 =
    // 51.60.
    results.setTextMatrix(2, 2, "1.5");
    GridTable summary(9, 7, 0, 0);
    summary.setTextMatrix(2, 0, "stale");
    // The summary's 9 by 7 shape and stale text give way to the five-column layout.
    BuildSummary(results, summary);
    EXPECT_EQ(summary.cols(), 5);
    EXPECT_EQ(summary.textMatrix(0, 0), "No.");
    EXPECT_EQ(dataRows(summary), (Rows{{"1", h100, "17.20", "3.00", "51.60"},
                                       {"", "", "", "", ""},
                                       {"", "", "", "Total", "51.60"}}));
    // BuildSummary also puts the results in member order: member 1, given in row 2, ends up in row
    // 1.
    EXPECT_EQ(results.textMatrix(1, 0), "1");
}

} // namespace
} // namespace kav
