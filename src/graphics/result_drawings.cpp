#include "graphics/result_drawings.h"

#include "graphics/model_drawing.h"
#include "graphics/model_geometry.h"
#include "model/typed_readers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace kav {

namespace {

/// A line of the legend: a colour square and what it means (no square for colour -1).
struct LegendLine {
    int colour = -1;
    std::string text;
};

/// The share of the view span one line of the title and legend takes: enough for the painter's
/// fixed-size text in a picture of 400 pixels.
constexpr double lineShare = 0.045;

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string written(text);
    // "-0" and "-0.00" say nothing a plain zero does not.
    if (written.find_first_not_of("-0.") == std::string::npos) {
        written.erase(0, written[0] == '-' ? 1 : 0);
    }
    return written;
}

/// The view region around the points with room above them for the title and the legend, which
/// are then written there.
void frame(Drawing& drawing, const std::vector<ViewPoint>& points, const std::string& title,
           const std::vector<LegendLine>& legend) {
    ViewRegion region = viewRegionAround(points);
    const double span = std::max(region.width(), region.height());
    const double line = lineShare * span;
    region.top += line * static_cast<double>(legend.size() + 1);
    drawing.region = region;
    const double left = region.left + 0.02 * span;
    double top = region.top - 0.01 * span;
    drawing.text({left, top}, title, White);
    for (const LegendLine& entry : legend) {
        top -= line;
        double textLeft = left;
        if (entry.colour >= 0) {
            const double side = 0.6 * line;
            drawing.box({left, top - side}, {left + side, top - 0.1 * line}, entry.colour, true);
            textLeft += 1.5 * side;
        }
        drawing.text({textLeft, top}, entry.text, LightGrey);
    }
    drawing.legendPrimitives = drawing.primitives.size();
}

std::vector<ViewPoint> endsOf(const std::vector<MemberLine>& members) {
    std::vector<ViewPoint> points;
    for (const MemberLine& member : members) {
        points.push_back(member.from);
        points.push_back(member.to);
    }
    return points;
}

const MemberResult* resultOf(const MemberResults& results, const MemberLine& line) {
    if (!line.member) {
        return nullptr;
    }
    auto found = results.find(*line.member);
    return found == results.end() ? nullptr : &found->second;
}

/// The largest of the values, 0 for none.
double largest(const std::vector<double>& values) {
    double found = 0.0;
    for (double value : values) {
        found = std::max(found, std::abs(value));
    }
    return found;
}

/// The magnification 1, 2 or 5 times a power of ten at most the wanted one, so that the scale
/// printed is a round number (below 1 when the displacements are larger than the model).
double roundScale(double wanted) {
    if (!(wanted > 0.0) || !std::isfinite(wanted)) {
        return 1.0;
    }
    const double decade = std::pow(10.0, std::floor(std::log10(wanted)));
    for (double step : {5.0, 2.0, 1.0}) {
        if (step * decade <= wanted) {
            return step * decade;
        }
    }
    return decade;
}

/// A member's diagram value at t (0 first end, 1 second end): the parabola through its three
/// values, which a uniform load gives exactly and a member without load as a straight line.
double momentAt(const std::array<double, 3>& moment, double t) {
    return moment[0] * (2 * t - 1) * (t - 1) + moment[1] * 4 * t * (1 - t) +
           moment[2] * t * (2 * t - 1);
}

/// The model's members in the plain view (the plan of a floor).
std::vector<MemberLine> plainMembers(const Document& document) {
    return memberLines(document.memberTable, NodePositions(document.nodeTable));
}

} // namespace

int utilisationColour(std::optional<double> utilisation) {
    if (!utilisation) {
        return Grey;
    }
    if (*utilisation < 0.7) {
        return LightGreen;
    }
    return *utilisation <= 1.0 ? Yellow : LightRed;
}

namespace {

/// The model grey and the moved model over it in light cyan; the title from the magnification
/// and the node that moves most (scale 0 when nothing moves).
Drawing movedModel(const Document& document, const NodeDisplacements& displacements,
                   const std::function<std::string(double scale, int node)>& titleOf,
                   std::string_view movedCaption) {
    const bool floor = analysedKind(document.structureKind) == StructureKind::Floor;
    const ProjectionAngles angles = floor ? viewAngles(StructureKind::Floor) : ProjectionAngles{};
    const std::vector<MemberLine> members =
        memberLines(document.memberTable, NodePositions(document.nodeTable, angles));
    // What the picture moves each node by, before magnification: in the plane of the view,
    // or straight up the page for a floor.
    auto shift = [&](int node) -> std::optional<ViewPoint> {
        auto found = displacements.find(node);
        if (found == displacements.end()) {
            return std::nullopt;
        }
        const NodeDisplacement& d = found->second;
        return floor ? ViewPoint{0.0, d.z} : ViewPoint{d.x, d.y};
    };
    double biggest = 0.0;
    int biggestNode = 0;
    for (const MemberLine& member : members) {
        for (int node : {member.fromNode, member.toNode}) {
            if (std::optional<ViewPoint> moved = shift(node)) {
                double size = std::hypot(moved->x, moved->y);
                if (size > biggest) {
                    biggest = size;
                    biggestNode = node;
                }
            }
        }
    }
    Drawing drawing;
    const ViewRegion model = viewRegionAround(endsOf(members));
    const double scale =
        biggest > 0.0 ? roundScale(0.1 * std::max(model.width(), model.height()) / biggest) : 1.0;
    std::vector<ViewPoint> points = endsOf(members);
    auto displaced = [&](ViewPoint at, int node) {
        std::optional<ViewPoint> moved = shift(node);
        return moved ? ViewPoint{at.x + scale * moved->x, at.y + scale * moved->y} : at;
    };
    for (const MemberLine& member : members) {
        points.push_back(displaced(member.from, member.fromNode));
        points.push_back(displaced(member.to, member.toNode));
    }
    frame(drawing, points, titleOf(biggest > 0.0 ? scale : 0.0, biggestNode),
          {{Grey, "as modelled"}, {LightCyan, std::string(movedCaption)}});
    for (const MemberLine& member : members) {
        drawing.line(member.from, member.to, Grey);
    }
    for (const MemberLine& member : members) {
        if (shift(member.fromNode) && shift(member.toNode)) {
            drawing.line(displaced(member.from, member.fromNode),
                         displaced(member.to, member.toNode), LightCyan, 2);
        }
    }
    return drawing;
}

std::string magnified(double scale) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", scale);
    return text;
}

} // namespace

Drawing DrawDeformedShape(const Document& document, const NodeDisplacements& displacements,
                          AnalysedSections sections) {
    const bool floor = analysedKind(document.structureKind) == StructureKind::Floor;
    const auto title = [&](double scale, int node) -> std::string {
        if (displacements.empty()) {
            return "Deformed shape: no displacements (the model has not been analysed)";
        }
        if (scale == 0.0) {
            return "Deformed shape: no node moves";
        }
        // The analysis before the complete checks gives every member the same nominal section,
        // so its shape is the model's and its sizes are not the chosen sections'.
        return std::string(sections == AnalysedSections::Nominal
                               ? "Deformed shape (every member of one nominal section)"
                               : "Deformed shape (the chosen sections with their weight)") +
               ": displacements x " + magnified(scale) + ", the largest at node " +
               std::to_string(node);
    };
    return movedModel(document, displacements, title, floor ? "deformed (vertical)" : "deformed");
}

Drawing DrawBucklingMode(const Document& document, const NodeDisplacements& mode,
                         const std::string& loadFactorText) {
    const auto title = [&](double scale, int node) -> std::string {
        if (mode.empty() || scale == 0.0) {
            return "Buckling mode: none (" + loadFactorText + ")";
        }
        return "Buckling mode in the plane (the chosen sections), " + loadFactorText +
               ": the largest move at node " + std::to_string(node);
    };
    return movedModel(document, mode, title, "buckled");
}

Drawing DrawAxialForces(const Document& document, const MemberResults& results) {
    const std::vector<MemberLine> members = plainMembers(document);
    Drawing drawing;
    frame(drawing, endsOf(members), "Axial force (kg)",
          {{LightCyan, "tension"}, {LightRed, "compression"}, {Grey, "no force read"}});
    for (const MemberLine& member : members) {
        const MemberResult* result = resultOf(results, member);
        if (result == nullptr || !result->axialForce) {
            drawing.line(member.from, member.to, Grey);
            continue;
        }
        const double force = *result->axialForce;
        const int colour = force > 0.0 ? LightRed : force < 0.0 ? LightCyan : Grey;
        drawing.line(member.from, member.to, colour, 2);
        drawing.text(member.middle(), fixed(std::abs(force), 0), colour, TextAnchor::TopCentre);
    }
    return drawing;
}

Drawing DrawMomentDiagram(const Document& document, const MemberResults& results) {
    const std::vector<MemberLine> members = plainMembers(document);
    std::vector<double> values;
    for (const MemberLine& member : members) {
        if (const MemberResult* result = resultOf(results, member); result && result->moment) {
            values.insert(values.end(), result->moment->begin(), result->moment->end());
        }
    }
    const double biggest = largest(values);
    const ViewRegion model = viewRegionAround(endsOf(members));
    const double scale =
        biggest > 0.0 ? 0.08 * std::max(model.width(), model.height()) / biggest : 0.0;
    constexpr int pieces = 12;
    // A frame's diagram lies in its own plane, positive (sagging) values on the right hand of a
    // member looking from its first end to its second: below a beam drawn left to right, on
    // the side in tension. A floor's, seen in plan, lies toward -Y (-X for a member along Y),
    // whichever way the member runs.
    const bool plan = analysedKind(document.structureKind) == StructureKind::Floor;
    auto diagram = [&](const MemberLine& member, const std::array<double, 3>& moment) {
        const double dx = member.to.x - member.from.x;
        const double dy = member.to.y - member.from.y;
        const double length = std::hypot(dx, dy);
        ViewPoint normal = length > 0.0 ? ViewPoint{dy / length, -dx / length} : ViewPoint{};
        if (plan && (normal.y > 0.0 || (normal.y == 0.0 && normal.x > 0.0))) {
            normal = {-normal.x, -normal.y};
        }
        std::vector<ViewPoint> points;
        for (int k = 0; k <= pieces; ++k) {
            const double t = static_cast<double>(k) / pieces;
            const double offset = scale * momentAt(moment, t);
            points.push_back({member.from.x + t * dx + offset * normal.x,
                              member.from.y + t * dy + offset * normal.y});
        }
        return points;
    };
    std::vector<ViewPoint> points = endsOf(members);
    for (const MemberLine& member : members) {
        if (const MemberResult* result = resultOf(results, member); result && result->moment) {
            std::vector<ViewPoint> outline = diagram(member, *result->moment);
            points.insert(points.end(), outline.begin(), outline.end());
        }
    }
    Drawing drawing;
    const bool truss = analysedKind(document.structureKind) == StructureKind::Truss;
    const std::string title =
        truss            ? std::string("Bending moment: a truss carries axial forces only")
        : values.empty() ? std::string("Bending moment: no forces read (design the model first)")
                         : "Bending moment (kg-m), largest " + fixed(biggest, 2);
    frame(drawing, points, title,
          values.empty() ? std::vector<LegendLine>{}
                         : std::vector<LegendLine>{{Yellow, plan ? "sagging drawn toward -Y"
                                                                 : "drawn on the tension side"}});
    for (const MemberLine& member : members) {
        drawing.line(member.from, member.to, White);
    }
    for (const MemberLine& member : members) {
        const MemberResult* result = resultOf(results, member);
        if (result == nullptr || !result->moment) {
            continue;
        }
        std::vector<ViewPoint> outline = diagram(member, *result->moment);
        drawing.line(member.from, outline.front(), Yellow);
        for (std::size_t k = 1; k < outline.size(); ++k) {
            drawing.line(outline[k - 1], outline[k], Yellow);
        }
        drawing.line(outline.back(), member.to, Yellow);
        // The member's governing value where it occurs: an end or midspan.
        const std::array<double, 3>& moment = *result->moment;
        std::size_t at = 0;
        for (std::size_t k = 1; k < 3; ++k) {
            if (std::abs(moment[k]) > std::abs(moment[at])) {
                at = k;
            }
        }
        if (moment[at] != 0.0) {
            drawing.text(outline[at * pieces / 2], fixed(moment[at], 2), Yellow,
                         TextAnchor::TopCentre);
        }
    }
    return drawing;
}

Drawing DrawUtilisation(const Document& document, const MemberResults& results) {
    const std::vector<MemberLine> members = plainMembers(document);
    Drawing drawing;
    frame(drawing, endsOf(members), "Utilisation of the chosen sections (load / capacity)",
          {{LightGreen, "below 0.70"},
           {Yellow, "0.70 to 1.00"},
           {LightRed, "above 1.00"},
           {Grey, "no section or no ratio"}});
    for (const MemberLine& member : members) {
        const MemberResult* result = resultOf(results, member);
        std::optional<double> utilisation = result ? result->utilisation : std::nullopt;
        const int colour = utilisationColour(utilisation);
        drawing.line(member.from, member.to, colour, utilisation ? 3 : 1);
        if (utilisation) {
            drawing.text(member.middle(), fixed(*utilisation, 2), colour, TextAnchor::TopCentre);
        }
    }
    return drawing;
}

} // namespace kav
