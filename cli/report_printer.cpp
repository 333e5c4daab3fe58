#include "report_printer.h"

#include <ostream>

namespace kav::cli {

void printDesignReport(std::ostream& out, const DesignReport& report, TableFormat format) {
    out << "Design Results\n";
    printTableRows(out, report.designResultsTable, format);
    out << "\nSummary\n";
    printTableRows(out, report.summaryTable, format);
}

} // namespace kav::cli
