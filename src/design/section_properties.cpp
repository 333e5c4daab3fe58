#include "design/section_properties.h"

#include "model/numbers.h"

#include <algorithm>
#include <string>

namespace kav {

namespace {

/// Where a series keeps each property (1-based fields, name and type code included).
struct PropertyFields {
    int area;
    int weight;
    int inertiaX;
    int inertiaY;
    int radiusX;
    int radiusY;
    int sectionModulus;
};

PropertyFields propertyFields(SectionSeries series) {
    switch (series) {
    case SectionSeries::Angles:
        // A B t r1 r2, area, weight, Cx Cy, Ix Iy Iu Iv, rx ry ru rv, tan, Sx Sy
        return {8, 9, 12, 13, 16, 17, 21};
    case SectionSeries::CutBeam:
        // H B t1 t2 r, area, weight, Ix Iy, ix iy, Sx Sy
        return {8, 9, 10, 11, 12, 13, 14};
    default:
        // d bf tw tf r1 r2, area, weight, Ix Iy, ix iy, Sx Sy
        return {9, 10, 11, 12, 13, 14, 15};
    }
}

constexpr int angleMinorRadiusField = 19; // rv
constexpr int firstDimensionField = 3;    // d (H, I, C), H (T) or A (L), mm
constexpr float centimetresPerMillimetre = 0.1f;

SectionShape shapeOf(SectionSeries series) {
    switch (series) {
    case SectionSeries::Channels:
        return SectionShape::Channel;
    case SectionSeries::CutBeam:
        return SectionShape::Tee;
    case SectionSeries::Angles:
        return SectionShape::Angle;
    default:
        return SectionShape::IShape;
    }
}

/// The field's number with its thousands separators: the tee tables print "1,100.0", which
/// the candidate row keeps as text but a property must read as 1100.
float fieldNumber(const SectionRecord& record, int field) {
    std::string text = record.fieldText(field);
    std::erase(text, ',');
    return singleValue(text);
}

} // namespace

SectionProperties sectionProperties(const SectionRecord& record) {
    const PropertyFields fields = propertyFields(record.series());
    SectionProperties properties;
    properties.area = fieldNumber(record, fields.area);
    properties.weight = fieldNumber(record, fields.weight);
    properties.inertiaX = fieldNumber(record, fields.inertiaX);
    properties.inertiaY = fieldNumber(record, fields.inertiaY);
    properties.radiusX = fieldNumber(record, fields.radiusX);
    properties.radiusY = fieldNumber(record, fields.radiusY);
    properties.sectionModulus = fieldNumber(record, fields.sectionModulus);
    properties.singleAngle = record.series() == SectionSeries::Angles;
    // An angle buckles about its minor principal axis v, below both leg axes.
    properties.minimumRadius = properties.singleAngle
                                   ? fieldNumber(record, angleMinorRadiusField)
                                   : std::min(properties.radiusX, properties.radiusY);
    properties.shape = shapeOf(record.series());
    const auto dimension = [&](int offset) {
        return fieldNumber(record, firstDimensionField + offset) * centimetresPerMillimetre;
    };
    properties.depth = dimension(0);
    properties.flangeWidth = dimension(1);
    if (properties.shape == SectionShape::Angle) {
        properties.webThickness = properties.flangeThickness = dimension(2);
    } else {
        properties.webThickness = dimension(2);
        properties.flangeThickness = dimension(3);
    }
    return properties;
}

std::optional<SectionProperties> findSectionProperties(const SectionCatalog& catalog,
                                                       std::string_view name) {
    for (SectionSeries series : allSectionSeries) {
        if (const std::optional<int> number = catalog.findByName(series, name)) {
            return sectionProperties(catalog.record(series, *number));
        }
    }
    return std::nullopt;
}

std::optional<SectionProperties> findSectionProperties(std::string_view name) {
    return findSectionProperties(sectionCatalog(), name);
}

} // namespace kav
