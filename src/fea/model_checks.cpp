#include "fea/model_checks.h"

#include "model/count_limits.h"
#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/typed_readers.h"

#include <array>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kav {

namespace {

using std::to_string;

struct NodePoint {
    int row = 0;
    double x = 0.0;
    double y = 0.0;
    bool joined = false; ///< some member ends at it
};

/// "rows 3 and 5 of the node table"
std::string rowsOf(int first, int second, std::string_view table) {
    return "rows " + to_string(first) + " and " + to_string(second) + " of the " +
           std::string(table) + " table";
}

/// The nodes by number; the first fault when a number is listed twice or lies outside 1 to the
/// node count, where the analysis keeps no place for it (it would read every node at 0, 0).
std::optional<std::string> readNodes(const GridTable& nodes, int nodeCount,
                                     std::unordered_map<int, NodePoint>& out) {
    for (int row = 1; row <= nodes.dataRows(); ++row) {
        std::optional<int> number = numberInCell(nodes, row, columns::node::number);
        if (!number) {
            continue; // an unreadable number is the deck's to refuse
        }
        if (*number < 1 || *number > nodeCount) {
            return "Node " + to_string(*number) + " (row " + to_string(row) +
                   " of the node table) is numbered outside 1 to " + to_string(nodeCount) +
                   ", the node count: number the nodes 1 to " + to_string(nodeCount) + ".";
        }
        const NodePoint point{row, textValue(nodes.textMatrix(row, columns::node::x)),
                              textValue(nodes.textMatrix(row, columns::node::y)), false};
        auto [place, added] = out.try_emplace(*number, point);
        if (!added) {
            return "Node " + to_string(*number) + " is listed twice (" +
                   rowsOf(place->second.row, row, "node") + ").";
        }
    }
    return std::nullopt;
}

std::optional<std::string> checkMembers(const GridTable& members, int memberCount,
                                        std::unordered_map<int, NodePoint>& nodes,
                                        std::unordered_set<int>& memberNumbers) {
    std::unordered_map<int, int> rowOfMember;
    std::map<std::pair<int, int>, int> memberOfEnds;
    for (int row = 1; row <= members.dataRows(); ++row) {
        const std::optional<int> member = numberInCell(members, row, columns::member::element);
        const std::optional<int> first = numberInCell(members, row, columns::member::node1);
        const std::optional<int> second = numberInCell(members, row, columns::member::node2);
        if (!member || !first || !second) {
            continue;
        }
        const std::string name = "Member " + to_string(*member);
        // The analysis gives each member the material set of its number: a number beyond the
        // count has no set, and would stop the engine with a message of its own.
        if (*member < 1 || *member > memberCount) {
            return name + " (row " + to_string(row) +
                   " of the member table) is numbered outside 1 to " + to_string(memberCount) +
                   ", the member count: number the members 1 to " + to_string(memberCount) + ".";
        }
        memberNumbers.insert(*member);
        if (auto [place, added] = rowOfMember.try_emplace(*member, row); !added) {
            return name + " is listed twice (" + rowsOf(place->second, row, "member") + ").";
        }
        for (int node : {*first, *second}) {
            if (!nodes.contains(node)) {
                return name + " names node " + to_string(node) +
                       ", which is not in the node table.";
            }
        }
        if (*first == *second) {
            return name + " has no length: both its ends are node " + to_string(*first) + ".";
        }
        NodePoint& a = nodes.at(*first);
        NodePoint& b = nodes.at(*second);
        a.joined = b.joined = true;
        if (a.x == b.x && a.y == b.y) {
            return name + " joins nodes " + to_string(*first) + " and " + to_string(*second) +
                   ", which are at the same point: it has no length.";
        }
        const std::pair<int, int> ends = std::minmax(*first, *second);
        if (auto [place, added] = memberOfEnds.try_emplace(ends, *member); !added) {
            return "Members " + to_string(place->second) + " and " + to_string(*member) +
                   " both join nodes " + to_string(ends.first) + " and " + to_string(ends.second) +
                   ": a member is listed twice.";
        }
    }
    return std::nullopt;
}

constexpr int supportNodeColumn = 1;
constexpr int supportXColumn = 2;
constexpr int supportYColumn = 3;

std::optional<std::string> checkSupports(const GridTable& supports,
                                         const std::unordered_map<int, NodePoint>& nodes,
                                         bool planar) {
    std::unordered_map<int, int> rowOfNode;
    std::array<bool, 2> held{false, false}; // X, Y
    for (int row = 1; row <= supports.dataRows(); ++row) {
        const int node = numberInCell(supports, row, supportNodeColumn).value_or(0);
        const std::string place = "Support row " + to_string(row);
        if (!nodes.contains(node)) {
            return place + " names node " + to_string(node) + ", which is not in the node table.";
        }
        if (auto [first, added] = rowOfNode.try_emplace(node, row); !added) {
            return "Node " + to_string(node) + " has two support rows (" +
                   rowsOf(first->second, row, "support") + "): the second would replace the first.";
        }
        // Any code but 0 restrains, as the engine reads the codes.
        held[0] = held[0] || numberInCell(supports, row, supportXColumn).value_or(0) != 0;
        held[1] = held[1] || numberInCell(supports, row, supportYColumn).value_or(0) != 0;
    }
    if (planar) {
        for (std::size_t direction = 0; direction < held.size(); ++direction) {
            if (!held[direction]) {
                return std::string("No support holds the model in ") +
                       (direction == 0 ? "X" : "Y") + ": it would move freely that way.";
            }
        }
    }
    return std::nullopt;
}

/// A load table and the columns of its rows that name a node or a member.
struct LoadColumns {
    const GridTable& table;
    std::string_view name; ///< "Point load"
    std::vector<int> columns;
    bool namesMembers = false;
    /// A blank or 0 in such a column names nothing (a floor panel of three nodes).
    bool zeroNamesNothing = false;
};

/// The first row that names a node or member the model does not have: the analysis would drop
/// its load without a word. A row whose every cell is blank loads nothing and is passed over.
std::optional<std::string> checkLoads(const LoadColumns& loads,
                                      const std::unordered_map<int, NodePoint>& nodes,
                                      const std::unordered_set<int>& members) {
    const GridTable& table = loads.table;
    for (int row = 1; row <= table.dataRows(); ++row) {
        bool blank = true;
        for (int col = 1; col < table.cols(); ++col) {
            blank = blank && table.textMatrix(row, col).find_first_not_of(' ') == std::string::npos;
        }
        if (blank) {
            continue;
        }
        for (int col : loads.columns) {
            const int number = numberInCell(table, row, col).value_or(0);
            if (number == 0 && loads.zeroNamesNothing) {
                continue;
            }
            const bool known =
                loads.namesMembers ? members.contains(number) : nodes.contains(number);
            if (!known) {
                return std::string(loads.name) + " row " + to_string(row) + " names " +
                       (loads.namesMembers ? "member " : "node ") + to_string(number) +
                       ", which is not in the " + (loads.namesMembers ? "member" : "node") +
                       " table: its load would be lost.";
            }
        }
    }
    return std::nullopt;
}

/// The nodes and members of the model as findModelFault reads them; the first fault of the
/// node and member tables.
std::optional<std::string> readModel(const Document& document,
                                     std::unordered_map<int, NodePoint>& nodes,
                                     std::unordered_set<int>& members) {
    if (auto fault =
            readNodes(document.nodeTable, integerPart(textValue(document.nodeCount)), nodes)) {
        return fault;
    }
    return checkMembers(document.memberTable, integerPart(textValue(document.memberCount)), nodes,
                        members);
}

} // namespace

std::optional<std::string> findLoadFault(const Document& document) {
    std::unordered_map<int, NodePoint> nodes;
    std::unordered_set<int> members;
    if (readModel(document, nodes, members)) {
        return std::nullopt; // the model's own fault comes first
    }
    const bool floor = analysedKind(document.structureKind) == StructureKind::Floor;
    std::vector<LoadColumns> tables{
        {document.pointLoadTable, "Point load", {1}, false, false},
        {document.uniformLoadTable, "Uniform load", {1}, true, false},
    };
    if (floor) {
        tables.push_back({document.floorLoadTable, "Floor load", {1, 2, 3, 4}, false, true});
        tables.push_back({document.wallLoadTable, "Wall load", {1}, true, true});
    }
    for (const LoadColumns& loads : tables) {
        if (auto fault = checkLoads(loads, nodes, members)) {
            return fault;
        }
    }
    return std::nullopt;
}

std::optional<std::string> findModelFault(const Document& document) {
    if (auto beyond = countBeyondTables(document)) {
        return beyond;
    }
    std::unordered_map<int, NodePoint> nodes;
    std::unordered_set<int> members;
    if (auto fault = readModel(document, nodes, members)) {
        return fault;
    }
    // Nothing holds a node that no member joins: its displacement would read 0 and a load on
    // it would be lost without a word.
    int loneRow = 0;
    int loneNode = 0;
    for (const auto& [number, point] : nodes) {
        if (!point.joined && (loneRow == 0 || point.row < loneRow)) {
            loneRow = point.row;
            loneNode = number;
        }
    }
    if (loneRow != 0) {
        return "Node " + std::to_string(loneNode) +
               " is joined by no member: nothing holds it, and a load on it would be lost.";
    }
    // A floor is held across its plane only: its supports hold Z whatever their codes say.
    const bool planar = analysedKind(document.structureKind) != StructureKind::Floor;
    if (auto fault = checkSupports(document.supportTable, nodes, planar)) {
        return fault;
    }
    return findLoadFault(document);
}

} // namespace kav
