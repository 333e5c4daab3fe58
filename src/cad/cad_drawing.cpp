#include "cad/cad_drawing.h"

#include "graphics/model_drawing.h"
#include "graphics/model_geometry.h"
#include "graphics/uniform_load_marks.h"
#include "model/table_columns.h"
#include "model/typed_readers.h"

#include <algorithm>
#include <cctype>
#include <type_traits>
#include <variant>

namespace kav {

namespace {

/// The height of the text as a share of the view region's width.
constexpr double textShare = 0.01;

// AutoCAD colour indexes: those of the picture's light palette colours for the items, and for
// the sections a round of others that stand apart from them: red, blue, orange, azure, violet,
// rose, amber, dark green, dark red, deep blue.
constexpr int aciRed = 1;
constexpr int aciYellow = 2;
constexpr int aciGreen = 3;
constexpr int aciCyan = 4;
constexpr int aciBlue = 5;
constexpr int aciMagenta = 6;
constexpr int aciWhite = 7;
constexpr int sectionColours[] = {aciRed, aciBlue, 30, 150, 190, 240, 40, 94, 12, 170};

bool sameName(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](unsigned char a, unsigned char b) {
        return std::toupper(a) == std::toupper(b);
    });
}

/// The layer of that name, added with the colour when the drawing has none.
CadLayer& layerNamed(CadDrawing& drawing, std::string_view name, int colour) {
    for (CadLayer& layer : drawing.layers) {
        if (sameName(layer.name, name)) {
            return layer;
        }
    }
    drawing.layers.push_back({std::string(name), colour, {}, {}, {}});
    return drawing.layers.back();
}

/// A picture's primitives as lines, texts and circles: a box is its four sides, crossed by
/// its diagonals when filled, as CAD draws a solid symbol in lines.
void addPrimitives(CadLayer& layer, const Drawing& picture) {
    for (const Primitive& primitive : picture.primitives) {
        std::visit(
            [&layer](const auto& item) {
                using Item = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<Item, DrawnLine>) {
                    layer.lines.push_back({item.from, item.to});
                } else if constexpr (std::is_same_v<Item, DrawnBox>) {
                    const ViewPoint a = item.corner;
                    const ViewPoint c = item.oppositeCorner;
                    const ViewPoint b{c.x, a.y};
                    const ViewPoint d{a.x, c.y};
                    layer.lines.insert(layer.lines.end(), {{a, b}, {b, c}, {c, d}, {d, a}});
                    if (item.filled) {
                        layer.lines.insert(layer.lines.end(), {{a, c}, {b, d}});
                    }
                } else if constexpr (std::is_same_v<Item, DrawnCircle>) {
                    layer.circles.push_back({item.centre, item.radius});
                } else {
                    layer.texts.push_back({item.at, item.text, item.anchor});
                }
            },
            primitive);
    }
}

} // namespace

const CadLayer* CadDrawing::layer(std::string_view name) const {
    for (const CadLayer& candidate : layers) {
        if (sameName(candidate.name, name)) {
            return &candidate;
        }
    }
    return nullptr;
}

std::string sectionLayerName(std::string_view sectionName) {
    const auto first = sectionName.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::string(unsectionedMembersLayer);
    }
    sectionName = sectionName.substr(first, sectionName.find_last_not_of(" \t") - first + 1);
    std::string name;
    for (unsigned char character : sectionName) {
        const bool printable = character >= 0x20 && character < 0x7f;
        const bool refused =
            std::string_view("<>/\\\":;?*|,=`").find(static_cast<char>(character)) !=
            std::string_view::npos;
        name.push_back(printable && !refused ? static_cast<char>(character) : '_');
    }
    return name;
}

CadDrawing modelCadDrawing(const Document& document) {
    const NodePositions nodes(document.nodeTable);
    const std::vector<MemberLine> members = memberLines(document.memberTable, nodes);

    CadDrawing drawing;
    const std::vector<ViewPoint> positions = nodes.positions();
    drawing.extent = viewRegionAround(positions);
    drawing.textHeight = textShare * drawing.extent.width();

    const FirstRowIndex sectionRows(document.memberSectionTable, columns::memberSection::member);
    for (const MemberLine& member : members) {
        std::optional<int> row = member.member ? sectionRows.find(*member.member) : std::nullopt;
        const std::string name = sectionLayerName(
            row ? document.memberSectionTable.textMatrix(*row, columns::memberSection::section)
                : std::string());
        // A section new to the drawing takes the next colour of the round.
        const std::size_t sectionLayers =
            drawing.layers.size() - (drawing.layer(unsectionedMembersLayer) ? 1 : 0);
        const int colour = name == unsectionedMembersLayer
                               ? aciWhite
                               : sectionColours[sectionLayers % std::size(sectionColours)];
        layerNamed(drawing, name, colour).lines.push_back({member.from, member.to});
    }

    // The main window's items, each drawn into a picture of the same region, then laid on
    // their layer.
    const auto addItems = [&drawing](std::string_view layer, int colour, const auto& draw) {
        Drawing picture;
        picture.region = drawing.extent;
        draw(picture);
        addPrimitives(layerNamed(drawing, layer, colour), picture);
    };
    addItems(nodeNumbersLayer, aciGreen,
             [&](Drawing& picture) { drawNodeNumbers(picture, nodes, LightGreen); });
    addItems(memberNumbersLayer, aciYellow,
             [&](Drawing& picture) { drawMemberNumbers(picture, members, Yellow); });
    addItems(supportsLayer, aciMagenta,
             [&](Drawing& picture) { drawSupports(picture, document.supportTable, nodes); });
    addItems(loadsLayer, aciCyan, [&](Drawing& picture) {
        drawPointLoads(picture, document.pointLoadTable, nodes);
        drawUniformLoads(picture, document.uniformLoadTable, members,
                         document.structureKind == StructureKind::Floor ? UniformLoadSide::Beside
                                                                        : UniformLoadSide::Above);
    });
    return drawing;
}

} // namespace kav
