#include "design/section_catalog.h"

#include "design/section_catalog_data.h"

#include <stdexcept>
#include <string>

namespace kav {

namespace {

std::size_t seriesIndex(SectionSeries series) {
    return static_cast<std::size_t>(series) - 1;
}

} // namespace

SectionCatalog::SectionCatalog() {
    for (SectionSeries series : allSectionSeries) {
        auto& records = m_records[seriesIndex(series)];
        for (std::string_view line : builtInSectionLines(series)) {
            records.emplace_back(series, line);
        }
        // Generators address sections by number, so a series of another length is a fault.
        if (static_cast<int>(records.size()) != describeSeries(series).recordCount) {
            throw std::logic_error("section series " + std::string(describeSeries(series).caption) +
                                   " has a wrong number of records");
        }
    }
}

int SectionCatalog::recordCount(SectionSeries series) const {
    return static_cast<int>(records(series).size());
}

const SectionRecord& SectionCatalog::record(SectionSeries series, int number) const {
    const auto& seriesRecords = records(series);
    if (number < 1 || number > static_cast<int>(seriesRecords.size())) {
        throw std::out_of_range("no record " + std::to_string(number) + " in series " +
                                std::string(describeSeries(series).caption));
    }
    return seriesRecords[static_cast<std::size_t>(number) - 1];
}

const std::vector<SectionRecord>& SectionCatalog::records(SectionSeries series) const {
    return m_records.at(seriesIndex(series));
}

std::optional<int> SectionCatalog::findByName(SectionSeries series, std::string_view name) const {
    const auto& seriesRecords = records(series);
    for (std::size_t index = 0; index < seriesRecords.size(); ++index) {
        if (seriesRecords[index].name() == name) {
            return static_cast<int>(index) + 1;
        }
    }
    return std::nullopt;
}

const SectionCatalog& sectionCatalog() {
    static const SectionCatalog catalog;
    return catalog;
}

} // namespace kav
