#include "fea/node_displacement_reader.h"

#include "model/field_readers.h"
#include "model/typed_readers.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace kav {

namespace {

constexpr std::string_view sectionTitle = "     NODAL DISPLACEMENTS AT TIME";

std::optional<double> finiteValue(const std::string& word) {
    char* end = nullptr;
    double value = std::strtod(word.c_str(), &end);
    if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

/// Takes the listing line by line until the first section has been read.
class DisplacementReader {
public:
    /// False once the section is over: no further line is needed.
    bool line(std::string_view text) {
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
        switch (m_stage) {
        case Stage::Before:
            if (text == sectionTitle) {
                m_stage = Stage::Title;
            }
            return true;
        case Stage::Title:
            if (text.starts_with("  NODE")) {
                m_stage = Stage::Nodes;
            }
            return true;
        case Stage::Nodes:
            return nodeLine(text);
        case Stage::Done:
            return false;
        }
        return false;
    }

    NodeDisplacements take() { return std::move(m_read); }

private:
    enum class Stage { Before, Title, Nodes, Done };

    bool nodeLine(std::string_view text) {
        std::vector<std::string> words = splitFields(text);
        std::optional<int> node = words.empty() ? std::nullopt : readWholeNumber(words[0]);
        std::optional<double> values[3];
        for (std::size_t k = 0; k < 3 && k + 1 < words.size(); ++k) {
            values[k] = finiteValue(words[k + 1]);
        }
        if (!node || !values[0] || !values[1] || !values[2]) {
            m_stage = Stage::Done;
            return false;
        }
        m_read[*node] = {*values[0], *values[1], *values[2]};
        return true;
    }

    Stage m_stage = Stage::Before;
    NodeDisplacements m_read;
};

} // namespace

NodeDisplacements readNodeDisplacementsText(std::string_view listing) {
    DisplacementReader reader;
    while (!listing.empty()) {
        std::size_t end = listing.find('\n');
        if (!reader.line(listing.substr(0, end))) {
            break;
        }
        listing.remove_prefix(end == std::string_view::npos ? listing.size() : end + 1);
    }
    return reader.take();
}

NodeDisplacements readNodeDisplacements(const std::filesystem::path& listing) {
    std::ifstream in(listing, std::ios::binary);
    DisplacementReader reader;
    std::string text;
    while (std::getline(in, text) && reader.line(text)) {
    }
    return reader.take();
}

} // namespace kav
