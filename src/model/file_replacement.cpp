#include "model/file_replacement.h"

#include <fstream>
#include <system_error>

namespace kav {

std::string replaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                                std::string_view what) {
    std::filesystem::path temporary = path;
    temporary += ".writing";
    std::string named = std::string(what) + " \"" + path.string() + "\"";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return "cannot write " + named;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return "cannot replace " + named + ": " + error.message();
    }
    return {};
}

} // namespace kav
