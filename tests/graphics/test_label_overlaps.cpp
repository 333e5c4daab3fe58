// No label over another label, a symbol or an arrow on the shipped examples' pictures: the
// model (plain, "3D" and on paper), axial forces and moments (with forces as wide as real
// ones write), and the floor plans, at the sizes the main window, `kav draw` and a report page
// paint them.

#include "drawing_test_model.h"
#include "graphics/floor_load_marks.h"
#include "graphics/label_placement.h"
#include "graphics/model_drawing.h"
#include "graphics/model_geometry.h"
#include "graphics/paper_drawing.h"
#include "graphics/result_drawings.h"
#include "graphics/view_transform.h"
#include "model/project_file.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace kav {
namespace {

/// Pixels across a picture: the main window's (7095 twips high), `kav draw`'s, and a report
/// page's width in label pixels (511 points of 0.625 point).
constexpr double windowPixels = 473.0;
constexpr double filePixels = 800.0;
constexpr double pagePixels = 818.0;

/// Every member a force of five digits and, but in a truss, moments of seven or eight
/// characters, alternating in sign.
MemberResults wideResults(const Document& document) {
    MemberResults results;
    for (const MemberLine& member :
         memberLines(document.memberTable, NodePositions(document.nodeTable))) {
        if (!member.member) {
            continue;
        }
        const int m = *member.member;
        const double sign = m % 2 == 0 ? 1.0 : -1.0;
        MemberResult& result = results[m];
        result.axialForce = sign * (12000.0 + 37.0 * m);
        if (document.structureKind != StructureKind::Truss) {
            result.moment = std::array<double, 3>{-sign * (1500.25 + m), sign * 2100.5, -1300.75};
        }
        result.utilisation = 0.5 + 0.01 * m;
    }
    return results;
}

/// What covers what on the picture placed for that many pixels across: "“12” over “13”".
std::vector<std::string> overlapsIn(Drawing drawing, double pixels) {
    const double pixelsPerMetre = ViewTransform(drawing.region, pixels, pixels).scale();
    placeLabels(drawing, pixelsPerMetre);
    std::vector<std::pair<std::string, ViewBox>> labels;
    std::vector<ViewBox> symbols;
    std::vector<DrawnLine> strokes;
    for (std::size_t k = 0; k < drawing.primitives.size(); ++k) {
        const Primitive& primitive = drawing.primitives[k];
        if (const auto* text = std::get_if<DrawnText>(&primitive)) {
            labels.emplace_back(text->text, textBox(*text, pixelsPerMetre));
        } else if (const auto* box = std::get_if<DrawnBox>(&primitive); box && box->symbol) {
            symbols.push_back({std::min(box->corner.x, box->oppositeCorner.x),
                               std::min(box->corner.y, box->oppositeCorner.y),
                               std::max(box->corner.x, box->oppositeCorner.x),
                               std::max(box->corner.y, box->oppositeCorner.y)});
        } else if (const auto* line = std::get_if<DrawnLine>(&primitive); line && line->symbol) {
            strokes.push_back(*line);
        }
    }
    std::vector<std::string> found;
    for (std::size_t a = 0; a < labels.size(); ++a) {
        const auto& [text, box] = labels[a];
        for (std::size_t b = a + 1; b < labels.size(); ++b) {
            if (box.overlap(labels[b].second) > 0.0) {
                found.push_back("\"" + text + "\" over \"" + labels[b].first + "\"");
            }
        }
        for (const ViewBox& symbol : symbols) {
            if (box.overlap(symbol) > 0.0) {
                found.push_back("\"" + text + "\" over a support");
            }
        }
        for (const DrawnLine& stroke : strokes) {
            if (box.crossedBy(stroke.from, stroke.to)) {
                found.push_back("\"" + text + "\" over an arrow or a bar");
            }
        }
    }
    return found;
}

struct NamedPicture {
    std::string name;
    Drawing drawing;
};

std::vector<NamedPicture> picturesOf(const std::string& example) {
    Document document;
    OpenProject(document, testing::sourcePath("examples/" + example));
    document.view = {true, true, true, true};
    const MemberResults results = wideResults(document);
    std::vector<NamedPicture> pictures = {
        {"model", DrawModel(document)},
        {"3D model", DrawModel3D(document)},
        {"axial forces", DrawAxialForces(document, results)},
        {"moments", DrawMomentDiagram(document, results)},
        {"utilisation", DrawUtilisation(document, results)},
    };
    if (document.structureKind == StructureKind::Floor) {
        pictures.push_back({"floor plan", DrawFloorPlan(document)});
        pictures.push_back({"floor loading", DrawFloorLoading(document)});
    }
    const std::size_t screen = pictures.size();
    for (std::size_t k = 0; k < screen; ++k) {
        pictures.push_back(
            {pictures[k].name + " on paper", paperPicture(pictures[k].drawing).drawing});
    }
    return pictures;
}

class ExamplePictures : public ::testing::TestWithParam<const char*> {};

TEST_P(ExamplePictures, NoLabelLiesOverAnotherLabelASymbolOrAnArrow) {
    for (const NamedPicture& picture : picturesOf(GetParam())) {
        const auto& primitives = picture.drawing.primitives;
        const bool truss = picture.name.starts_with("moments") &&
                           std::string_view(GetParam()).ends_with("truss.SDS");
        EXPECT_EQ(
            std::any_of(primitives.begin() +
                            static_cast<std::ptrdiff_t>(picture.drawing.legendPrimitives),
                        primitives.end(),
                        [](const Primitive& p) { return std::holds_alternative<DrawnText>(p); }),
            !truss)
            << picture.name << ": labels to place on all but a truss's moments";
        const bool paper = picture.name.ends_with("on paper");
        const std::vector<double> sizes =
            paper ? std::vector<double>{pagePixels} : std::vector<double>{windowPixels, filePixels};
        for (double pixels : sizes) {
            const std::vector<std::string> overlaps = overlapsIn(picture.drawing, pixels);
            std::string listed;
            for (const std::string& overlap : overlaps) {
                listed += "\n  " + overlap;
            }
            EXPECT_TRUE(overlaps.empty())
                << picture.name << " at " << pixels << " pixels:" << listed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExamplePictures,
                         ::testing::Values("lattice-truss.SDS", "three-node-truss.SDS",
                                           "two-storey-floor.SDS"));

} // namespace
} // namespace kav
