#pragma once
// The five series of the section catalogue and what is fixed for each of them.

#include <array>
#include <optional>
#include <string_view>

namespace kav {

/// The series of the catalogue, numbered as the catalogue numbers them (1 to 5).
enum class SectionSeries { HSection = 1, ISection = 2, Channels = 3, Angles = 4, CutBeam = 5 };

inline constexpr std::array<SectionSeries, 5> allSectionSeries{
    SectionSeries::HSection, SectionSeries::ISection, SectionSeries::Channels,
    SectionSeries::Angles, SectionSeries::CutBeam};

/// What every record of a series shares. Generators address sections by series and record
/// number, so the record counts are part of the data and never change.
struct SeriesDescription {
    SectionSeries series;
    std::string_view caption;    ///< the series' choice in the section selection window
    std::string_view namePrefix; ///< the first two characters of every name
    std::string_view typeCode;   ///< field 2 of every record
    int recordCount;
    int fieldCount; ///< fields per record, name and type code included
};

const SeriesDescription& describeSeries(SectionSeries series);

/// The series whose caption is the text ("H-SECTION" ... "CUT BEAM"), exactly.
std::optional<SectionSeries> seriesByCaption(std::string_view caption);

} // namespace kav
