// Every record of the catalogue against the rules its numbers must obey: the weight of steel
// is 0.785 kg/m per cm^2, radii of gyration are sqrt(I / A), the name's sizes are the section's,
// a cut tee is half its H-section, and the properties follow from the dimensions.

#include "design/section_catalog.h"
#include "section_geometry.h"

#include "model/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace kav {
namespace {

/// The value of a catalogue number, thousands separators ("1,100.0") included.
double number(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return textValue(text);
}

/// Half a unit of the text's last decimal place, plus 0.5 % for the rounding of the values it
/// was computed from.
double roundingTolerance(const std::string& text) {
    const std::size_t point = text.find('.');
    const int places = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return 0.5 * std::pow(10.0, -places) + 0.005 * std::abs(number(text));
}

/// Expects the field's text to be `expected` within the rounding of the text.
void expectRounded(const SectionRecord& record, int field, double expected, const char* rule) {
    const std::string text = record.fieldText(field);
    EXPECT_NEAR(number(text), expected, roundingTolerance(text))
        << record.name() << " field " << field << ": " << rule;
}

/// Field numbers of the area, weight, and each (inertia, radius) pair of a series.
struct SeriesFields {
    SectionSeries series;
    int depth;
    int width;
    int area;
    int weight;
    std::vector<std::pair<int, int>> inertiaAndRadius;
};

const std::vector<SeriesFields>& seriesFields() {
    static const std::vector<SeriesFields> fields{
        {SectionSeries::HSection, 3, 4, 9, 10, {{11, 13}, {12, 14}}},
        {SectionSeries::ISection, 3, 4, 9, 10, {{11, 13}, {12, 14}}},
        {SectionSeries::Channels, 3, 4, 9, 10, {{11, 13}, {12, 14}}},
        {SectionSeries::Angles, 3, 4, 8, 9, {{12, 16}, {13, 17}, {14, 18}, {15, 19}}},
        {SectionSeries::CutBeam, 3, 4, 8, 9, {{10, 12}, {11, 13}}},
    };
    return fields;
}

TEST(CatalogConsistency, EveryRecordHasTheFieldsOfItsSeries) {
    for (SectionSeries series : allSectionSeries) {
        const SeriesDescription& description = describeSeries(series);
        for (const SectionRecord& record : sectionCatalog().records(series)) {
            SCOPED_TRACE(record.name());
            EXPECT_EQ(record.fieldCount(), description.fieldCount);
            EXPECT_TRUE(record.name().starts_with(description.namePrefix));
            EXPECT_TRUE(record.name().ends_with("(kg/m)") || record.name().ends_with("(kg/m)*"));
            EXPECT_EQ(record.fieldText(2), description.typeCode);
            for (int field = 3; field <= record.fieldCount(); ++field) {
                std::string text = record.fieldText(field);
                text.erase(std::remove(text.begin(), text.end(), ','), text.end());
                EXPECT_TRUE(readsAsNumber(text)) << "field " << field << " " << text;
            }
        }
    }
}

TEST(CatalogConsistency, WeightsRadiiAndNominalSizesAgree) {
    for (const SeriesFields& fields : seriesFields()) {
        for (const SectionRecord& record : sectionCatalog().records(fields.series)) {
            const double area = record.fieldValue(fields.area);
            expectRounded(record, fields.weight, 0.785 * area, "weight = 0.785 area");
            for (auto [inertia, radius] : fields.inertiaAndRadius) {
                expectRounded(record, radius, std::sqrt(number(record.fieldText(inertia)) / area),
                              "radius = sqrt(I / A)");
            }
            // The designation rounds the sizes: H-400X200X56.6 is 396 deep and 199 wide.
            const std::string designation = record.name().substr(2);
            const double nominalDepth = textValue(designation);
            const double nominalWidth = textValue(designation.substr(designation.find('X') + 1));
            EXPECT_NEAR(record.fieldValue(fields.depth), nominalDepth, 0.05 * nominalDepth)
                << record.name();
            EXPECT_NEAR(record.fieldValue(fields.width), nominalWidth, 0.05 * nominalWidth)
                << record.name();
            EXPECT_NEAR(number(nominalWeight(record.name())), record.fieldValue(fields.weight),
                        0.01 * record.fieldValue(fields.weight))
                << record.name();
        }
    }
}

TEST(CatalogConsistency, EachCutTeeIsHalfItsHSection) {
    // Tees are cut from the H-sections in their order, from every H-section up to the
    // H-800 series except H-400X400X168.
    const SectionCatalog& catalog = sectionCatalog();
    int parent = 0;
    for (const SectionRecord& tee : catalog.records(SectionSeries::CutBeam)) {
        parent += parent + 1 == 46 ? 2 : 1;
        const SectionRecord& section = catalog.record(SectionSeries::HSection, parent);
        SCOPED_TRACE(tee.name() + " from " + section.name());
        EXPECT_NEAR(2 * tee.fieldValue(8), section.fieldValue(9), 0.011);
        EXPECT_NEAR(2 * tee.fieldValue(9), section.fieldValue(10), 0.011);
    }
    EXPECT_EQ(parent, 72);
}

TEST(CatalogConsistency, HSectionAreasFollowFromTheDimensions) {
    for (const SectionRecord& record : sectionCatalog().records(SectionSeries::HSection)) {
        // H-200X100X18.2 carries the nominal 200 x 100 with the area of the rolled 198 x 99.
        if (record.name() == "H-200X100X18.2(kg/m)*") {
            continue;
        }
        const auto shape =
            test::hSection(record.fieldValue(3), record.fieldValue(4), record.fieldValue(5),
                           record.fieldValue(6), record.fieldValue(7));
        expectRounded(record, 9, shape.area, "area of the outline");
        EXPECT_NEAR(record.fieldValue(11), shape.inertiaX, 0.006 * shape.inertiaX) << record.name();
        EXPECT_NEAR(record.fieldValue(12), shape.inertiaY, 0.006 * shape.inertiaY) << record.name();
    }
}

TEST(CatalogConsistency, CutTeePropertiesFollowFromTheDimensions) {
    for (const SectionRecord& record : sectionCatalog().records(SectionSeries::CutBeam)) {
        const double depth = record.fieldValue(3);
        const double width = record.fieldValue(4);
        const auto shape = test::tee(depth, width, record.fieldValue(5), record.fieldValue(6),
                                     record.fieldValue(7));
        expectRounded(record, 8, shape.area, "area of the outline");
        expectRounded(record, 10, shape.inertiaX, "Ix about the tee's centroid");
        expectRounded(record, 11, shape.inertiaY, "Iy");
        expectRounded(record, 14, shape.inertiaX / (depth / 10 - shape.centroidY),
                      "Sx to the stem tip");
        expectRounded(record, 15, shape.inertiaY / (width / 20), "Sy = Iy / (B/2)");
    }
}

TEST(CatalogConsistency, AnglePropertiesFollowFromTheDimensions) {
    for (const SectionRecord& record : sectionCatalog().records(SectionSeries::Angles)) {
        const double leg = record.fieldValue(3);
        const auto shape =
            test::equalAngle(leg, record.fieldValue(5), record.fieldValue(6), record.fieldValue(7));
        const double mean = shape.inertiaX;
        const double product = std::abs(shape.productOfInertia);
        expectRounded(record, 8, shape.area, "area of the outline");
        expectRounded(record, 10, shape.centroidX, "Cx");
        expectRounded(record, 11, shape.centroidY, "Cy");
        expectRounded(record, 12, shape.inertiaX, "Ix");
        expectRounded(record, 13, shape.inertiaY, "Iy");
        expectRounded(record, 14, mean + product, "Iu on the axis of symmetry");
        expectRounded(record, 15, mean - product, "Iv across it");
        EXPECT_EQ(record.fieldText(20), "0") << record.name();
        expectRounded(record, 21, shape.inertiaX / (leg / 10 - shape.centroidY),
                      "Sx to the leg tip");
        EXPECT_EQ(record.fieldText(22), record.fieldText(21)) << record.name();
    }
}

} // namespace
} // namespace kav
