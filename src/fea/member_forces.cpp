#include "fea/member_forces.h"

#include "model/field_readers.h"
#include "model/table_columns.h"
#include "model/table_layouts.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace kav {

namespace {

constexpr int memberForceRows = 2000;
constexpr int memberForceColumns = 8;

constexpr std::string_view stressInstruction =
    " CURRENT LINEAR MACRO-COMMAND INSTRUCTION >>>>>>>>>>>>>>> STRE ";
constexpr std::string_view displacementInstruction =
    " CURRENT LINEAR MACRO-COMMAND INSTRUCTION >>>>>>>>>>>>>>> DISP ";

bool isNodeLabel(std::string_view word) {
    return word.starts_with("NODE");
}

/// Takes the listing line by line and fills the table's rows from 1 on.
class MemberForceReader {
public:
    explicit MemberForceReader(GridTable& table) : m_table(table) {
        if (m_table.cols() < memberForceColumns) {
            m_table.setCols(memberForceColumns);
        }
    }

    void line(std::string_view text) {
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
        if (text == stressInstruction) {
            m_inside = true;
            return;
        }
        if (text == displacementInstruction) {
            m_inside = false;
        }
        if (!m_inside) {
            return;
        }
        m_words = splitFields(text);
        if (isNodeLabel(word(3))) {
            // "ELM MATL NODE(n) f1 .. f6": the member's first end.
            int row = nextRow();
            write(row, columns::memberForce::member, word(1));
            write(row, columns::memberForce::node, word(3));
            writeForces(row, 4);
        }
        if (word(1) == "MIDSPAN") {
            int row = nextRow();
            write(row, columns::memberForce::node, word(1));
            write(row, columns::memberForce::momentY, word(2));
            write(row, columns::memberForce::momentZ, word(3));
        }
        if (isNodeLabel(word(1))) {
            // "NODE(n) f7 .. f12": the member's second end.
            int row = nextRow();
            write(row, columns::memberForce::node, word(1));
            writeForces(row, 2);
        }
    }

    void finish() { m_table.setRows(m_count + 1); }

private:
    /// Word k (from 1) of the current line; "" beyond its last word.
    const std::string& word(std::size_t k) const {
        static const std::string missing;
        return k <= m_words.size() ? m_words[k - 1] : missing;
    }

    /// Counts the next row and makes sure the table has it.
    int nextRow() {
        ++m_count;
        if (m_count >= m_table.rows()) {
            m_table.setRows(std::max(m_count + 1, m_table.rows() * 2));
        }
        return m_count;
    }

    void write(int row, int col, const std::string& text) { m_table.setTextMatrix(row, col, text); }

    /// Axial to Moment-Z from word first on.
    void writeForces(int row, std::size_t first) {
        for (int col = columns::memberForce::axial; col <= columns::memberForce::momentZ; ++col) {
            auto offset = static_cast<std::size_t>(col - columns::memberForce::axial);
            write(row, col, word(first + offset));
        }
    }

    GridTable& m_table;
    std::vector<std::string> m_words;
    int m_count = 0;
    bool m_inside = false;
};

} // namespace

void applyMemberForceLayout(GridTable& table) {
    ApplyLayout(table, layouts::memberForces, memberForceRows, memberForceColumns, 1, 0);
}

void ReadMemberForces(GridTable& table, const std::filesystem::path& listing) {
    std::ifstream in(listing, std::ios::binary);
    if (!in) {
        throw ListingReadError("cannot read the analysis listing \"" + listing.string() + "\"");
    }
    MemberForceReader reader(table);
    std::string text;
    while (std::getline(in, text)) {
        reader.line(text);
    }
    reader.finish();
}

void readMemberForcesText(GridTable& table, std::string_view listing) {
    MemberForceReader reader(table);
    while (!listing.empty()) {
        std::size_t end = listing.find('\n');
        reader.line(listing.substr(0, end));
        listing.remove_prefix(end == std::string_view::npos ? listing.size() : end + 1);
    }
    reader.finish();
}

} // namespace kav
