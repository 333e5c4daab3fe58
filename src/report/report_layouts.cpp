#include "report/report_layouts.h"

namespace kav::layouts {
// Column 0 of both tables is written by the report itself (member numbers, summary rows),
// not numbered by the layout.
const TableLayout designResults{
    .captions = {"Member", "Section", "Length"}, .widths = {800, 2500, 800}, .numbered = false};
const TableLayout summary{.captions = {"No.", "Section", "Weight", "Length", "Sum (kg.)"},
                          .widths = {600, 2500, 900, 900, 1200},
                          .numbered = false};
} // namespace kav::layouts
