#pragma once
// The report window's two tables as `kav design` and `kav columns --report` print them.

#include "table_printer.h"

#include "report/design_report.h"

#include <iosfwd>

namespace kav::cli {

/// "Design Results" and its table, an empty line, "Summary" and its table.
void printDesignReport(std::ostream& out, const DesignReport& report, TableFormat format);

} // namespace kav::cli
