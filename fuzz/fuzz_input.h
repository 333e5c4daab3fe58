#pragma once
// What every fuzz target shares: the input as text, and a file holding it for the readers that
// take a path (one file per process, in the system's temporary folder).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace kav::fuzzing {

inline std::string_view inputText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The input written to this process's scratch file, whose path is returned.
inline std::filesystem::path inputFile(std::string_view bytes, std::string_view extension) {
    static const std::filesystem::path folder = std::filesystem::temp_directory_path();
    std::filesystem::path path =
        folder / ("kav-fuzz-" + std::to_string(::getpid()) + std::string(extension));
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

} // namespace kav::fuzzing
