#include "fea/deck_writer.h"

#include "design/design_members.h"

#include "model/file_replacement.h"
#include "model/numbers.h"
#include "model/quoted_line.h"
#include "model/table_layouts.h"
#include "model/typed_readers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace kav {

namespace {

constexpr int wholeWidth = 5; // node and member numbers, codes, counts
constexpr int realWidth = 10; // coordinates, loads, properties
constexpr int largestWhole = std::numeric_limits<std::int16_t>::max();
constexpr int smallestWhole = std::numeric_limits<std::int16_t>::min();

constexpr std::string_view macroCards[] = {"END",  "LINE", "TANG", "FORM", "SOLV",
                                           "STRE", "DISP", "END",  "STOP"};

/// A model table with the names its messages use.
struct NamedTable {
    const GridTable& table;
    const TableLayout& layout;
    std::string_view name;

    const std::string& text(int row, int col) const { return table.textMatrix(row, col); }

    /// "The member table, row 3, column "Node1"": where a refused text sits.
    std::string place(int row, int col) const {
        std::string caption =
            col < layout.columnCount() ? layout.captions[col] : std::to_string(col);
        return "The " + std::string(name) + ", row " + std::to_string(row) + ", column \"" +
               caption + "\"";
    }
};

/// Only printable ASCII keeps every field in its columns: one byte is one column, and no
/// line end can split a record.
bool isPlainAscii(std::string_view text) {
    for (char character : text) {
        if (character < ' ' || character > '~') {
            return false;
        }
    }
    return true;
}

/// The text right-justified in its field, or a refusal whose subject, such as
/// "The node table, row 2, column "X (m.)" holds", is built only when it is needed.
template <typename Subject>
std::string fitted(std::string_view text, int width, const Subject& subject) {
    if (!isPlainAscii(text)) {
        throw AnalysisDeckError(std::string(subject()) + " \"" + std::string(text) +
                                "\", which has a character the analysis deck cannot carry.");
    }
    if (static_cast<int>(text.size()) > width) {
        throw AnalysisDeckError(std::string(subject()) + " \"" + std::string(text) +
                                "\", more than the " + std::to_string(width) +
                                " characters of its field in the analysis deck.");
    }
    return RightJustify(text, width);
}

/// fitted() for a computed value: "The reference node's number is".
std::string fittedValue(std::string_view text, int width, std::string_view subject) {
    return fitted(text, width, [subject] { return subject; });
}

/// A cell copied as it stands; an empty cell gives emptyText.
std::string cellField(const NamedTable& source, int row, int col, int width,
                      std::string_view emptyText = {}) {
    const std::string& text = source.text(row, col);
    if (text.empty()) {
        return RightJustify(emptyText, width);
    }
    return fitted(text, width, [&] { return source.place(row, col) + " holds"; });
}

/// The whole number of a cell (halves to even); a value beyond 16 bits is refused.
int wholeCell(const NamedTable& source, int row, int col) {
    try {
        return wholeValue(source.text(row, col));
    } catch (const NumberOverflow&) {
        throw AnalysisDeckError(source.place(row, col) + " holds " +
                                quotedLine(source.text(row, col)) +
                                ", not a whole number from -32768 to 32767.");
    }
}

/// The integer part of a count text as a 16-bit whole number.
int countValue(std::string_view text, std::string_view name) {
    int count = integerPart(textValue(text));
    if (count < smallestWhole || count > largestWhole) {
        throw AnalysisDeckError("The " + std::string(name) + " \"" + std::string(text) +
                                "\" is not a whole number from -32768 to 32767.");
    }
    return count;
}

struct ReferenceNode {
    int number;
    std::string x;
    std::string y;
};

/// The largest node number, X and Y of the node table (single precision); all 0 without rows.
struct NodeExtremes {
    int largestNode = 0;
    float largestX = 0.0f;
    float largestY = 0.0f;
};

/// Throws NumberOverflow for a node number beyond 16 bits.
NodeExtremes nodeExtremes(const GridTable& nodeTable) {
    NodeExtremes extremes;
    for (int row = 1; row <= nodeTable.dataRows(); ++row) {
        int node = wholeValue(nodeTable.textMatrix(row, 1));
        float x = singleValue(nodeTable.textMatrix(row, 2));
        float y = singleValue(nodeTable.textMatrix(row, 3));
        bool first = row == 1;
        extremes.largestNode = first || node > extremes.largestNode ? node : extremes.largestNode;
        extremes.largestX = first || x > extremes.largestX ? x : extremes.largestX;
        extremes.largestY = first || y > extremes.largestY ? y : extremes.largestY;
    }
    return extremes;
}

/// Where the engine places the reference node in plan: the values of the texts the deck gives
/// it, largest + 1 in shortest single form.
struct PlanPoint {
    double x = 0.0;
    double y = 0.0;
};

PlanPoint referencePoint(const NodeExtremes& extremes) {
    return {textValue(shortestSingle(extremes.largestX + 1.0f)),
            textValue(shortestSingle(extremes.largestY + 1.0f))};
}

/// The side of global Z that the local 3-axis of a member in the X-Y plane points to, from the
/// engine's axes e3 = e1 x d (d toward the reference node r):
/// e3.z ~ (x2 - x1)(yr - y1) - (y2 - y1)(xr - x1); +1 for up (or no defined axes), -1 for down.
int thirdAxisSide(PlanPoint first, PlanPoint second, PlanPoint reference) {
    double z = (second.x - first.x) * (reference.y - first.y) -
               (second.y - first.y) * (reference.x - first.x);
    return z < 0.0 ? -1 : 1;
}

/// The node's plan position by its first row in the node table; 0, 0 when not listed.
PlanPoint nodePoint(const GridTable& nodeTable, const FirstRowIndex& nodeRows,
                    std::string_view nodeText) {
    std::optional<int> node = readWholeNumber(nodeText);
    std::optional<int> row = node ? nodeRows.find(*node) : std::nullopt;
    if (!row) {
        return {};
    }
    return {textValue(nodeTable.textMatrix(*row, 2)), textValue(nodeTable.textMatrix(*row, 3))};
}

/// thirdAxisSide of the member of a member table row.
int memberThirdAxisSide(const Document& document, const FirstRowIndex& nodeRows, int memberRow,
                        PlanPoint reference) {
    const GridTable& members = document.memberTable;
    return thirdAxisSide(nodePoint(document.nodeTable, nodeRows, members.textMatrix(memberRow, 2)),
                         nodePoint(document.nodeTable, nodeRows, members.textMatrix(memberRow, 3)),
                         reference);
}

std::string referenceCoordinate(float largest, std::string_view axis) {
    float value = largest + 1.0f;
    if (!std::isfinite(value)) {
        throw AnalysisDeckError("The largest " + std::string(axis) +
                                " of the node table is beyond single precision, so the "
                                "reference node of the analysis deck cannot be placed.");
    }
    return shortestSingle(value);
}

/// One node beyond the largest node number, X and Y of the node table: it orients the local
/// axes of every member.
ReferenceNode referenceNode(const NamedTable& nodes) {
    for (int row = 1; row <= nodes.table.dataRows(); ++row) {
        wholeCell(nodes, row, 1); // refuses a node number beyond 16 bits, naming its cell
    }
    const NodeExtremes extremes = nodeExtremes(nodes.table);
    if (extremes.largestNode == largestWhole) {
        throw AnalysisDeckError("The node table's largest node number, 32767, leaves no number "
                                "for the reference node of the analysis deck.");
    }
    return {extremes.largestNode + 1, referenceCoordinate(extremes.largestX, "X (m.)"),
            referenceCoordinate(extremes.largestY, "Y (m.)")};
}

/// The floor load of one member and the uniform load row that gave it.
struct FloorLoad {
    float value = 0.0f;
    int row = 0;
};

/// Member numbers 1 to the member table's data rows; a member listed twice takes its last row.
/// Rows naming member 0 (empty rows) are passed over.
std::vector<FloorLoad> floorLoads(const NamedTable& members, const NamedTable& loads) {
    const int memberRows = members.table.dataRows();
    std::vector<FloorLoad> list(static_cast<std::size_t>(memberRows) + 1);
    for (int row = 1; row <= loads.table.dataRows(); ++row) {
        int member = wholeCell(loads, row, 1);
        if (member == 0) {
            continue;
        }
        if (member < 0 || member > memberRows) {
            throw AnalysisDeckError(loads.place(row, 1) + " holds \"" + loads.text(row, 1) +
                                    "\", not a member number from 1 to " +
                                    std::to_string(memberRows) + ".");
        }
        float value = singleValue(loads.text(row, 2));
        if (!std::isfinite(value)) {
            throw AnalysisDeckError(loads.place(row, 2) + " holds \"" + loads.text(row, 2) +
                                    "\", beyond single precision.");
        }
        list[static_cast<std::size_t>(member)] = {value, row};
    }
    return list;
}

/// Where the writer puts the deck: its lines of words (command words, titles, empty lines
/// that end a block) and its records of fields, each field's text already in its columns.
class DeckOut {
public:
    virtual ~DeckOut() = default;
    virtual void line(std::string_view text) = 0;
    virtual void record(std::initializer_list<std::string_view> fields) = 0;
};

/// The deck's lines, each ended by CR LF.
class DeckText final : public DeckOut {
public:
    void line(std::string_view text) override {
        m_text += text;
        m_text += "\r\n";
    }
    void record(std::initializer_list<std::string_view> fields) override {
        for (std::string_view field : fields) {
            m_text += field;
        }
        m_text += "\r\n";
    }
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
};

/// The deck as the engine's numbers: each field read by the rule the engine reads its columns
/// with, so that the input stands for the deck exactly.
class DeckNumbers final : public DeckOut {
public:
    void line(std::string_view text) override {
        if (m_block == Block::Title) {
            m_input.title = std::string(text);
            m_block = Block::Control;
            return;
        }
        if (text.empty()) {
            m_block = Block::None;
            return;
        }
        const std::pair<std::string_view, Block> words[] = {
            {"MESH", Block::Title},     {"COOR", Block::Nodes},    {"ELEM", Block::Elements},
            {"MATE", Block::Materials}, {"BOUN", Block::Supports}, {"FORC", Block::Forces}};
        m_block = Block::None;
        for (const auto& [word, block] : words) {
            if (text == word) {
                m_block = block;
            }
        }
    }

    void record(std::initializer_list<std::string_view> fields) override {
        const std::vector<std::string_view> f(fields);
        switch (m_block) {
        case Block::Control:
            m_input.nodeCount = whole(f, 0);
            m_input.elementCount = whole(f, 1);
            m_input.materialCount = whole(f, 2);
            m_input.plain = m_input.plain && whole(f, 3) == fea::AnalysisInput::dimensions &&
                            whole(f, 4) == fea::AnalysisInput::freedoms &&
                            whole(f, 5) == fea::AnalysisInput::elementNodes && f.size() == 6;
            m_block = Block::None;
            break;
        case Block::Nodes:
            // node, generation, X, Y, Z
            m_input.plain = m_input.plain && whole(f, 1) == 0;
            m_input.nodes.push_back({whole(f, 0), {real(f, 2), real(f, 3), real(f, 4)}});
            break;
        case Block::Elements:
            // element, material set, node 1, node 2, reference node, ...
            m_input.elements.push_back(
                {whole(f, 0), whole(f, 1), {whole(f, 2), whole(f, 3), whole(f, 4)}});
            break;
        case Block::Materials:
            material(f);
            break;
        case Block::Supports:
            // node, generation, six codes
            m_input.plain = m_input.plain && whole(f, 1) == 0;
            m_input.supports.push_back(
                {whole(f, 0),
                 {whole(f, 2), whole(f, 3), whole(f, 4), whole(f, 5), whole(f, 6), whole(f, 7)}});
            break;
        case Block::Forces:
            // node, generation, six values
            m_input.plain = m_input.plain && whole(f, 1) == 0;
            m_input.forces.push_back(
                {whole(f, 0),
                 {real(f, 2), real(f, 3), real(f, 4), real(f, 5), real(f, 6), real(f, 7)}});
            break;
        case Block::None:
        case Block::Title:
            m_input.plain = false;
            break;
        }
    }

    fea::AnalysisInput take() { return std::move(m_input); }

private:
    enum class Block { None, Title, Control, Nodes, Elements, Materials, Supports, Forces };
    enum class MaterialRecord { Header, Properties, Direction };

    /// A header (set, class), the eight properties, and the direction of a uniform load.
    void material(const std::vector<std::string_view>& f) {
        switch (m_material) {
        case MaterialRecord::Header:
            m_input.materials.push_back({whole(f, 0), whole(f, 1), {}, 0.0});
            m_material = MaterialRecord::Properties;
            return;
        case MaterialRecord::Properties: {
            fea::AnalysisInput::Material& last = m_input.materials.back();
            for (std::size_t i = 0; i < last.properties.size(); ++i) {
                last.properties[i] = real(f, i);
            }
            m_material =
                last.properties[7] != 0 ? MaterialRecord::Direction : MaterialRecord::Header;
            return;
        }
        case MaterialRecord::Direction:
            m_input.materials.back().loadDirection = real(f, 0);
            m_material = MaterialRecord::Header;
            return;
        }
    }

    /// The engine's real field: the value of the field's text; a missing field reads 0.
    static double real(const std::vector<std::string_view>& f, std::size_t index) {
        return index < f.size() ? textValue(f[index]) : 0.0;
    }

    /// The engine's whole field: 16 bits, halves to even; beyond them the deck's own reading
    /// ends the run, so the input is not plain.
    int whole(const std::vector<std::string_view>& f, std::size_t index) {
        try {
            return toWhole16(real(f, index));
        } catch (const NumberOverflow&) {
            m_input.plain = false;
            return 0;
        }
    }

    fea::AnalysisInput m_input;
    Block m_block = Block::None;
    MaterialRecord m_material = MaterialRecord::Header;
};

class DeckWriter {
public:
    /// 'holding': BOUN rows written after the support rows, each replacing its node's codes.
    DeckWriter(const Document& document, DeckOut& deck,
               std::vector<fea::AnalysisInput::Codes> holding = {})
        : m_document(document),
          m_floor(analysedKind(document.structureKind) == StructureKind::Floor),
          m_nodes{document.nodeTable, layouts::node, "node table"}, m_members{document.memberTable,
                                                                              layouts::member,
                                                                              "member table"},
          m_supports{document.supportTable, layouts::support, "support table"},
          m_pointLoads{document.pointLoadTable, layouts::pointLoad, "point load table"},
          m_uniformLoads{document.uniformLoadTable, layouts::uniformLoad, "uniform load table"},
          m_deck(deck), m_holding(std::move(holding)) {}

    void write() {
        for (std::string_view word : {"IMAG", "JOB", "3DBEAM", "MESH", "KAV STEEL DESIGNER"}) {
            m_deck.line(word);
        }
        writeControlRecord();
        m_deck.line("");
        ReferenceNode reference = referenceNode(m_nodes);
        m_referenceNumber = fittedValue(std::to_string(reference.number), wholeWidth,
                                        "The reference node's number is");
        writeCoordinates(reference);
        writeElements();
        writeMaterials();
        writeBoundaryCodes();
        if (!m_floor) {
            writeForces();
        }
        for (std::string_view word : macroCards) {
            m_deck.line(word);
        }
    }

private:
    void writeControlRecord() {
        int nodes = countValue(m_document.nodeCount, "node count");
        int members = countValue(m_document.memberCount, "member count");
        if (nodes == largestWhole) {
            throw AnalysisDeckError("The node count 32767 leaves no room for the reference node "
                                    "of the analysis deck: at most 32766 nodes.");
        }
        const std::string memberText =
            fittedValue(std::to_string(members), wholeWidth, "The member count is");
        const std::string three = RightJustify("3", wholeWidth);
        m_deck.record({fittedValue(std::to_string(nodes + 1), wholeWidth,
                                   "The node count with the reference node is"),
                       memberText, memberText, three, RightJustify("6", wholeWidth), three});
    }

    void writeCoordinates(const ReferenceNode& reference) {
        m_deck.line("COOR");
        const std::string generation = RightJustify("0", wholeWidth);
        const std::string zero = RightJustify("0", realWidth);
        for (int row = 1; row <= m_nodes.table.dataRows(); ++row) {
            m_deck.record({cellField(m_nodes, row, 1, wholeWidth), generation,
                           cellField(m_nodes, row, 2, realWidth),
                           cellField(m_nodes, row, 3, realWidth), zero});
        }
        m_deck.record({m_referenceNumber, generation,
                       fittedValue(reference.x, realWidth, "The reference node's X coordinate is"),
                       fittedValue(reference.y, realWidth, "The reference node's Y coordinate is"),
                       zero});
        m_deck.line("");
    }

    void writeElements() {
        m_deck.line("ELEM");
        const std::string zero = RightJustify("0", wholeWidth);
        for (int row = 1; row <= m_members.table.dataRows(); ++row) {
            const std::string element = cellField(m_members, row, 1, wholeWidth);
            m_deck.record({element, element, cellField(m_members, row, 2, wholeWidth),
                           cellField(m_members, row, 3, wholeWidth), m_referenceNumber, zero, zero,
                           zero, cellField(m_members, row, 4, wholeWidth, "0"), zero, zero,
                           cellField(m_members, row, 5, wholeWidth, "0")});
        }
        m_deck.line("");
    }

    void writeMaterials() {
        m_deck.line("MATE");
        std::vector<FloorLoad> loads;
        std::optional<FirstRowIndex> nodeRows;
        PlanPoint reference;
        if (m_floor) {
            loads = floorLoads(m_members, m_uniformLoads);
            nodeRows.emplace(m_document.nodeTable, 1);
            reference = referencePoint(nodeExtremes(m_document.nodeTable));
        }
        const std::string beamClass = RightJustify("1", wholeWidth);
        const Properties frameProperties =
            properties({"0.1", "0.000008", "0.000008", "0.000008", "2.04E10", "0", "7800"});
        const Properties floorProperties = properties({"1", "1", "1", "1", "2.04E6", "1", "1"});
        const auto writeProperties = [this](const Properties& values, std::string_view load) {
            m_deck.record({values[0], values[1], values[2], values[3], values[4], values[5],
                           values[6], load});
        };
        for (int row = 1; row <= m_members.table.dataRows(); ++row) {
            m_deck.record({cellField(m_members, row, 1, wholeWidth), beamClass});
            if (!m_floor) {
                writeProperties(frameProperties, {});
                continue;
            }
            int element = wholeCell(m_members, row, 1);
            bool listed = element >= 1 && element < static_cast<int>(loads.size());
            FloorLoad load = listed ? loads[static_cast<std::size_t>(element)] : FloorLoad{};
            if (load.value == 0.0f) {
                writeProperties(floorProperties, {});
                continue;
            }
            // "W (kg/m)" acts along global Z, negative downward. The load record acts along
            // the member's local 3-axis, which points down for some members (those running
            // in +Y, for one): their load is written with the opposite sign, or half a floor
            // would push upward.
            float value = load.value * static_cast<float>(memberThirdAxisSide(m_document, *nodeRows,
                                                                              row, reference));
            // The load keeps a leading blank when it is not negative.
            std::string text = (value < 0.0f ? "" : " ") + shortestSingle(value);
            writeProperties(floorProperties, fitted(text, realWidth, [&] {
                                return m_uniformLoads.place(load.row, 2) + " gives the floor load";
                            }));
            m_deck.record({RightJustify("3", realWidth)}); // along the local 3-axis
        }
        m_deck.line("");
    }

    using Properties = std::array<std::string, 7>;

    static Properties properties(std::initializer_list<std::string_view> values) {
        Properties fields;
        std::size_t index = 0;
        for (std::string_view value : values) {
            fields[index++] = RightJustify(value, realWidth);
        }
        return fields;
    }

    void writeBoundaryCodes() {
        m_deck.line("BOUN");
        const std::string zero = RightJustify("0", wholeWidth);
        const std::string one = RightJustify("1", wholeWidth);
        for (int row = 1; row <= m_supports.table.dataRows(); ++row) {
            std::string node = cellField(m_supports, row, 1, wholeWidth);
            if (m_floor) {
                // A floor is a grid loaded across its plane: only Z is held.
                m_deck.record({node, zero, zero, zero, one, zero, zero, zero});
            } else {
                m_deck.record({node, zero, cellField(m_supports, row, 2, wholeWidth),
                               cellField(m_supports, row, 3, wholeWidth), zero, zero, zero,
                               cellField(m_supports, row, 4, wholeWidth)});
            }
        }
        for (const fea::AnalysisInput::Codes& row : m_holding) {
            const auto code = [&](std::size_t freedom) {
                return row.codes[freedom] != 0 ? one : zero;
            };
            m_deck.record({RightJustify(std::to_string(row.node), wholeWidth), zero, code(0),
                           code(1), code(2), code(3), code(4), code(5)});
        }
        m_deck.line("");
    }

    /// Which of X and Y each supported node holds in the deck: the support table's rows, then
    /// the freedoms the stability check holds, whose rows come after them.
    std::unordered_map<int, std::array<bool, 2>> heldInDeck() const {
        std::unordered_map<int, std::array<bool, 2>> held = heldTranslations(m_supports.table);
        for (const fea::AnalysisInput::Codes& row : m_holding) {
            held[row.node] = {row.codes[0] != 0, row.codes[1] != 0};
        }
        return held;
    }

    // At a restrained freedom the engine takes the FORC value as a displacement, so a load
    // there would move the support by as many metres as it has kilograms. Such a load goes
    // straight into the support and bends no member: it is written as 0.
    void writeForces() {
        m_deck.line("FORC");
        const std::string generation = RightJustify("0", wholeWidth);
        const std::string zero = RightJustify("0", realWidth);
        const std::unordered_map<int, std::array<bool, 2>> held = heldInDeck();
        for (int row = 1; row <= m_pointLoads.table.dataRows(); ++row) {
            auto support = held.find(readWholeNumber(m_pointLoads.text(row, 1)).value_or(0));
            auto force = [&](int col, std::size_t freedom) {
                const bool restrained = support != held.end() && support->second[freedom];
                return restrained ? zero : cellField(m_pointLoads, row, col, realWidth);
            };
            m_deck.record({cellField(m_pointLoads, row, 1, wholeWidth), generation, force(2, 0),
                           force(3, 1), zero, zero, zero, zero});
        }
        m_deck.line("");
    }

    const Document& m_document;
    const bool m_floor;
    const NamedTable m_nodes;
    const NamedTable m_members;
    const NamedTable m_supports;
    const NamedTable m_pointLoads;
    const NamedTable m_uniformLoads;
    DeckOut& m_deck;
    const std::vector<fea::AnalysisInput::Codes> m_holding;
    std::string m_referenceNumber;
};

/// The deck as numbers with no freedom held beyond the supports.
fea::AnalysisInput unheldInput(const Document& document) {
    DeckNumbers deck;
    DeckWriter(document, deck).write();
    return deck.take();
}

/// The members a truss's design checks for axial force alone: none for a frame or a floor.
std::set<int> pinJointedMembers(const Document& document) {
    std::set<int> members;
    if (analysedKind(document.structureKind) != StructureKind::Truss) {
        return members;
    }
    for (const DesignMember& member : designMembersOf(document).members) {
        if (!member.lengths.bends) {
            members.insert(member.members.begin(), member.members.end());
        }
    }
    return members;
}

/// The rows that hold the freedoms the stability check holds: one per node in the order the
/// check met them, with the codes the node's support rows give it (the later row replaces).
/// None when the check refuses the structure: its deck stays as written before.
std::vector<fea::AnalysisInput::Codes> holdingRows(const Document& document) {
    const fea::AnalysisInput input = unheldInput(document);
    const StructureStability stability = examineStability(input, document.structureKind);
    std::vector<fea::AnalysisInput::Codes> rows;
    if (stability.unstable) {
        return rows;
    }
    for (const FreeFreedom& freedom : stability.held) {
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const auto& entry) { return entry.node == freedom.node; });
        if (row == rows.end()) {
            fea::AnalysisInput::Codes codes{freedom.node, {}};
            for (const fea::AnalysisInput::Codes& support : input.supports) {
                if (support.node == freedom.node) {
                    codes.codes = support.codes;
                }
            }
            rows.push_back(codes);
            row = rows.end() - 1;
        }
        row->codes[static_cast<std::size_t>(freedom.freedom)] = 1;
    }
    return rows;
}

} // namespace

std::string RightJustify(std::string_view text, int width) {
    std::string justified;
    if (static_cast<int>(text.size()) < width) {
        justified.assign(static_cast<std::size_t>(width) - text.size(), ' ');
    }
    justified += text;
    return justified;
}

std::unordered_map<int, std::array<bool, 2>> heldTranslations(const GridTable& supportTable) {
    // A text the engine cannot read as a code ends its run anyway: it holds nothing here.
    auto code = [&](int row, int col) {
        return readWholeNumber(supportTable.textMatrix(row, col)).value_or(0);
    };
    std::unordered_map<int, std::array<bool, 2>> held;
    for (int row = 1; row <= supportTable.dataRows(); ++row) {
        held[code(row, 1)] = {code(row, 2) != 0, code(row, 3) != 0};
    }
    return held;
}

std::unordered_map<int, int> memberThirdAxisSides(const Document& document) {
    std::unordered_map<int, int> sides;
    NodeExtremes extremes;
    try {
        extremes = nodeExtremes(document.nodeTable);
    } catch (const NumberOverflow&) {
        return sides; // no deck could be written for such a model
    }
    const PlanPoint reference = referencePoint(extremes);
    const FirstRowIndex nodeRows(document.nodeTable, 1);
    const GridTable& members = document.memberTable;
    for (int row = 1; row <= members.dataRows(); ++row) {
        std::optional<int> member = readWholeNumber(members.textMatrix(row, 1));
        if (member) {
            sides.try_emplace(*member, memberThirdAxisSide(document, nodeRows, row, reference));
        }
    }
    return sides;
}

StructureStability structureStability(const Document& document) {
    return examineStability(unheldInput(document), document.structureKind,
                            pinJointedMembers(document));
}

std::string analysisDeckText(const Document& document) {
    DeckText deck;
    DeckWriter(document, deck, holdingRows(document)).write();
    return deck.take();
}

fea::AnalysisInput analysisInput(const Document& document) {
    DeckNumbers deck;
    DeckWriter(document, deck, holdingRows(document)).write();
    return deck.take();
}

void WriteAnalysisDeck(const Document& document, const std::filesystem::path& path) {
    std::string failure = replaceFileContents(path, analysisDeckText(document), "the analysis deck",
                                              SpecialFiles::WriteInto);
    if (!failure.empty()) {
        throw AnalysisDeckFileError(failure);
    }
}

} // namespace kav
