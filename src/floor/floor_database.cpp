#include "floor/floor_database.h"

#include "fea/deck_writer.h"
#include "model/beneath_path.h"
#include "model/field_readers.h"
#include "model/file_lock.h"
#include "model/folder_instead_of_file.h"
#include "model/numbers.h"
#include "model/quoted_line.h"
#include "model/table_columns.h"
#include "model/typed_numbers.h"
#include "model/typed_readers.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>

namespace kav {

namespace {

constexpr std::string_view extension = ".FLO";
constexpr std::string_view lineEnd = "\r\n";
constexpr int highestLabelNode = std::numeric_limits<std::int16_t>::max();

std::string quoted(const std::filesystem::path& file) {
    return "\"" + file.string() + "\"";
}

/// The message box's text of a reading that is not complete.
std::string_view refusalMessage(FloorDatabaseReading::Status status) {
    switch (status) {
    case FloorDatabaseReading::Status::FileError:
        return dataFileErrorMessage;
    case FloorDatabaseReading::Status::Mismatch:
        return floorDatabaseMismatchMessage;
    case FloorDatabaseReading::Status::Complete:
    case FloorDatabaseReading::Status::Incomplete:
        break;
    }
    return floorDatabaseNotCompleteMessage;
}

/// "The floor database "C.FLO", line 3: ..." for a database that is not complete; with a
/// field, "..., line 3, field 4 (load): ...".
FloorDatabaseReading refusal(FloorDatabaseReading::Status status, const std::filesystem::path& file,
                             int line, const std::string& what, std::string_view field = {}) {
    FloorDatabaseReading reading;
    reading.status = status;
    reading.message = std::string(refusalMessage(status));
    reading.detail = "The floor database " + quoted(file);
    if (line > 0) {
        reading.detail += ", line " + std::to_string(line);
    }
    if (!field.empty()) {
        reading.detail += ", " + std::string(field);
    }
    reading.detail += ": " + what;
    return reading;
}

/// The text of a header line between its last "[" and its last "]"; nothing when it has no
/// "]" after its last "[".
std::optional<std::string_view> headerLevelText(std::string_view line) {
    const std::size_t open = line.rfind('[');
    const std::size_t close = line.rfind(']');
    if (close == std::string_view::npos || close < open) {
        return std::nullopt;
    }
    return line.substr(open + 1, close - open - 1);
}

/// The fields of a node line, as messages name them.
constexpr std::array<std::string_view, 4> nodeLineFields = {"node", "X", "Y", "load"};

/// What is wrong with a node line, and in which field ("field 4 (load)"; none for the line).
struct LineProblem {
    std::string field;
    std::string what;
};

/// Why a node line is not four numbers with a whole node number (the rule of the model's
/// tables: "1O465" is refused rather than read as 1); nothing when it is. A line may end short
/// of its load, which then reads 0 and leaves its node without a load.
std::optional<LineProblem> nodeLineProblem(std::string_view line) {
    const std::vector<std::string> fields = splitFields(line);
    if (fields.size() > nodeLineFields.size()) {
        return LineProblem{{},
                           quotedLine(line) + " has " + std::to_string(fields.size()) +
                               " fields; a node line has four: node, X (m), Y (m) and load (kg)"};
    }
    const auto fieldName = [](std::size_t index) {
        return "field " + std::to_string(index + 1) + " (" + std::string(nodeLineFields[index]) +
               ")";
    };
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (std::optional<std::string> typo = notOneNumber(fields[index])) {
            return LineProblem{fieldName(index), *typo};
        }
    }
    if (!fields.empty() && !isWholeNumberText(fields.front())) {
        return LineProblem{fieldName(0), quotedLine(fields.front()) + " is not a whole number"};
    }
    return std::nullopt;
}

bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

/// What the reader keeps of each level while it reads.
struct LevelLines {
    int headerLine = 0;                                ///< of its first header; 0 when none
    int highestNode = 0;                               ///< of all its node lines
    std::array<int, mostFloorNodes + 1> lastLine = {}; ///< of each node's last line
};

/// The file's lines without their line ends (CR LF or LF).
std::vector<std::string> fileLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        std::size_t stop = end == std::string::npos ? bytes.size() : end;
        std::string line = bytes.substr(start, stop - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        start = stop + 1;
    }
    return lines;
}

/// The first level and node without a load, or whose nodes end short of another level's.
FloorDatabaseReading checkCompleteness(const std::filesystem::path& file,
                                       const FloorDatabase& database,
                                       const std::vector<LevelLines>& levels) {
    using Status = FloorDatabaseReading::Status;
    for (int level = 1; level <= database.highestLevel; ++level) {
        const LevelLines& lines = levels[static_cast<std::size_t>(level)];
        const std::string name = "level [" + std::to_string(level) + "]";
        if (lines.headerLine == 0) {
            return refusal(Status::Incomplete, file, 0, "there is no " + name);
        }
        if (lines.highestNode == 0) {
            return refusal(Status::Incomplete, file, lines.headerLine, name + " has no node lines");
        }
        if (lines.highestNode != database.highestNode) {
            return refusal(Status::Incomplete, file, lines.headerLine,
                           name + " has nodes up to " + std::to_string(lines.highestNode) +
                               ", another level up to " + std::to_string(database.highestNode));
        }
        for (int node = 1; node <= database.highestNode; ++node) {
            if (database.stored[static_cast<std::size_t>(level)][static_cast<std::size_t>(node)] !=
                0) {
                continue;
            }
            const int line = lines.lastLine[static_cast<std::size_t>(node)];
            return line > 0
                       ? refusal(Status::Incomplete, file, line,
                                 "node " + std::to_string(node) + " of " + name + " has the load 0")
                       : refusal(Status::Incomplete, file, lines.headerLine,
                                 name + " has no line for node " + std::to_string(node));
        }
    }
    return {};
}

/// A complete database held against the floor: every node of the floor has its column (a
/// floor without nodes takes the database as it is), and every level the floor wizard puts
/// the floor on is there.
FloorDatabaseReading checkAgainstFloor(const std::filesystem::path& file,
                                       const FloorDatabase& database, const ProjectFloor& floor) {
    using Status = FloorDatabaseReading::Status;
    if (floor.nodes > 0 && database.highestNode != floor.nodes) {
        const std::string levels =
            database.highestLevel == 1
                ? "level [1] holds"
                : "levels [1] to [" + std::to_string(database.highestLevel) + "] hold";
        return refusal(Status::Mismatch, file, 0,
                       levels + " nodes 1 to " + std::to_string(database.highestNode) +
                           ", the floor has " + std::to_string(floor.nodes) +
                           " nodes, a column at each");
    }
    if (database.highestLevel < floor.lastLevel) {
        const std::string highest = std::to_string(database.highestLevel);
        FloorDatabaseReading refused = refusal(Status::Incomplete, file, 0, {});
        refused.detail = "The floor database " + quoted(file) + " holds no level " +
                         std::to_string(database.highestLevel + 1) +
                         ": the floor wizard puts this floor on levels " +
                         std::to_string(floor.firstLevel) + " to " +
                         std::to_string(floor.lastLevel) +
                         " (\"Apply to Floor Level\" to \"To\"), but the database ends at level " +
                         highest + ". Analyse the floor and press \"Back\" to add its levels, " +
                         "or lower \"To\" to " + highest + ".";
        return refused;
    }
    return {};
}

/// Column load(i, k) = stored(i, k) + column load(i + 1, k), from the top level down, single.
void sumColumnLoads(FloorDatabase& database) {
    for (int level = database.highestLevel; level >= 1; --level) {
        const auto& stored = database.stored[static_cast<std::size_t>(level)];
        auto& loads = database.columnLoads[static_cast<std::size_t>(level)];
        const auto& above = database.columnLoads[static_cast<std::size_t>(level + 1)];
        for (int node = 1; node <= database.highestNode; ++node) {
            const auto k = static_cast<std::size_t>(node);
            loads[k] = toSingle(static_cast<double>(above[k]) + stored[k]);
        }
    }
}

} // namespace

std::string withFloorDatabaseExtension(std::string_view name) {
    std::string ending(
        name.substr(name.size() < extension.size() ? 0 : name.size() - extension.size()));
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::string extended(name);
    if (ending != extension) {
        extended += extension;
    }
    return extended;
}

std::filesystem::path floorDatabaseFile(const std::filesystem::path& path) {
    return withFloorDatabaseExtension(path.string());
}

/*
 * Node loads of a floor, kg: every member end at a node adds its vertical force,
 *   load(k) += side(m) x Shear-Z,
 * side(m) = +1 or -1 the side of global Z that member m's local 3-axis points to (so that a
 * downward floor load gives positive node loads on every beam). Single precision sums.
 */
std::vector<float> floorNodeLoads(const Document& document, const AnalysisResults& results) {
    const std::unordered_map<int, int> sides = memberThirdAxisSides(document);
    std::vector<float> loads(1, 0.0f);
    const auto add = [&loads](int node, int side, double shear) {
        if (node < 0 || node > highestLabelNode) {
            return;
        }
        if (static_cast<std::size_t>(node) >= loads.size()) {
            loads.resize(static_cast<std::size_t>(node) + 1, 0.0f);
        }
        float& total = loads[static_cast<std::size_t>(node)];
        total = toSingle(static_cast<double>(total) + side * shear);
    };
    for (const MemberEndForces& forces : results.members) {
        const auto found = sides.find(forces.member);
        const int side = found == sides.end() ? 1 : found->second;
        add(forces.firstNode, side, forces.first.shearZ);
        add(forces.secondNode, side, forces.second.shearZ);
    }
    return loads;
}

bool appendsFloorLevels(const Document& document) {
    const FloorWizardFields& wizard = document.floorWizard;
    return document.structureKind == StructureKind::Floor && textValue(wizard.firstLevel) > 0.0 &&
           textValue(wizard.lastLevel) > 0.0 && textValue(wizard.levelHeight) > 0.0;
}

FloorLevelsAppend AppendFloorLevels(Document& document, const AnalysisResults& results,
                                    const std::filesystem::path& file) {
    using Status = FloorLevelsAppend::Status;
    FloorLevelsAppend append;
    FloorWizardFields& wizard = document.floorWizard;
    if (!appendsFloorLevels(document)) {
        return append;
    }
    const double first = textValue(wizard.firstLevel);
    const double last = textValue(wizard.lastLevel);
    const std::string boxName = withFloorDatabaseExtension(std::string_view(wizard.floorDatabase));
    if (boxName != wizard.floorDatabase) {
        wizard.floorDatabase = boxName;
        document.fieldChanged(DocumentPart::Geometry);
    }
    append.file = floorDatabaseFile(file);
    append.firstLevel = integerPart(first);
    append.lastLevel = integerPart(last);
    append.nodes = floorNodeCount(document);

    const auto refuse = [&append](std::string why) {
        append.status = Status::Refused;
        append.message = "Nothing was added to the floor database " + quoted(append.file) + ": " +
                         std::move(why) + ".";
        return append;
    };
    if (append.firstLevel < 1 || append.lastLevel > mostFloorLevels ||
        append.firstLevel > append.lastLevel) {
        return refuse("the levels " + std::to_string(append.firstLevel) + " to " +
                      std::to_string(append.lastLevel) + " are not a range within 1 to " +
                      std::to_string(mostFloorLevels));
    }
    if (append.nodes < 1 || append.nodes > mostFloorNodes) {
        return refuse("it holds nodes 1 to " + std::to_string(mostFloorNodes) + ", the floor has " +
                      std::to_string(append.nodes));
    }

    std::vector<float> loads = floorNodeLoads(document, results);
    loads.resize(std::max(loads.size(), static_cast<std::size_t>(append.nodes) + 1), 0.0f);
    const FirstRowIndex nodeRows(document.nodeTable, columns::node::number);
    std::string block;
    for (int node = 1; node <= append.nodes; ++node) {
        std::optional<int> row = nodeRows.find(node);
        const auto coordinate = [&](int column) {
            return row ? singleValue(document.nodeTable.textMatrix(*row, column)) : 0.0f;
        };
        block += std::to_string(node) + " " + shortestSingle(coordinate(columns::node::x)) + " " +
                 shortestSingle(coordinate(columns::node::y)) + " " +
                 shortestSingle(loads[static_cast<std::size_t>(node)]) + std::string(lineEnd);
    }
    std::string text;
    for (int level = append.firstLevel; level <= append.lastLevel; ++level) {
        text += "[" + std::to_string(level) + "]" + std::string(lineEnd) + block;
    }
    // A project names this file: a symbolic link there could make it add to any file.
    if (const std::string failure =
            appendWholeLines(append.file, text, "the floor database", FileLock::Links::Refuse);
        !failure.empty()) {
        append.status = Status::FileError;
        append.message = "Nothing was added: " + failure + ".";
        return append;
    }
    append.status = Status::Written;
    return append;
}

int floorNodeCount(const Document& document) {
    return integerPart(textValue(document.nodeCount));
}

ProjectFloor projectFloor(const Document& document) {
    ProjectFloor floor;
    floor.nodes = floorNodeCount(document);
    if (appendsFloorLevels(document)) {
        floor.firstLevel = integerPart(textValue(document.floorWizard.firstLevel));
        floor.lastLevel = integerPart(textValue(document.floorWizard.lastLevel));
    }
    return floor;
}

float FloorDatabase::columnLoad(int level, int node) const {
    if (level < 1 || level > highestLevel || node < 1 || node > highestNode) {
        return 0.0f;
    }
    return columnLoads[static_cast<std::size_t>(level)][static_cast<std::size_t>(node)];
}

FloorDatabaseReading ReadFloorDatabase(const std::filesystem::path& file,
                                       const ProjectFloor& floor) {
    using Status = FloorDatabaseReading::Status;
    if (namesFolder(file)) {
        FloorDatabaseReading reading = refusal(Status::FileError, file, 0, {});
        reading.detail = folderInsteadOfFileMessage("The floor database", file);
        return reading;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return refusal(Status::FileError, file, 0, "the file cannot be read");
    }
    std::string bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return refusal(Status::FileError, file, 0, "the file cannot be read");
    }

    FloorDatabaseReading reading;
    FloorDatabase& database = reading.database;
    database.stored.assign(mostFloorLevels + 2, {});
    database.columnLoads.assign(mostFloorLevels + 2, {});
    std::vector<LevelLines> levels(mostFloorLevels + 1);
    int level = 0;
    const std::vector<std::string> lines = fileLines(bytes);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        const int number = static_cast<int>(index) + 1;
        if (isBlank(line)) {
            continue;
        }
        if (line.front() == '[') {
            const std::optional<std::string_view> levelText = headerLevelText(line);
            if (!levelText) {
                return refusal(Status::FileError, file, number,
                               "the level header " + quotedLine(line) + " has no \"]\"");
            }
            if (std::optional<std::string> typo = notOneNumber(*levelText)) {
                return refusal(Status::FileError, file, number,
                               "the level header " + quotedLine(line) + ": " + *typo);
            }
            level = integerPart(textValue(*levelText));
            if (level < 1 || level > mostFloorLevels) {
                return refusal(Status::FileError, file, number,
                               "the level " + std::to_string(level) + " is outside 1 to " +
                                   std::to_string(mostFloorLevels));
            }
            LevelLines& header = levels[static_cast<std::size_t>(level)];
            header.headerLine = header.headerLine == 0 ? number : header.headerLine;
            database.highestLevel = std::max(database.highestLevel, level);
            continue;
        }
        if (level == 0) {
            return refusal(Status::FileError, file, number,
                           "a node line comes before the first level header \"[1]\"");
        }
        if (std::optional<LineProblem> problem = nodeLineProblem(line)) {
            return refusal(Status::FileError, file, number, problem->what, problem->field);
        }
        int node = 0;
        int load = 0;
        try {
            node = WholeField(line, 1);
            load = WholeField(line, 4);
        } catch (const NumberOverflow&) {
            return refusal(Status::FileError, file, number,
                           quotedLine(line) + " has a node or load beyond -32768 to 32767");
        }
        if (node < 1 || node > mostFloorNodes) {
            return refusal(Status::FileError, file, number,
                           "the node " + std::to_string(node) + " is outside 1 to " +
                               std::to_string(mostFloorNodes));
        }
        if (floor.nodes > 0 && node > floor.nodes) {
            return refusal(Status::Mismatch, file, number,
                           "the floor has no node " + std::to_string(node) + ", only nodes 1 to " +
                               std::to_string(floor.nodes) + ", a column at each");
        }
        // A floor may lift off a support next to a loaded bay: an upward (negative) load is
        // the analysis's result, summed like any other; columns are checked for its size.
        const auto k = static_cast<std::size_t>(node);
        database.stored[static_cast<std::size_t>(level)][k] = static_cast<std::int16_t>(load);
        LevelLines& levelLines = levels[static_cast<std::size_t>(level)];
        levelLines.lastLine[k] = number;
        levelLines.highestNode = std::max(levelLines.highestNode, node);
        database.highestNode = std::max(database.highestNode, node);
    }
    if (database.highestLevel == 0) {
        return refusal(Status::FileError, file, 0, "the file holds no level");
    }
    FloorDatabaseReading check = checkCompleteness(file, database, levels);
    if (!check.complete()) {
        return check;
    }
    check = checkAgainstFloor(file, database, floor);
    if (!check.complete()) {
        return check;
    }
    sumColumnLoads(database);
    return reading;
}

FloorDatabaseReset resetFloorDatabase(const std::filesystem::path& file) {
    FloorDatabaseReset reset;
    reset.file = floorDatabaseFile(file);
    std::error_code error;
    reset.removed = removeFile(reset.file, error);
    if (error) {
        reset.message = "The floor database " + quoted(reset.file) +
                        " could not be deleted: " + error.message();
    }
    return reset;
}

} // namespace kav
