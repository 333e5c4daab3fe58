#pragma once
// Layouts of the report window's two tables.

#include "model/table_layouts.h"

namespace kav::layouts {
/// "Design Results": one row per member with its section and length.
extern const TableLayout designResults;
/// "Summary": one row per section with its weight, total length and steel weight.
extern const TableLayout summary;
} // namespace kav::layouts
