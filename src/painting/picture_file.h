#pragma once
// Pictures as files: a drawing painted into PNG, SVG or PDF bytes, and written whole (beside the
// target, then renamed) so a failed write never leaves half a picture.

#include "graphics/drawing.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kav {

enum class PictureFormat { Png, Svg, Pdf };

/// The format a file name's extension asks for (".png", ".svg", ".pdf", either case).
std::optional<PictureFormat> pictureFormatOf(const std::filesystem::path& path);

/// The drawing painted into a square picture of that many pixels (points for PDF), as bytes of
/// the format.
std::string pictureBytes(const Drawing& drawing, PictureFormat format, int pixels);

/// Writes the picture as the file; an empty text on success, else what went wrong, the old file
/// left as it was. The path's extension must name a format.
std::string writePictureFile(const Drawing& drawing, const std::filesystem::path& path, int pixels);

} // namespace kav
