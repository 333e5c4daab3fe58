/*
 * Classifies the flanges, legs and stems of a section by width over thickness, against limits
 * scaled by the square root of Fy in ksi. It also works out the reduction Qs of the unstiffened
 * elements. localBuckling picks the elements and limits by shape. effectiveAreaFactor then uses
 * the web class found there to reduce the area of an I-shape or channel whose web is slender, at a
 * given axial stress.
 */
#include "design/local_buckling.h"

#include "design/allowable_stresses.h"
#include "model/numbers.h"

#include <algorithm>
#include <cmath>

namespace kav {

namespace {

double rootKsi(std::int16_t yieldStress) {
    // The limits are tabled for Fy in ksi, so the kg/cm^2 stress is converted before taking the
    // root: Fy 36 ksi gives 6.
    return std::sqrt(yieldStress / kilogramsPerSquareCentimetrePerKsi);
}

ElementClass classOf(double slenderness, double compactLimit, double noncompactLimit) {
    // Both limits are inclusive: a slenderness equal to a limit takes the better class.
    if (slenderness <= compactLimit) {
        return ElementClass::Compact;
    }
    return slenderness <= noncompactLimit ? ElementClass::NonCompact : ElementClass::Slender;
}

/// Qs of an unstiffened element between its limit a/sqrt(Fy) and b/sqrt(Fy):
/// c - d (b/t) sqrt(Fy); beyond: e / (Fy (b/t)^2) (Fy in ksi).
double reduction(double slenderness, double root, double lower, double upper, double c, double d,
                 double e) {
    // The tabled limits divided by root give b/t bounds. With root 6, an angle leg is unreduced up
    // to b/t 12.67; at b/t 14, Qs = 1.340 - 0.00447 x 14 x 6 = 0.965.
    if (slenderness <= lower / root) {
        return 1.0;
    }
    if (slenderness < upper / root) {
        return c - d * slenderness * root;
    }
    return e / (root * root * slenderness * slenderness);
}

} // namespace

std::string_view elementClassName(ElementClass elementClass) {
    switch (elementClass) {
    case ElementClass::Compact:
        return "compact";
    case ElementClass::NonCompact:
        return "non-compact";
    case ElementClass::Slender:
        return "slender";
    }
    // A value outside the three classes gives an empty name.
    return {};
}

/*
 * Width over thickness of each element and its class; Qs by B5-1 to B5-6:
 *   angle leg   76 < b/t sqrt(Fy) < 155: 1.340 - 0.00447 (b/t) sqrt(Fy); beyond 15500/(Fy (b/t)^2)
 *   flange      95 < b/t sqrt(Fy) < 176: 1.415 - 0.00437 (b/t) sqrt(Fy); beyond 20000/(Fy (b/t)^2)
 *   tee stem   127 < d/t sqrt(Fy) < 176: 1.908 - 0.00715 (d/t) sqrt(Fy); beyond 20000/(Fy (d/t)^2)
 */
LocalBuckling localBuckling(const SectionProperties& section, std::int16_t yieldStress) {
    LocalBuckling result;
    const double root = rootKsi(yieldStress);
    const double tf = section.flangeThickness;
    const double tw = section.webThickness;
    // A zero, negative or NaN thickness returns the default result instead of dividing by it.
    if (!(tf > 0.0) || !(tw > 0.0)) {
        return result;
    }
    switch (section.shape) {
    case SectionShape::Angle: {
        // The longer leg governs.
        const double legs = std::max(section.depth, section.flangeWidth);
        result.flangeSlenderness = toSingle(legs / tf);
        // A leg in compression is either within its limit or slender (B5.1).
        result.flange =
            result.flangeSlenderness <= 76.0 / root ? ElementClass::Compact : ElementClass::Slender;
        result.qs = toSingle(
            reduction(result.flangeSlenderness, root, 76.0, 155.0, 1.340, 0.00447, 15500.0));
        return result;
    }
    case SectionShape::Tee: {
        result.flangeSlenderness = toSingle(section.flangeWidth / (2.0 * tf));
        result.flange = classOf(result.flangeSlenderness, 65.0 / root, 95.0 / root);
        const double stem = section.depth / tw;
        result.webSlenderness = toSingle(stem);
        result.web = stem <= 127.0 / root ? ElementClass::Compact : ElementClass::Slender;
        // The tee takes the smaller of its flange and stem reductions.
        result.qs = toSingle(std::min(
            reduction(result.flangeSlenderness, root, 95.0, 176.0, 1.415, 0.00437, 20000.0),
            reduction(stem, root, 127.0, 176.0, 1.908, 0.00715, 20000.0)));
        return result;
    }
    case SectionShape::Channel:
    case SectionShape::IShape: {
        // A channel's flange projects its full width from the web, while an I-shape's flange is
        // split by the web into two halves.
        const double width = section.shape == SectionShape::Channel ? section.flangeWidth
                                                                    : section.flangeWidth / 2.0;
        result.flangeSlenderness = toSingle(width / tf);
        result.flange = classOf(result.flangeSlenderness, 65.0 / root, 95.0 / root);
        result.qs = toSingle(
            reduction(result.flangeSlenderness, root, 95.0, 176.0, 1.415, 0.00437, 20000.0));
        // Web slenderness uses the clear height between the flanges; Qs here comes from the flange
        // alone.
        const double web = (section.depth - 2.0 * tf) / tw;
        result.webSlenderness = toSingle(web);
        result.web = web <= 253.0 / root ? ElementClass::Compact : ElementClass::Slender;
        return result;
    }
    }
    return result;
}

double effectiveAreaFactor(const SectionProperties& section, const LocalBuckling& classes,
                           double axialStress) {
    // Only a slender web of an I-shape or channel, under positive stress and with positive area,
    // is reduced; every other case keeps the full area.
    if (classes.web != ElementClass::Slender || section.shape == SectionShape::Tee ||
        section.shape == SectionShape::Angle || !(axialStress > 0.0) || !(section.area > 0.0f)) {
        return 1.0;
    }
    const double f = axialStress / kilogramsPerSquareCentimetrePerKsi;
    const double h = section.depth - 2.0 * section.flangeThickness; // cm
    const double tw = section.webThickness;
    const double ratio = h / tw;
    // With h 40 cm, tw 0.5 cm and f 16 ksi: 253 x 0.5 / 4 x (1 - 50.3 / 320) = 26.65 cm is
    // effective, so 6.67 cm^2 is lost; with A 50 cm^2 the factor is 0.867.
    const double effective =
        std::min(h, 253.0 * tw / std::sqrt(f) * (1.0 - 50.3 / (ratio * std::sqrt(f))));
    return (section.area - (h - effective) * tw) / section.area;
}

} // namespace kav
