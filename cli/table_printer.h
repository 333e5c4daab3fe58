#pragma once
// The one way every `kav` command prints rows of cells: tab-separated by default, or as CSV.

#include "model/grid_table.h"

#include <initializer_list>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace kav::cli {

enum class TableFormat { Tabs, Csv };

/// One line: the cells separated by a tab (or a comma, each cell quoted when it holds a comma,
/// a quote or a line break).
void printRow(std::ostream& out, std::span<const std::string> cells,
              TableFormat format = TableFormat::Tabs);
void printRow(std::ostream& out, std::initializer_list<std::string_view> cells,
              TableFormat format = TableFormat::Tabs);

/// Every row of a table, captions included, one line per row.
void printTableRows(std::ostream& out, const GridTable& table,
                    TableFormat format = TableFormat::Tabs);

} // namespace kav::cli
