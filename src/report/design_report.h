#pragma once
// The design report: "Design Results", one row per designed member with its section and
// length, and "Summary", one row per distinct section with its nominal weight, total length
// and steel weight, closed by the grand total in kilograms.

#include "design/design_state.h"
#include "model/grid_table.h"

#include <string_view>

namespace kav {

/// The message of a report refused because some member has no adequate section.
inline constexpr std::string_view membersNotPassingMessage =
    "Some Members Not Pass the Design Criterion";

/// The window that opened the report and that "Back" returns to.
enum class ReportReturnTarget { MainWindow = 1, ColumnDesign = 2 };

/// What "5. Report" did.
enum class ReportOpening {
    Refused,  ///< some member reads "O/S": show membersNotPassingMessage, open nothing
    NoDesign, ///< no design has been made yet: nothing happens
    Opened,   ///< both tables are filled: hide the main window and show the report
};

struct DesignReport {
    /// Both tables laid out with 2 rows.
    DesignReport();

    GridTable designResultsTable;
    GridTable summaryTable;
    ReportReturnTarget returnTarget = ReportReturnTarget::MainWindow;
};

/// Lays out both tables of the report with 2 rows each; data cells of row 1 stay.
void layOutReportTables(DesignReport& report);

/// The report of the main window's design: refused while any member reads "O/S", nothing while
/// no design has been made (Section of row 1 empty). Otherwise every row of the member/section
/// table that names a member or a section becomes a row of member, section and length ("0.00",
/// from the member lengths), and the summary is built.
ReportOpening OpenDesignReport(const GridTable& memberSectionTable,
                               const MemberLengths& memberLengths, DesignReport& report);

/// Fills the summary from whatever the design results hold: one row per run of equal section
/// text (generic order), its nominal weight and total length, their product read back from
/// the "0.00" texts, an empty row and the "Total" row. Leaves the design results in member
/// order.
void BuildSummary(GridTable& designResultsTable, GridTable& summaryTable);

/// The text of the "Total" row's Sum (kg., "0.00") of a built summary; "" when the table has
/// no "Total" row.
std::string_view summaryTotal(const GridTable& summaryTable);

/// "Sort by Member" (column 0) and "Sort by Section" (column 1): the generic ascending sort,
/// numbers compared as numbers.
void sortDesignResults(GridTable& designResultsTable, int column);

} // namespace kav
