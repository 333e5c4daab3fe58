#pragma once
// The built-in, read-only catalogue of hot-rolled sections (TIS 1227 : 1996 / JIS G3192 : 1990)
// that the design works with: five series of records, each numbered from 1 in a fixed order.

#include "design/section_record.h"
#include "design/section_series.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kav {

class SectionCatalog {
public:
    /// Builds all five series from the built-in records.
    SectionCatalog();

    /// The fixed record count of the series (75, 16, 11, 30, 71).
    int recordCount(SectionSeries series) const;
    /// Record `number` (1-based) of the series; throws std::out_of_range outside the series.
    const SectionRecord& record(SectionSeries series, int number) const;
    const std::vector<SectionRecord>& records(SectionSeries series) const;
    /// The number of the first record, in record order, whose name is exactly `name`: a name
    /// that occurs twice always finds its first record.
    std::optional<int> findByName(SectionSeries series, std::string_view name) const;

private:
    std::array<std::vector<SectionRecord>, allSectionSeries.size()> m_records;
};

/// The system's catalogue, built on first use and never changed afterwards.
const SectionCatalog& sectionCatalog();

} // namespace kav
