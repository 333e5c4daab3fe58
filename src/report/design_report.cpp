/*
 * Builds the two tables of the design report from the member/section table. OpenDesignReport
 * copies the member, section and length of each non-spare row into Design Results, then calls
 * BuildSummary. BuildSummary sorts those rows by section and groups consecutive equal section
 * texts into runs. It writes one priced row per run, an empty row and a Total row, then re-sorts
 * Design Results by member. Every weight, length and sum is rounded through its "0.00" text before
 * the next step uses it, so the printed total equals the sum of the printed rows. summaryTotal
 * reads that Total row back.
 */
#include "report/design_report.h"

#include "design/design_selection.h"
#include "design/section_record.h"
#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/table_layouts.h"
#include "model/typed_readers.h"
#include "report/report_layouts.h"

#include <vector>

namespace kav {

namespace {

// Row 0 holds the captions, so 2 rows leave one data row.
constexpr int initialReportRows = 2;
constexpr std::string_view amountMask = "0.00";

enum ResultColumn { MemberColumn, SectionColumn, LengthColumn };
enum SummaryColumn {
    NumberColumn,
    SummarySectionColumn,
    WeightColumn,
    TotalLengthColumn,
    SumColumn,
};
// Other code reads the weight column through the layout's constant; this keeps the enum and the
// layout in step.
static_assert(WeightColumn == layouts::summaryWeightColumn);
constexpr std::string_view totalCaption = "Total";

/// One row of the summary: a section and the lengths of its run of result rows.
struct SectionRun {
    std::string section;
    double length = 0.0; // m
};

// Starts at row 1, past the captions. Only consecutive equal texts form a run, so the table must
// already be sorted by section: an unsorted "A B A" would give three runs.
std::vector<SectionRun> sectionRuns(const GridTable& designResults) {
    std::vector<SectionRun> runs;
    for (int row = 1; row < designResults.rows(); ++row) {
        const std::string& section = designResults.textMatrix(row, SectionColumn);
        if (runs.empty() || runs.back().section != section) {
            runs.push_back({section, 0.0});
        }
        runs.back().length += textValue(designResults.textMatrix(row, LengthColumn));
    }
    return runs;
}

// Blanks every cell of the row, column 0 included, so no earlier text stays in the empty and Total
// rows.
void clearRow(GridTable& table, int row) {
    for (int col = 0; col < table.cols(); ++col) {
        table.setTextMatrix(row, col, {});
    }
}

} // namespace

DesignReport::DesignReport() {
    layOutReportTables(*this);
}

void layOutReportTables(DesignReport& report) {
    ApplyLayout(report.designResultsTable, layouts::designResults, initialReportRows,
                layouts::designResults.columnCount(), 1, 1);
    ApplyLayout(report.summaryTable, layouts::summary, initialReportRows,
                layouts::summary.columnCount(), 1, 1);
}

void sortDesignResults(GridTable& designResultsTable, int column) {
    designResultsTable.setCol(column);
    designResultsTable.sort();
}

ReportOpening OpenDesignReport(const GridTable& memberSectionTable,
                               const MemberLengths& memberLengths, DesignReport& report) {
    // The refusal is tested before the no-design case, so a failing table is refused even when it
    // could also count as having no design.
    if (!AllMembersPass(memberSectionTable)) {
        return ReportOpening::Refused;
    }
    // Column 1 of row 1 empty, or no data rows at all, means no design has been made.
    if (memberSectionTable.dataRows() == 0 || memberSectionTable.textMatrix(1, 1).empty()) {
        return ReportOpening::NoDesign;
    }
    report.returnTarget = ReportReturnTarget::MainWindow;
    // Re-laying out resets both tables to 2 rows before they are refilled; the results table is
    // resized just below.
    layOutReportTables(report);

    // Rows that hold neither a member nor a section are spare rows of the table, no members.
    std::vector<int> memberRows;
    for (int row = 1; row < memberSectionTable.rows(); ++row) {
        if (!memberSectionTable.textMatrix(row, columns::memberSection::member).empty() ||
            !memberSectionTable.textMatrix(row, columns::memberSection::section).empty()) {
            memberRows.push_back(row);
        }
    }
    GridTable& results = report.designResultsTable;
    // One result row per member row, plus the caption row: 5 member rows give 6 table rows.
    results.setRows(static_cast<int>(memberRows.size()) + 1);
    int target = 1;
    for (int row : memberRows) {
        const std::string& member =
            memberSectionTable.textMatrix(row, columns::memberSection::member);
        // A member text that is not a whole number is looked up as member -1.
        const float length = memberLengths.length(readWholeNumber(member).value_or(-1));
        results.setTextMatrix(target, MemberColumn, member);
        results.setTextMatrix(target, SectionColumn,
                              memberSectionTable.textMatrix(row, columns::memberSection::section));
        results.setTextMatrix(target, LengthColumn, formatSingleMask(length, amountMask));
        ++target;
    }
    BuildSummary(results, report.summaryTable);
    return ReportOpening::Opened;
}

/*
 * Summary of the steel, per run of equal section text:
 *   Weight = nominal weight of the name (kg/m), Length = sum of the run's lengths (m),
 *   Sum (kg.) = Weight x Length, both read back from their "0.00" texts;
 *   Total = sum of the "0.00" Sum texts. Computed in double, written with "0.00".
 */
void BuildSummary(GridTable& designResultsTable, GridTable& summaryTable) {
    sortDesignResults(designResultsTable, SectionColumn);
    const std::vector<SectionRun> runs = sectionRuns(designResultsTable);

    const int runRows = static_cast<int>(runs.size());
    // The rows are the caption, one per run, an empty row and the Total row. With 4 runs that is 7
    // rows, the empty row is 5 and Total is 6.
    ApplyLayout(summaryTable, layouts::summary, runRows + 3, layouts::summary.columnCount(), 1, 1);
    double total = 0.0;
    for (int index = 0; index < runRows; ++index) {
        const int row = index + 1;
        const SectionRun& run = runs[static_cast<std::size_t>(index)];
        const std::string weight = formatMask(textValue(nominalWeight(run.section)), amountMask);
        const std::string length = formatMask(run.length, amountMask);
        // The product uses the already rounded texts. Weight "12.30" times length "10.50" gives
        // 129.15, written "129.15".
        const std::string sum = formatMask(textValue(weight) * textValue(length), amountMask);
        // Adding the rounded Sum text, not the unrounded product, keeps the Total equal to the sum
        // of the printed rows.
        total += textValue(sum);
        summaryTable.setTextMatrix(row, NumberColumn, std::to_string(row));
        summaryTable.setTextMatrix(row, SummarySectionColumn, run.section);
        summaryTable.setTextMatrix(row, WeightColumn, weight);
        summaryTable.setTextMatrix(row, TotalLengthColumn, length);
        summaryTable.setTextMatrix(row, SumColumn, sum);
    }
    const int emptyRow = runRows + 1;
    const int totalRow = runRows + 2;
    // Layout can leave earlier cell text in place (row 1's data is kept), so these two rows are
    // blanked before anything is written.
    clearRow(summaryTable, emptyRow);
    clearRow(summaryTable, totalRow);
    summaryTable.setTextMatrix(totalRow, TotalLengthColumn, std::string(totalCaption));
    summaryTable.setTextMatrix(totalRow, SumColumn, formatMask(total, amountMask));

    // The sort by section was only needed to form runs; member order is restored for display.
    sortDesignResults(designResultsTable, MemberColumn);
}

std::string_view summaryTotal(const GridTable& summaryTable) {
    // The last row counts as the Total row only when its length column reads "Total"; a table not
    // built by BuildSummary gives "".
    const int totalRow = summaryTable.rows() - 1;
    if (totalRow < 1 || summaryTable.cols() <= SumColumn ||
        summaryTable.textMatrix(totalRow, TotalLengthColumn) != totalCaption) {
        return {};
    }
    return summaryTable.textMatrix(totalRow, SumColumn);
}

} // namespace kav
