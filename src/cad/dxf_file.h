#pragma once
// CAD drawings as DXF files (AutoCAD 2000, "AC1015", which layer names with blanks need),
// written through dxflib: the model space in metres ($INSUNITS 6), one LAYER entry per layer
// with its colour and a continuous line, and on it LINE, TEXT (style "Standard") and CIRCLE
// entities whose colour and line type follow their layer. The file is written whole (beside
// the target, then renamed), so a failed write never leaves half a drawing.

#include "cad/cad_drawing.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kav {

/// True when a file name's extension is ".dxf", either case.
bool isDxfFile(const std::filesystem::path& path);

/// Writes the drawing as a DXF file; an empty text on success, else what went wrong, the old
/// file left as it was.
std::string writeDxfFile(const CadDrawing& drawing, const std::filesystem::path& path);

/// The file "Export DXF" proposes: the project's own name with ".dxf", or "Drawing.dxf" for a
/// project never saved.
std::filesystem::path proposedDxfFile(const Document& document);

/// Why the model is not drawn for CAD: its members would lie on the layers of sections that
/// belong to an earlier model (Document::sectionsOfEarlierModel).
inline constexpr std::string_view earlierSectionsDrawingMessage =
    "The member/section table holds the sections of an earlier model: design it again "
    "(4. Run, \"Design\", \"Back\") before the drawing is exported";

/// The refusal of a drawing of the model for CAD, earlierSectionsDrawingMessage; none when the
/// model may be drawn (no section at all, or those of a design of the model as it is now).
std::optional<std::string_view> cadDrawingRefusal(const Document& document);

/// What "Export DXF" does: the model's drawing (modelCadDrawing) written as a DXF file; the
/// refusal, and no file written, when cadDrawingRefusal gives one.
std::string writeModelDxf(const Document& document, const std::filesystem::path& path);

} // namespace kav
