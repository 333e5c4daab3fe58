#include "input/roof_wind.h"

#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/typed_readers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace kav {

namespace {

constexpr int highestMemberNumber = 32767;

// The x the sides are told apart at (see the header).
double ridgeOf(const std::vector<RoofMember>& members) {
    double top = -std::numeric_limits<double>::infinity();
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    std::map<int, std::pair<double, double>> nodes;
    for (const RoofMember& member : members) {
        nodes[member.firstNode] = {member.x1, member.y1};
        nodes[member.secondNode] = {member.x2, member.y2};
    }
    for (const auto& [node, point] : nodes) {
        top = std::max(top, point.second);
    }
    int atTop = 0;
    double ridge = 0.0;
    for (const auto& [node, point] : nodes) {
        if (point.second == top) {
            ++atTop;
            ridge = point.first;
            left = std::min(left, point.first);
            right = std::max(right, point.first);
        }
    }
    return atTop == 1 ? ridge : (left + right) / 2.0;
}

bool isWindward(const RoofMember& member, double ridge, WindDirection direction) {
    const double middle = (member.x1 + member.x2) / 2.0;
    return direction == WindDirection::FromLeft ? middle < ridge : middle > ridge;
}

struct Loads {
    std::map<int, std::pair<double, double>> nodes;
    double uplift = 0.0;
};

Loads loadsFor(const std::vector<RoofMember>& members, const RoofWindInput& input,
               double internalCpi, double ridge, WindDirection direction) {
    Loads loads;
    for (const RoofMember& member : members) {
        const double dx = member.x2 - member.x1;
        const double dy = member.y2 - member.y1;
        const double length = std::hypot(dx, dy);
        // The normal out of the roof: up, or away from the ridge on an upright member.
        double nx = -dy / length;
        double ny = dx / length;
        const bool flip =
            ny < 0.0 || (ny == 0.0 && nx * ((member.x1 + member.x2) / 2.0 - ridge) < 0.0);
        if (flip) {
            nx = -nx;
            ny = -ny;
        }
        const double cpe =
            isWindward(member, ridge, direction) ? input.windwardCpe : input.leewardCpe;
        const double w = input.pressure * (cpe - internalCpi) * input.baySpacing;
        const double half = -w * length / 2.0;
        for (int node : {member.firstNode, member.secondNode}) {
            loads.nodes[node].first += half * nx;
            loads.nodes[node].second += half * ny;
        }
        loads.uplift += 2.0 * half * ny;
    }
    return loads;
}

std::string membersField(const std::string& text) {
    return "Members: " + text;
}

bool isNumberAbove0(double value) {
    return std::isfinite(value) && value > 0.0;
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// The member a row joins, as its two node numbers; nothing when the member is not there.
std::optional<std::pair<int, int>> nodesOf(const Document& document,
                                           const FirstRowIndex& memberRows, int member) {
    const std::optional<int> row = memberRows.find(member);
    if (!row) {
        return std::nullopt;
    }
    const auto node = [&](int column) {
        return readWholeNumber(document.memberTable.textMatrix(*row, column)).value_or(0);
    };
    return std::pair{node(columns::member::node1), node(columns::member::node2)};
}

bool joins(const Document& document, const FirstRowIndex& memberRows, int member, int first,
           int second) {
    return nodesOf(document, memberRows, member) == std::pair{first, second};
}

int memberCountOf(const Document& document) {
    int count = 0;
    for (int row = 1; row < document.memberTable.rows(); ++row) {
        count += numberInCell(document.memberTable, row, columns::member::element) ? 1 : 0;
    }
    return count;
}

// Members 1..n joining nodes i and i + 1, as the lower chord of a truss and the rafters of a
// portal are numbered.
bool isChain(const Document& document, const FirstRowIndex& memberRows, int n) {
    for (int i = 1; i <= n; ++i) {
        if (!joins(document, memberRows, i, i, i + 1)) {
            return false;
        }
    }
    return n >= 1;
}

// A truss of n panels has 2n chord members, n + 1 verticals and n diagonals, and two columns
// when it stands on them.
std::vector<int> trussUpperChord(const Document& document, const FirstRowIndex& memberRows) {
    const int count = memberCountOf(document);
    const int n = (count - 1) % 4 == 0 ? (count - 1) / 4 : (count - 3) / 4;
    if (!isChain(document, memberRows, n)) {
        return {};
    }
    std::vector<int> upper;
    for (int i = 1; i <= n; ++i) {
        if (!joins(document, memberRows, n + i, n + 1 + i, n + 2 + i)) {
            return {};
        }
        upper.push_back(n + i);
    }
    return upper;
}

// The rafters 1..n, then at most the two columns, each from its foot (node n + 2 or n + 3).
std::vector<int> portalRafters(const Document& document, const FirstRowIndex& memberRows) {
    const int count = memberCountOf(document);
    int n = count;
    if (!isChain(document, memberRows, n)) {
        n = count - 2;
        const auto leftColumn = nodesOf(document, memberRows, n + 1);
        const auto rightColumn = nodesOf(document, memberRows, n + 2);
        if (!isChain(document, memberRows, n) || !leftColumn || !rightColumn ||
            leftColumn->first != n + 2 || rightColumn->first != n + 3) {
            return {};
        }
    }
    std::vector<int> rafters;
    for (int i = 1; i <= n; ++i) {
        rafters.push_back(i);
    }
    return rafters;
}

} // namespace

std::vector<int> generatedRoofMembers(const Document& document) {
    const FirstRowIndex memberRows(document.memberTable, columns::member::element);
    const std::string& truss = document.mainTrussName;
    // A project opened from its file no longer knows which generator built it: a truss is
    // then known by the generators' numbering, as a portal always is.
    const bool reopened = truss.empty() && document.structureKind == StructureKind::Truss;
    if (truss == "Lattice Truss" || truss == "Howe Truss" || truss == "Arch Truss" || reopened) {
        std::vector<int> upper = trussUpperChord(document, memberRows);
        if (!upper.empty()) {
            return upper;
        }
    }
    // The portal window leaves MainTrussName as it is: a portal is known by its numbering.
    return portalRafters(document, memberRows);
}

std::vector<std::string> checkRoofWindInput(const RoofWindInput& input) {
    std::vector<std::string> messages;
    if (!isNumberAbove0(input.pressure)) {
        messages.push_back("Wind pressure q: must be a number above 0 (kg/m^2)");
    }
    if (!isNumberAbove0(input.baySpacing)) {
        messages.push_back("Bay spacing s: must be a number above 0 (m)");
    }
    const std::pair<const char*, double> coefficients[] = {
        {"Windward Cpe", input.windwardCpe},
        {"Leeward Cpe", input.leewardCpe},
        {"Internal Cpi", input.internalCpi},
    };
    for (const auto& [caption, value] : coefficients) {
        if (!std::isfinite(value)) {
            messages.push_back(std::string(caption) + ": must be a number");
        }
    }
    return messages;
}

RoofWindLoads roofWindLoads(const std::vector<RoofMember>& members, const RoofWindInput& input,
                            WindDirection direction) {
    const double ridge = ridgeOf(members);
    const double cpi = std::fabs(input.internalCpi);
    const Loads positive = loadsFor(members, input, cpi, ridge, direction);
    const Loads negative = loadsFor(members, input, -cpi, ridge, direction);
    const bool keepPositive = positive.uplift >= negative.uplift;
    const Loads& kept = keepPositive ? positive : negative;

    RoofWindLoads result;
    result.caseName = direction == WindDirection::FromLeft ? "W left" : "W right";
    result.internalCpi = keepPositive ? cpi : -cpi;
    for (const auto& [node, force] : kept.nodes) {
        result.loads.push_back({node, force.first, force.second});
    }
    for (const RoofMember& member : members) {
        (isWindward(member, ridge, direction) ? result.windwardMembers : result.leewardMembers)
            .push_back(member.member);
    }
    result.uplift = kept.uplift;
    return result;
}

std::vector<RoofMember> readRoofMembers(const Document& document, const std::vector<int>& members,
                                        std::vector<std::string>& messages) {
    if (members.empty()) {
        messages.push_back(membersField("the list is empty"));
        return {};
    }
    const FirstRowIndex memberRows(document.memberTable, columns::member::element);
    const FirstRowIndex nodeRows(document.nodeTable, columns::node::number);
    std::vector<RoofMember> read;
    for (int number : members) {
        const std::string name = "member " + std::to_string(number);
        const std::optional<int> row = memberRows.find(number);
        if (!row) {
            messages.push_back(membersField(name + " does not exist"));
            continue;
        }
        RoofMember member;
        member.member = number;
        const auto nodeOf = [&](int column) {
            return readWholeNumber(document.memberTable.textMatrix(*row, column)).value_or(0);
        };
        member.firstNode = nodeOf(columns::member::node1);
        member.secondNode = nodeOf(columns::member::node2);
        const std::optional<int> first = nodeRows.find(member.firstNode);
        const std::optional<int> second = nodeRows.find(member.secondNode);
        if (!first || !second) {
            messages.push_back(membersField(name + " has a node that does not exist"));
            continue;
        }
        const auto coordinate = [&](int nodeRow, int column) -> double {
            return singleValue(document.nodeTable.textMatrix(nodeRow, column));
        };
        member.x1 = coordinate(*first, columns::node::x);
        member.y1 = coordinate(*first, columns::node::y);
        member.x2 = coordinate(*second, columns::node::x);
        member.y2 = coordinate(*second, columns::node::y);
        const double length = std::hypot(member.x2 - member.x1, member.y2 - member.y1);
        if (!(length > 0.0) || !std::isfinite(length)) {
            messages.push_back(membersField(name + " has zero length"));
            continue;
        }
        read.push_back(member);
    }
    return read;
}

RoofWindOutcome roofWind(const Document& document, const RoofWindInput& input,
                         const std::vector<int>& members) {
    RoofWindOutcome outcome;
    outcome.messages = checkRoofWindInput(input);
    const std::vector<RoofMember> roof = readRoofMembers(document, members, outcome.messages);
    if (!outcome.ok()) {
        return outcome;
    }
    outcome.fromLeft = roofWindLoads(roof, input, WindDirection::FromLeft);
    outcome.fromRight = roofWindLoads(roof, input, WindDirection::FromRight);
    // Every load written must be a number its cell and the deck's field hold ("0.00").
    for (const RoofWindLoads* loads : {&outcome.fromLeft, &outcome.fromRight}) {
        for (const RoofNodeLoad& load : loads->loads) {
            const double largest = std::max(std::fabs(load.fx), std::fabs(load.fy));
            if (!(largest < largestRoofWindLoad)) {
                outcome.messages.push_back("Pressure: the loads reach " + shortestDouble(largest) +
                                           " kg at node " + std::to_string(load.node) +
                                           ", beyond the " + shortestDouble(largestRoofWindLoad) +
                                           " kg a load cell holds: check q and the bay spacing");
                outcome.fromLeft = {};
                outcome.fromRight = {};
                return outcome;
            }
        }
    }
    return outcome;
}

std::vector<int> parseMemberList(std::string_view text, std::vector<std::string>& messages) {
    std::vector<int> members;
    std::set<int> listed;
    std::string piece;
    const auto takePiece = [&] {
        if (piece.empty()) {
            return;
        }
        const std::size_t dash = piece.find('-', 1);
        const std::optional<int> first = wholeNumber(std::string_view(piece).substr(0, dash));
        const std::optional<int> last = dash == std::string::npos
                                            ? first
                                            : wholeNumber(std::string_view(piece).substr(dash + 1));
        if (!first || !last) {
            messages.push_back(membersField("\"" + piece + "\" is not a member or a range"));
        } else if (*first < 1 || *last > highestMemberNumber) {
            messages.push_back(membersField("\"" + piece + "\" goes beyond 1 to 32767"));
        } else if (*last < *first) {
            messages.push_back(membersField("\"" + piece + "\" runs backwards"));
        } else {
            for (int member = *first; member <= *last; ++member) {
                if (!listed.insert(member).second) {
                    messages.push_back(
                        membersField("member " + std::to_string(member) + " is listed twice"));
                    break;
                }
                members.push_back(member);
            }
        }
        piece.clear();
    };
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        const bool blank = character == ' ' || character == '\t';
        // "1 - 4" is one range: blanks next to a dash join its two numbers.
        const bool nextToDash = (!piece.empty() && piece.back() == '-') ||
                                text.find_first_not_of(" \t", index) == text.find('-', index);
        if (blank && nextToDash) {
            continue;
        }
        if (character == ',' || blank) {
            takePiece();
        } else {
            piece += character;
        }
    }
    takePiece();
    if (members.empty() && messages.empty()) {
        messages.push_back(membersField("the list is empty"));
    }
    return messages.empty() ? members : std::vector<int>{};
}

} // namespace kav
