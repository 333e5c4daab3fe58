// The section catalogue as the rest of the system reaches it: series and counts, records by
// number and by name, field texts and values, candidate rows and nominal weights.

#include "design/section_catalog.h"

#include <gtest/gtest.h>

#include <string>

namespace kav {
namespace {

// Joins the texts of fields firstField through fieldCount with single spaces, adding a space only
// once text is non-empty, so there is no leading space. Field 1 is the name, so the tests start at
// 2.
std::string joinedFields(const SectionRecord& record, int firstField) {
    std::string text;
    for (int field = firstField; field <= record.fieldCount(); ++field) {
        text += (text.empty() ? "" : " ") + record.fieldText(field);
    }
    return text;
}

TEST(SectionCatalog, SeriesHaveTheirCountsAndSubSeries) {
    struct Case {
        SectionSeries series;
        std::string_view caption;
        int records;
        int mainSeries; // offered while "Including Sub Series" is cleared
    };
    // Main-series records are those isSubSeries does not mark. H-SECTION has 75 records of which
    // 31 are main series, while CHANNELS and ANGLES have no sub-series records.
    const Case cases[] = {
        {SectionSeries::HSection, "H-SECTION", 75, 31},
        {SectionSeries::ISection, "I-SECTION", 16, 15},
        {SectionSeries::Channels, "CHANNELS", 11, 11},
        {SectionSeries::Angles, "ANGLES", 30, 30},
        {SectionSeries::CutBeam, "CUT BEAM", 71, 28},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.caption);
        EXPECT_EQ(describeSeries(item.series).caption, item.caption);
        // seriesByCaption inverts describeSeries' caption and matches case exactly, so "h-section"
        // finds nothing.
        EXPECT_EQ(seriesByCaption(item.caption), item.series);
        EXPECT_EQ(sectionCatalog().recordCount(item.series), item.records);
        int mainSeries = 0;
        for (const SectionRecord& record : sectionCatalog().records(item.series)) {
            mainSeries += record.isSubSeries() ? 0 : 1;
        }
        EXPECT_EQ(mainSeries, item.mainSeries);
    }
    EXPECT_EQ(seriesByCaption("h-section"), std::nullopt);
}

TEST(SectionCatalog, RecordsKeepTheTextsOfTheCatalogue) {
    struct Case {
        SectionSeries series;
        int number;
        std::string name;
        std::string fields; // field 2 onward
    };
    // Records are numbered from 1 within their series, and H-SECTION 75 and CUT BEAM 71 are the
    // last of each. Field texts keep the catalogue's spelling, commas and trailing zeros included,
    // as in "1,100.0".
    const Case cases[] = {
        {SectionSeries::HSection, 1, "H-100X100X17.2(kg/m)",
         "W 100 100 6 8 10 0 21.9 17.2 383 134 4.2 2.47 77 27"},
        {SectionSeries::HSection, 7, "H-200X100X18.2(kg/m)*",
         "W 200 100 4.5 7 11 0 23.18 18.2 1580 114 8.3 2.21 160 23"},
        {SectionSeries::ISection, 1, "I-150X75X17.1(kg/m)*",
         "I 150 75 5.5 9.5 9 4.5 21.83 17.1 819 57.5 6.12 1.62 109 15.3"},
        {SectionSeries::Channels, 1, "C-180X75X21.4(kg/m)",
         "C 180 75 7 10.5 11 5.5 27.2 21.4 1380 131 7.12 2.19 153 24.3"},
        {SectionSeries::Angles, 1, "L-50X50X3.06(kg/m)",
         "L 50 50 4 6.5 3 3.89 3.06 1.37 1.37 9.06 9.06 14.4 3.76 1.53 1.53 1.92 0.98 0 2.49 "
         "2.49"},
        {SectionSeries::CutBeam, 1, "T-50X100X8.60(kg/m)",
         "T 50.0 100 6.0 8 10 10.95 8.60 16.1 66.9 1.21 2.47 4.03 13.4"},
        {SectionSeries::CutBeam, 12, "T-100X200X32.85(kg/m)*",
         "T 104.0 202 10.0 16 13 41.85 32.85 251.0 1,100.0 2.45 5.13 29.50 109.0"},
        {SectionSeries::HSection, 75, "H-900X300X286(kg/m)*",
         "W 912 302 18 34 28 0 364 286 498000 15700 37 6.56 10900 1040"},
        {SectionSeries::CutBeam, 71, "T-400X300X105.00(kg/m)*",
         "T 400.0 300 14.0 26 28 133.70 105.00 18,800.0 5,870.0 11.90 6.62 610.00 391.0"},
    };
    for (const Case& item : cases) {
        const SectionRecord& record = sectionCatalog().record(item.series, item.number);
        EXPECT_EQ(record.name(), item.name);
        EXPECT_EQ(joinedFields(record, 2), item.fields) << item.name;
    }
    // CHANNELS has 11 records, so number 12 and number 0 both raise std::out_of_range.
    EXPECT_THROW(sectionCatalog().record(SectionSeries::Channels, 12), std::out_of_range);
    EXPECT_THROW(sectionCatalog().record(SectionSeries::Channels, 0), std::out_of_range);
}

TEST(SectionCatalog, FindByNameTakesTheFirstRecordOfThatName) {
    const SectionCatalog& catalog = sectionCatalog();
    // Records 27 and 28 of H-SECTION share this name but differ in fields 5 and 6. findByName
    // returns the first, 27.
    const auto found = catalog.findByName(SectionSeries::HSection, "H-300X300X106(kg/m)*");
    ASSERT_EQ(found, 27);
    EXPECT_EQ(catalog.record(SectionSeries::HSection, 27).fieldText(5), "15"); // web
    EXPECT_EQ(catalog.record(SectionSeries::HSection, 27).fieldText(6), "15"); // flange
    EXPECT_EQ(catalog.record(SectionSeries::HSection, 28).name(), "H-300X300X106(kg/m)*");
    EXPECT_EQ(catalog.record(SectionSeries::HSection, 28).fieldText(5), "11");
    EXPECT_EQ(catalog.record(SectionSeries::HSection, 28).fieldText(6), "17");
    EXPECT_EQ(catalog.findByName(SectionSeries::CutBeam, "T-150X300X53.00(kg/m)*"), 27);

    EXPECT_EQ(catalog.findByName(SectionSeries::HSection, "H-900X300X286(kg/m)*"), 75);
    // Only the exact name of the record, and only within the series asked.
    EXPECT_EQ(catalog.findByName(SectionSeries::HSection, "H-900X300X286(kg/m)"), std::nullopt);
    EXPECT_EQ(catalog.findByName(SectionSeries::HSection, "H-100X100X17.2"), std::nullopt);
    EXPECT_EQ(catalog.findByName(SectionSeries::ISection, "H-100X100X17.2(kg/m)"), std::nullopt);
    EXPECT_EQ(catalog.findByName(SectionSeries::HSection, ""), std::nullopt);
}

TEST(SectionCatalog, FieldTextsAndValues) {
    const SectionCatalog& catalog = sectionCatalog();
    // The first angle has 22 fields. Field 23 and field 0 read as empty text, and a missing field
    // has value 0, as field 17 of an H record shows.
    const SectionRecord& angle = catalog.record(SectionSeries::Angles, 1);
    EXPECT_EQ(angle.fieldText(22), "2.49");
    EXPECT_EQ(angle.fieldText(23), "");
    EXPECT_EQ(angle.fieldText(0), "");
    EXPECT_EQ(catalog.record(SectionSeries::HSection, 1).fieldText(17), "");
    EXPECT_EQ(catalog.record(SectionSeries::HSection, 1).fieldValue(17), 0);

    // fieldValue reads the longest leading number of the text, so "251.0" gives 251 and "104.0"
    // gives 104.
    const SectionRecord& tee = catalog.record(SectionSeries::CutBeam, 12);
    EXPECT_EQ(tee.fieldText(11), "1,100.0");
    EXPECT_EQ(tee.fieldValue(11), 1); // the longest leading number stops at the comma
    EXPECT_EQ(tee.fieldValue(10), 251);
    EXPECT_EQ(tee.fieldValue(3), 104);
    EXPECT_EQ(tee.fieldValue(1), 0); // the name does not begin with a number

    // A record built from a line splits it at runs of spaces and drops leading and trailing ones.
    // That gives four fields, the first being the name.
    const SectionRecord spaced(SectionSeries::Channels, "   C-TEST   C  180   7.5 ");
    EXPECT_EQ(spaced.fieldCount(), 4);
    EXPECT_EQ(spaced.name(), "C-TEST");
    EXPECT_EQ(spaced.fieldText(4), "7.5");
}

TEST(SectionCatalog, CandidateRowsCopyTheSeriesFields) {
    struct Case {
        SectionSeries series;
        std::string name;
        CandidateRow row;
    };
    // A candidate row copies the record's name, area, weight, minimum radius and section modulus
    // as texts. For an H record these are fields 9, 10, 14 and 15; for a cut beam they are fields
    // 8, 9, 12 or 13, and 14.
    const Case cases[] = {
        {SectionSeries::HSection,
         "H-100X100X17.2(kg/m)",
         {{"H-100X100X17.2(kg/m)", "21.9", "17.2", "2.47", "77"}}},
        {SectionSeries::ISection,
         "I-150X75X17.1(kg/m)*",
         {{"I-150X75X17.1(kg/m)*", "21.83", "17.1", "1.62", "109"}}},
        {SectionSeries::Channels,
         "C-180X75X21.4(kg/m)",
         {{"C-180X75X21.4(kg/m)", "27.2", "21.4", "2.19", "153"}}},
        {SectionSeries::Angles,
         "L-50X50X3.06(kg/m)",
         {{"L-50X50X3.06(kg/m)", "3.89", "3.06", "1.53", "2.49"}}},
        // ry, not rv ("1.97" in field 19)
        {SectionSeries::Angles,
         "L-100X100X10.7(kg/m)",
         {{"L-100X100X10.7(kg/m)", "13.62", "10.7", "3.08", "17.7"}}},
        // iy, the smaller radius; the texts keep their trailing zeros
        {SectionSeries::CutBeam,
         "T-50X100X8.60(kg/m)",
         {{"T-50X100X8.60(kg/m)", "10.95", "8.60", "1.21", "4.03"}}},
        {SectionSeries::CutBeam,
         "T-100X200X32.85(kg/m)*",
         {{"T-100X200X32.85(kg/m)*", "41.85", "32.85", "2.45", "29.50"}}},
        // ix above iy: r,min is iy of field 13
        {SectionSeries::CutBeam,
         "T-400X300X105.00(kg/m)*",
         {{"T-400X300X105.00(kg/m)*", "133.70", "105.00", "6.62", "610.00"}}},
    };
    for (const Case& item : cases) {
        const auto number = sectionCatalog().findByName(item.series, item.name);
        ASSERT_TRUE(number) << item.name;
        EXPECT_EQ(sectionCatalog().record(item.series, *number).candidateRow(), item.row);
    }
    // Confirms that the "1.97" named in the angle case above sits in field 19 of angle record 14.
    EXPECT_EQ(sectionCatalog().record(SectionSeries::Angles, 14).fieldText(19), "1.97");
}

TEST(SectionCatalog, CutBeamMinimumRadiusIsField12UnlessField13IsSmaller) {
    // Equal values written differently show which field was taken.
    const std::pair<std::string, std::string> cases[] = {
        {"2.40 2.4", "2.40"},
        {"2.39 2.4", "2.39"},
        {"2.41 2.4", "2.4"},
    };
    for (const auto& [radii, expected] : cases) {
        // The radii fill fields 12 and 13 of a cut-beam line. Field 13 is taken only when it is
        // smaller as a number. So 2.40 against 2.4 ties and keeps "2.40", while 2.41 against 2.4
        // gives "2.4".
        const std::string line =
            "T-X(kg/m) T 100.0 100 6.0 8 10 10.00 7.85 50 50 " + radii + " 5 10";
        const SectionRecord tee(SectionSeries::CutBeam, line);
        EXPECT_EQ(tee.candidateRow().minimumRadius(), expected) << radii;
    }
}

TEST(SectionCatalog, NominalWeightIsTheThirdPieceOfTheDesignation) {
    struct Case {
        std::string_view name;
        std::string weight;
    };
    // Each expected weight is the text between the second X and the opening parenthesis, kept as
    // written. So "11.90" keeps its zero and a trailing asterisk is left out. A designation with
    // only two pieces, or an empty one, gives empty text.
    const Case cases[] = {
        {"H-100X100X17.2(kg/m)", "17.2"},
        {"H-150X75X14(kg/m)", "14"},
        {"T-62.5X125X11.90(kg/m)", "11.90"},
        {"T-400X300X105.00(kg/m)*", "105.00"},
        {"H-300X300X106(kg/m)*", "106"},
        {"H-100X100(kg/m)", ""},
        {"", ""},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(nominalWeight(item.name), item.weight) << item.name;
    }
}

} // namespace
} // namespace kav
