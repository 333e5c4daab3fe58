#pragma once
// Layouts of the report window's two tables.

#include "model/table_layouts.h"

#include <string_view>

namespace kav::layouts {
/// "Design Results": one row per member with its section and length.
extern const TableLayout designResults;
/// "Summary": one row per section with its weight, total length and steel weight.
extern const TableLayout summary;
/// The column of the summary's weight.
inline constexpr int summaryWeightColumn = 2;
} // namespace kav::layouts

namespace kav {
/// Which weight the summary shows: a section's record in the catalogue may weigh a little
/// more or less than the figure its name carries, and the summary, its sums and the total
/// take the name's.
inline constexpr std::string_view summaryWeightNote =
    "The Summary's Weight is the nominal weight in kg/m that the section's name carries; Sum "
    "and Total use it. The section window lists the catalogue record's own weight, which may "
    "differ a little.";
} // namespace kav
