#pragma once
// The floor database (.FLO): the loads each analysed floor puts on its nodes, level by level,
// so that the columns of a building can be designed for the floors above them.
//
// A block is a header "[n]" and one line "node X Y load" per node 1 to the node count. Every
// analysis of a floor appends its blocks for the floor wizard's range of levels; when read, a
// later line for the same level and node replaces an earlier one.

#include "model/document.h"
#include "model/grid_table.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

/// The messages of the floor database, titled "KAV".
inline constexpr std::string_view floorDatabaseNotCompleteMessage = "Floor DataBase Not Complete.";
inline constexpr std::string_view dataFileErrorMessage = "Data File Error!";
/// The database is whole but was made for another floor.
inline constexpr std::string_view floorDatabaseMismatchMessage =
    "The floor database does not fit the floor.";

/// The limits of the reader, which the writer keeps to as well.
inline constexpr int mostFloorLevels = 20;
inline constexpr int mostFloorNodes = 1000;

/// The name with ".FLO" appended unless its last four characters, upper-cased, are ".FLO".
std::string withFloorDatabaseExtension(std::string_view name);
/// The same rule for a file's path.
std::filesystem::path floorDatabaseFile(const std::filesystem::path& path);

/// The load of each node (kg), by node number (index 0 unused), from the member end forces:
/// the vertical force of every member end at the node, Shear-Z times the side its member's
/// local 3-axis points to in the deck, added in single precision:
/// load(k) = sum over the ends at k of side(member) x Shear-Z.
std::vector<float> floorNodeLoads(const Document& document, const AnalysisResults& results);

/// The nodes of the floor, each the foot of a column: the node count as a whole number.
int floorNodeCount(const Document& document);

/// Whether "Back" appends to the floor database: the kind is "Floor Design" and the wizard's
/// first level, last level and Level Height all read above 0.
bool appendsFloorLevels(const Document& document);

/// What "Back" did to the floor database.
struct FloorLevelsAppend {
    enum class Status {
        NotAFloor, ///< not "Floor Design", or the levels or Level Height not above 0
        Refused,   ///< levels or nodes beyond what the reader takes: nothing written
        Written,   ///< the blocks are appended
        FileError, ///< the file could not be written: nothing appended
    };
    Status status = Status::NotAFloor;
    std::string message;        ///< for the user when Refused or FileError, naming the file
    std::filesystem::path file; ///< the file written (with its ".FLO")
    int firstLevel = 0;
    int lastLevel = 0;
    int nodes = 0;
};

/// "Back" for a floor model: when the kind is "Floor Design" and the wizard's first level,
/// last level and Level Height all read above 0, one block per level from the first to the
/// last (integer parts) is appended to the file, each line ended by CR LF. The ".FLO"
/// extension is added to the "Floor DataBase" box and to the file when either lacks it.
/// The caller resolves the box's name to the file; only that file is ever written.
FloorLevelsAppend AppendFloorLevels(Document& document, const AnalysisResults& results,
                                    const std::filesystem::path& file);

/// The stored loads of a database and its column loads.
struct FloorDatabase {
    int highestLevel = 0;
    int highestNode = 0;
    /// Stored load of (level, node), kg, 0 when none: [level][node], 0 to 20 and 0 to 1000.
    std::vector<std::array<std::int16_t, mostFloorNodes + 1>> stored;
    /// Column load of (level, node): the stored loads of that level and every level above,
    /// summed from the top level down in single precision.
    std::vector<std::array<float, mostFloorNodes + 1>> columnLoads;

    float columnLoad(int level, int node) const;
};

/// What reading the database gave.
struct FloorDatabaseReading {
    enum class Status {
        Complete,   ///< every level 1 to the highest has a load on every node 1 to the highest
        FileError,  ///< shown as dataFileErrorMessage: see detail
        Incomplete, ///< shown as floorDatabaseNotCompleteMessage: see detail
        Mismatch,   ///< shown as floorDatabaseMismatchMessage: see detail
    };
    Status status = Status::Complete;
    std::string message; ///< the message box's text; empty when Complete
    std::string detail;  ///< the file, the line and what is wrong with it
    FloorDatabase database;

    bool complete() const { return status == Status::Complete; }
};

/// What the project says of the floor whose columns are designed: the nodes, each the foot of
/// a column, and the highest level the floor wizard puts the floor on.
struct ProjectFloor {
    int nodes = 0;      ///< the floor's nodes 1 to nodes; 0: the database is taken as it is
    int firstLevel = 0; ///< the wizard's "Apply to Floor Level"
    int lastLevel = 0;  ///< the wizard's "To"; 0 when the wizard gives no levels
};

/// The floor of a project: its node count, and the wizard's levels when the floor appends
/// them (appendsFloorLevels).
ProjectFloor projectFloor(const Document& document);

/// The floor database read, checked and its column loads summed.
/// A FileError names the file and the line: a missing or empty file, a header without "]" or
/// whose level is not one number, a level outside 1 to 20, a node line before the first
/// header, a node line with more than four fields or a field that is not one number (the rule
/// of the model's tables: "1O465" or "3,1" is refused, not read as its leading digits), a node
/// that is not a whole number, a node outside 1 to 1000, a node or load beyond 16 bits. A
/// folder in place of the file is a FileError that says so.
/// A node line naming a node beyond the floor's nodes is a Mismatch naming the line.
/// Incomplete: a level or node without a load other than 0, a level without node lines, or a
/// level whose nodes end short of another level's.
/// Held against the floor: a Mismatch when the levels hold fewer nodes than the floor has, and
/// Incomplete, naming the first level missing, when the database ends below the wizard's "To".
FloorDatabaseReading ReadFloorDatabase(const std::filesystem::path& file,
                                       const ProjectFloor& floor = {});

/// What "Reset" did.
struct FloorDatabaseReset {
    bool removed = false; ///< false when there was no such file (nothing to remove) or an error
    std::string message;  ///< the error naming the file; empty otherwise
    std::filesystem::path file;
};

/// "Reset": the database file deleted. The ".FLO" rule applies here too, so that "Reset" can
/// never remove a file that is not a floor database.
FloorDatabaseReset resetFloorDatabase(const std::filesystem::path& file);

} // namespace kav
