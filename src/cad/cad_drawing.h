#pragma once
// The model as a CAD drawing: what "Export DXF" and `kav draw PROJECT.SDS OUT.dxf` write.
//
// The drawing is in plan (a floor) or elevation (a truss or frame) as the model's own X and Y
// in metres, never projected, and keeps every item on a layer of its own so the drafting office
// can show, hide and colour them: each member on the layer of its section from the
// member/section table ("MEMBERS" when it has none), then "NODE NUMBERS", "MEMBER NUMBERS",
// "SUPPORTS" and "LOADS". The numbers, support symbols and load arrows are the main window's
// own (graphics/model_drawing.h), sized by the same view region.

#include "graphics/drawing.h"
#include "model/document.h"

#include <string>
#include <string_view>
#include <vector>

namespace kav {

struct CadLine {
    ViewPoint from;
    ViewPoint to;
};

struct CadText {
    ViewPoint at;
    std::string text;
    TextAnchor anchor = TextAnchor::TopLeft;
};

struct CadCircle {
    ViewPoint centre;
    double radius = 0.0;
};

/// One layer and what lies on it, in metres.
struct CadLayer {
    std::string name;
    int colour = 7; ///< the AutoCAD colour index: 7 is white on black, black on white
    std::vector<CadLine> lines;
    std::vector<CadText> texts;
    std::vector<CadCircle> circles;
};

struct CadDrawing {
    std::vector<CadLayer> layers; ///< names differ, case aside
    double textHeight = 0.0;      ///< in metres
    ViewRegion extent;            ///< the view region the symbols are sized by

    /// The layer of that name, case aside; null when there is none.
    const CadLayer* layer(std::string_view name) const;
};

inline constexpr std::string_view unsectionedMembersLayer = "MEMBERS";
inline constexpr std::string_view nodeNumbersLayer = "NODE NUMBERS";
inline constexpr std::string_view memberNumbersLayer = "MEMBER NUMBERS";
inline constexpr std::string_view supportsLayer = "SUPPORTS";
inline constexpr std::string_view loadsLayer = "LOADS";

/// The layer of a section name: the name with blanks at its ends trimmed and every character
/// a DXF layer name may not hold (< > / \ " : ; ? * | , = ` and all but printable ASCII) made
/// "_"; "H-200X100X21.3(kg/m)" gives "H-200X100X21.3(kg_m)". An empty name gives "MEMBERS".
std::string sectionLayerName(std::string_view sectionName);

/// The drawing of the model: members on the layers of their sections, in table order of first
/// use, then node numbers, member numbers, supports and point loads with, along their members,
/// the uniform loads (beside them in a floor's plan, above them in elevation). Text is as high
/// as 1 % of the view region's width. The layers of the numbers, supports and loads are there
/// even when empty.
CadDrawing modelCadDrawing(const Document& document);

} // namespace kav
