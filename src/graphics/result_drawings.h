#pragma once
// The pictures of an analysis and a design on the model: the deformed shape, the axial forces,
// the bending moment diagram and the utilisation of the chosen sections, each with a title and
// a legend at the top of the view.
//
// They are drawn as the main window draws the model (on black, the same view region rule) from
// values worked out elsewhere; a member or node without a value is drawn grey, and a picture
// with no value at all says why instead of showing nothing.

#include "graphics/drawing.h"
#include "model/document.h"
#include "model/node_displacements.h"

#include <array>
#include <map>
#include <optional>

namespace kav {

/// What the result pictures show of one member.
struct MemberResult {
    std::optional<double> axialForce; ///< kg at the first end, + compression
    /// The bending moment (kg-m) at the first end, midspan and the second end, read in one
    /// sense along the member and the same on every member; none for a truss.
    std::optional<std::array<double, 3>> moment;
    /// What the chosen section carries over what it can carry (1 / capacity ratio); none
    /// without a section or a ratio.
    std::optional<double> utilisation;
};

/// By member number.
using MemberResults = std::map<int, MemberResult>;

/// Which sections the displacements of a deformed shape were worked out with.
enum class AnalysedSections {
    Nominal, ///< one nominal section for every member: the shape tells, the sizes do not
    Chosen,  ///< the chosen sections with their weight (the complete checks' analysis)
};

/// The model grey and the deformed model over it, displacements magnified by a round scale so
/// that the largest is about a tenth of the view; the scale, the node that moves most and the
/// sections analysed in the title. Floors are seen in the oblique view with their vertical
/// displacement.
Drawing DrawDeformedShape(const Document& document, const NodeDisplacements& displacements,
                          AnalysedSections sections = AnalysedSections::Nominal);

/// The model grey and its buckling mode over it (translations of the mode, the largest 1,
/// magnified as a deformed shape is); the load factor's text in the title.
Drawing DrawBucklingMode(const Document& document, const NodeDisplacements& mode,
                         const std::string& loadFactorText);

/// Members in tension cyan, in compression red, without force grey, each with its force (kg).
Drawing DrawAxialForces(const Document& document, const MemberResults& results);

/// The moment diagram drawn on the members, the larger end or midspan value written on it.
Drawing DrawMomentDiagram(const Document& document, const MemberResults& results);

/// Members green below 0.70, yellow to 1.00, red above, grey without a section, with the value.
Drawing DrawUtilisation(const Document& document, const MemberResults& results);

/// The colour of a utilisation on the picture.
int utilisationColour(std::optional<double> utilisation);

} // namespace kav
