#pragma once
// The result pictures of a designed model, from what the design road left: the typed member
// forces and node displacements, the members' verdicts and the chosen sections. The main window's view options and
// `kav draw` show the same pictures through these.

#include "design/design_state.h"
#include "graphics/drawing.h"
#include "graphics/result_drawings.h"
#include "model/document.h"

#include <optional>
#include <string_view>

namespace kav {

/// "deformed", "axial", "moment", "utilisation" or "buckling" (the lowest buckling mode of a
/// design made with the complete checks).
std::string_view resultPictureName(ResultPicture picture);
std::optional<ResultPicture> resultPictureNamed(std::string_view name);

/// Which results a picture shows: those of the analysis read (the loads the force window
/// shows: the current case of a project with load cases), those of one combination, or the
/// envelope: each member under the combination that governs its section, and the
/// displacements of the combination that moves a node farthest.
struct ResultSource {
    enum class Kind { Analysis, Combination, Envelope };
    Kind kind = Kind::Analysis;
    int combination = 0; ///< index into DesignState::combinations, for Kind::Combination
};

/// The results a source names; the analysis read when the design has no such combination.
AnalysisResults resultsOf(const Document& document, const DesignState& state,
                          const ResultSource& source);

/// The source of the combination of the name; none when the design has no such combination.
std::optional<ResultSource> combinationSource(const DesignState& state, std::string_view name);

/// Per member: the axial force of its first end, its moment diagram (Moment-Y for a floor,
/// Moment-Z for a frame; the first end's value turned to the sign of the other two), and the
/// utilisation of its chosen section from the member checks. Nothing for a design that is not
/// the current model's.
MemberResults memberResults(const Document& document, const DesignState& state,
                            const AnalysisResults& forces);

/// The picture; the model alone when the design is not the current model's.
Drawing drawResultPicture(const Document& document, const DesignState& state, ResultPicture picture,
                          const ResultSource& source = {});

/// True once "Design" has checked the forces of an analysis of the current model: its result
/// pictures can be drawn.
bool hasDesignResults(const Document& document, const DesignState& state);

/// The main window's result view: the picture of the results, or the model again (none).
void showResultPicture(Document& document, std::optional<ResultPicture> picture);

} // namespace kav
