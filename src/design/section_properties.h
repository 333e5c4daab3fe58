#pragma once
// The properties of a catalogue section that the complete member checks read: more than the
// five texts of a candidate row, because combined bending needs the radius in the plane of
// bending and a single angle buckles about its weakest principal axis.

#include "design/section_catalog.h"
#include "design/section_record.h"

#include <optional>
#include <string_view>

namespace kav {

/// The shape of a section, as the rules of bending tell them apart.
enum class SectionShape { IShape, Channel, Tee, Angle };

/// The numbers of one catalogue section, single precision.
struct SectionProperties {
    float area = 0.0f;           ///< Ag, cm^2
    float weight = 0.0f;         ///< kg/m
    float inertiaX = 0.0f;       ///< Ix, cm^4 (strong axis; a leg axis for an angle)
    float inertiaY = 0.0f;       ///< Iy, cm^4
    float radiusX = 0.0f;        ///< rx, cm
    float radiusY = 0.0f;        ///< ry, cm
    float minimumRadius = 0.0f;  ///< r,min, cm: rv of an angle, else the smaller of rx, ry
    float sectionModulus = 0.0f; ///< Sx, cm^3 (to the stem tip for a tee)
    bool singleAngle = false;    ///< a record of the ANGLES series
    SectionShape shape = SectionShape::IShape;
    float depth = 0.0f;           ///< d, cm (a tee's overall depth; an angle's first leg)
    float flangeWidth = 0.0f;     ///< bf, cm (an angle's second leg)
    float webThickness = 0.0f;    ///< tw, cm (an angle's thickness)
    float flangeThickness = 0.0f; ///< tf, cm (an angle's thickness)
};

/// The properties of a record, read from the fields of its series.
SectionProperties sectionProperties(const SectionRecord& record);

/// The properties of the first section named `name` in the catalogue's series, in series
/// order; nothing for a name that is in no series.
std::optional<SectionProperties> findSectionProperties(const SectionCatalog& catalog,
                                                       std::string_view name);

/// The same in the system's catalogue.
std::optional<SectionProperties> findSectionProperties(std::string_view name);

} // namespace kav
