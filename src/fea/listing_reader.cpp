#include "fea/listing_reader.h"

#include "fea/engine/listing_masks.h"
#include "model/field_readers.h"
#include "model/folder_instead_of_file.h"
#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"
#include "model/typed_readers.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <vector>

namespace kav {

namespace {

constexpr std::string_view stressInstruction =
    " CURRENT LINEAR MACRO-COMMAND INSTRUCTION >>>>>>>>>>>>>>> STRE ";
constexpr std::string_view displacementInstruction =
    " CURRENT LINEAR MACRO-COMMAND INSTRUCTION >>>>>>>>>>>>>>> DISP ";
constexpr std::string_view displacementTitle = "     NODAL DISPLACEMENTS AT TIME";

bool isNodeLabel(std::string_view word) {
    return word.starts_with("NODE");
}

std::optional<double> finiteValue(const std::string& word) {
    char* end = nullptr;
    double value = std::strtod(word.c_str(), &end);
    if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

/// Takes the listing line by line: member forces inside the STRE sections, the displacements
/// of the first displacement section.
class ListingReader {
public:
    void line(std::string_view text) {
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
        if (m_displacements != Stage::Done) {
            displacementLine(text);
        }
        if (text == stressInstruction) {
            m_insideStresses = true;
            return;
        }
        if (text == displacementInstruction) {
            m_insideStresses = false;
        }
        if (m_insideStresses) {
            forceLine(text);
        }
    }

    AnalysisResults take() { return std::move(m_results); }

private:
    enum class Stage { Before, Title, Nodes, Done };

    /// Word k (from 1) of the current line; "" beyond its last word.
    const std::string& word(std::size_t k) const {
        static const std::string missing;
        return k <= m_words.size() ? m_words[k - 1] : missing;
    }

    /// The node of a "NODE(n)" label; -1 for a number no node can have, as for a member.
    static int labelledNode(std::string_view label) {
        try {
            return ExponentField(label, 2);
        } catch (const NumberOverflow&) {
            return -1;
        }
    }

    void forceLine(std::string_view text) {
        m_words = splitFields(text);
        if (isNodeLabel(word(3))) {
            // "ELM MATL NODE(n) f1 .. f6": a member's first end opens its entry.
            MemberEndForces& forces = m_results.members.emplace_back();
            forces.member = readWholeNumber(word(1)).value_or(-1);
            forces.firstNode = labelledNode(word(3));
            forces.first = endForces(4);
            m_part = Part::First;
        } else if (word(1) == "MIDSPAN") {
            MemberEndForces& forces = current();
            forces.midspanMomentY = textValue(word(2));
            forces.midspanMomentZ = textValue(word(3));
            m_part = Part::Midspan;
        } else if (isNodeLabel(word(1))) {
            // "NODE(n) f7 .. f12": the member's second end.
            MemberEndForces& forces = current();
            forces.secondNode = labelledNode(word(1));
            forces.second = endForces(2);
            m_part = Part::Second;
        }
    }

    /// The entry a midspan or second-end line belongs to: the open one, or a new entry without
    /// a member when the listing skipped the lines before it.
    MemberEndForces& current() {
        const bool open =
            !m_results.members.empty() && (m_part == Part::First || m_part == Part::Midspan);
        if (!open) {
            m_results.members.emplace_back().member = -1;
        }
        return m_results.members.back();
    }

    /// Axial to Moment-Z from word first on.
    EndForces endForces(std::size_t first) const {
        return {textValue(word(first)),     textValue(word(first + 1)), textValue(word(first + 2)),
                textValue(word(first + 3)), textValue(word(first + 4)), textValue(word(first + 5))};
    }

    void displacementLine(std::string_view text) {
        switch (m_displacements) {
        case Stage::Before:
            if (text == displacementTitle) {
                m_displacements = Stage::Title;
            }
            return;
        case Stage::Title:
            if (text.starts_with("  NODE")) {
                m_displacements = Stage::Nodes;
            }
            return;
        case Stage::Nodes:
            nodeLine(text);
            return;
        case Stage::Done:
            return;
        }
    }

    void nodeLine(std::string_view text) {
        const std::vector<std::string> words = splitFields(text);
        const int node = words.empty() ? -1 : readWholeNumber(words[0]).value_or(-1);
        std::optional<double> values[6];
        for (std::size_t k = 0; k < 6 && k + 1 < words.size(); ++k) {
            values[k] = finiteValue(words[k + 1]);
        }
        if (node < 0 || !values[0] || !values[1] || !values[2]) {
            m_displacements = Stage::Done;
            return;
        }
        // A listing of three freedoms has no rotations: they read 0.
        m_results.displacements.insert_or_assign(
            node, NodeDisplacement{*values[0], *values[1], *values[2], values[3].value_or(0.0),
                                   values[4].value_or(0.0), values[5].value_or(0.0)});
    }

    enum class Part { None, First, Midspan, Second };

    AnalysisResults m_results;
    std::vector<std::string> m_words;
    bool m_insideStresses = false;
    Part m_part = Part::None;
    Stage m_displacements = Stage::Before;
};

void writeEnd(GridTable& table, int row, const EndForces& forces) {
    namespace column = columns::memberForce;
    const double values[] = {forces.axial,   forces.shearY,  forces.shearZ,
                             forces.torsion, forces.momentY, forces.momentZ};
    for (int col = column::axial; col <= column::momentZ; ++col) {
        table.setTextMatrix(row, col,
                            formatMask(values[col - column::axial], fea::listingMasks::endForce));
    }
}

std::string nodeLabel(int node) {
    return "NODE(" + std::to_string(node) + ")";
}

} // namespace

AnalysisResults readAnalysisResultsText(std::string_view listing) {
    ListingReader reader;
    while (!listing.empty()) {
        std::size_t end = listing.find('\n');
        reader.line(listing.substr(0, end));
        listing.remove_prefix(end == std::string_view::npos ? listing.size() : end + 1);
    }
    return reader.take();
}

AnalysisResults readAnalysisResults(const std::filesystem::path& listing) {
    if (namesFolder(listing)) {
        throw ListingReadError(folderInsteadOfFileMessage("the analysis listing", listing));
    }
    std::ifstream in(listing, std::ios::binary);
    if (!in) {
        throw ListingReadError("cannot read the analysis listing \"" + listing.string() + "\"");
    }
    ListingReader reader;
    std::string text;
    while (std::getline(in, text)) {
        reader.line(text);
    }
    return reader.take();
}

void showMemberForces(GridTable& table, const AnalysisResults& results) {
    namespace column = columns::memberForce;
    using fea::listingMasks::endForce;
    const int rows = static_cast<int>(results.members.size()) * tableSizes::forceRowsPerMember + 1;
    ClearDataCells(table);
    layOutMemberForces(table, rows);
    int row = 1;
    for (const MemberEndForces& forces : results.members) {
        if (forces.member >= 0) {
            table.setTextMatrix(row, column::member, std::to_string(forces.member));
        }
        table.setTextMatrix(row, column::node, nodeLabel(forces.firstNode));
        writeEnd(table, row, forces.first);
        table.setTextMatrix(row + 1, column::node, "MIDSPAN");
        table.setTextMatrix(row + 1, column::momentY, formatMask(forces.midspanMomentY, endForce));
        table.setTextMatrix(row + 1, column::momentZ,
                            formatMask(forces.midspanMomentZ, fea::listingMasks::midspanMomentZ));
        table.setTextMatrix(row + 2, column::node, nodeLabel(forces.secondNode));
        writeEnd(table, row + 2, forces.second);
        row += tableSizes::forceRowsPerMember;
    }
}

} // namespace kav
