#include "design/section_series.h"

namespace kav {

namespace {

constexpr std::array<SeriesDescription, 5> seriesDescriptions{{
    {SectionSeries::HSection, "H-SECTION", "H-", "W", 75, 16},
    {SectionSeries::ISection, "I-SECTION", "I-", "I", 16, 16},
    {SectionSeries::Channels, "CHANNELS", "C-", "C", 11, 16},
    {SectionSeries::Angles, "ANGLES", "L-", "L", 30, 22},
    {SectionSeries::CutBeam, "CUT BEAM", "T-", "T", 71, 15},
}};

} // namespace

const SeriesDescription& describeSeries(SectionSeries series) {
    return seriesDescriptions.at(static_cast<std::size_t>(series) - 1);
}

std::optional<SectionSeries> seriesByCaption(std::string_view caption) {
    for (const auto& description : seriesDescriptions) {
        if (description.caption == caption) {
            return description.series;
        }
    }
    return std::nullopt;
}

} // namespace kav
