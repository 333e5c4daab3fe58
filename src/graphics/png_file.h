#pragma once
// PNG files of raster images, written without any library: 8-bit RGB, one deflate stream of
// fixed Huffman codes whose only matches repeat the pixel before, which packs the plain
// backgrounds and long lines of model pictures well.

#include "graphics/raster_image.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kav {

/// The bytes of a PNG file of the image.
std::string pngBytes(const RasterImage& image);

/// The CRC-32 of PNG chunks (and zip files).
std::uint32_t crc32(std::string_view bytes);

/// The zlib stream of the bytes (header, fixed-Huffman deflate, Adler-32).
std::string zlibStream(std::string_view bytes);

} // namespace kav
