#pragma once
// The single-byte code page of the system's files (Windows-874, Thai) and UTF-8, the encoding
// of every text inside the program.
//
// Decoding is total and reversible: the bytes that the code page leaves undefined are carried
// in the private use area (U+F700 + byte), so any file survives open and save byte for byte.
// Encoding writes "?" for characters the code page cannot hold.

#include <string>
#include <string_view>

namespace kav {

std::string decodeCodePage(std::string_view bytes);
std::string encodeCodePage(std::string_view utf8);

} // namespace kav
