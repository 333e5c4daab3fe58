#pragma once
// The built-in section records as text lines, in record order: name, type code, then the
// dimensions and properties of the series, separated by blanks.

#include "design/section_series.h"

#include <span>
#include <string_view>

namespace kav {

std::span<const std::string_view> builtInSectionLines(SectionSeries series);

} // namespace kav
