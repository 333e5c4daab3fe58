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
    switch (direction) {
    case WindDirection::FromLeft:
        return middle < ridge;
    case WindDirection::FromRight:
        return middle > ridge;
    case WindDirection::Parallel:
        break;
    }
    return true;
}

double middleOf(const RoofMember& member) {
    return (member.x1 + member.x2) / 2.0;
}

// The unit normal out of the building: up on the roof, away from the ridge on a wall (and on
// an upright roof member).
std::pair<double, double> outwardNormal(const RoofMember& member, double ridge, bool wall) {
    const double dx = member.x2 - member.x1;
    const double dy = member.y2 - member.y1;
    const double length = std::hypot(dx, dy);
    double nx = -dy / length;
    double ny = dx / length;
    const double away = nx * (middleOf(member) - ridge);
    const bool flip =
        wall ? (away < 0.0 || (away == 0.0 && ny < 0.0)) : (ny < 0.0 || (ny == 0.0 && away < 0.0));
    return flip ? std::pair{-nx, -ny} : std::pair{nx, ny};
}

struct Loads {
    std::map<int, std::pair<double, double>> nodes;
    double uplift = 0.0;
};

// Adds w = q c s along the member, c its net coefficient.
void addMemberLoad(Loads& loads, const RoofMember& member, const RoofWindInput& input,
                   double coefficient, double ridge, bool wall) {
    const double length = std::hypot(member.x2 - member.x1, member.y2 - member.y1);
    const auto [nx, ny] = outwardNormal(member, ridge, wall);
    const double w = input.pressure * coefficient * input.baySpacing;
    const double half = -w * length / 2.0;
    for (int node : {member.firstNode, member.secondNode}) {
        loads.nodes[node].first += half * nx;
        loads.nodes[node].second += half * ny;
    }
    loads.uplift += 2.0 * half * ny;
}

// What one case puts on the surfaces.
struct CaseCoefficients {
    std::string name;
    WindDirection direction = WindDirection::FromLeft;
    double windwardRoof = 0.0;
    double leewardRoof = 0.0;
    double windwardWall = 0.0;
    double leewardWall = 0.0;
    double windwardUnder = 0.0; ///< under the windward overhang
    double leewardUnder = 0.0;
    double internal = 0.0;
};

std::vector<CaseCoefficients> caseCoefficients(const RoofWindInput& input) {
    const double cpi = std::fabs(input.internalCpi);
    std::vector<std::pair<std::string, double>> internals;
    if (cpi == 0.0) {
        internals = {{"", 0.0}};
    } else {
        internals = {{" +Cpi", cpi}, {" -Cpi", -cpi}};
    }
    std::vector<CaseCoefficients> cases;
    for (const WindDirection direction : {WindDirection::FromLeft, WindDirection::FromRight}) {
        const std::string side = direction == WindDirection::FromLeft ? "W left" : "W right";
        std::vector<std::pair<std::string, double>> windwards = {{"", input.windwardCpe}};
        if (input.windwardCpeSecond) {
            windwards.emplace_back(" B", *input.windwardCpeSecond);
        }
        for (const auto& [variant, windward] : windwards) {
            for (const auto& [sign, internal] : internals) {
                cases.push_back({side + variant + sign, direction, windward, input.leewardCpe,
                                 input.windwardWallCpe, input.leewardWallCpe, windwardSoffitCp,
                                 input.leewardWallCpe, internal});
            }
        }
    }
    if (input.parallelCpe) {
        for (const auto& [sign, internal] : internals) {
            const double roof = *input.parallelCpe;
            const double wall = input.sideWallCpe;
            cases.push_back({"W parallel" + sign, WindDirection::Parallel, roof, roof, wall, wall,
                             wall, wall, internal});
        }
    }
    return cases;
}

// The x range the walls stand in; nothing without walls.
std::optional<std::pair<double, double>> wallSpan(const std::vector<RoofMember>& walls) {
    if (walls.empty()) {
        return std::nullopt;
    }
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    for (const RoofMember& wall : walls) {
        left = std::min({left, wall.x1, wall.x2});
        right = std::max({right, wall.x1, wall.x2});
    }
    return std::pair{left, right};
}

bool isOverhang(const RoofMember& member, const std::optional<std::pair<double, double>>& span) {
    return span && (middleOf(member) < span->first || middleOf(member) > span->second);
}

RoofWindLoads caseLoads(const CaseCoefficients& c, const std::vector<RoofMember>& roof,
                        const std::vector<RoofMember>& walls, bool overhangs, double ridge,
                        const RoofWindInput& input) {
    RoofWindLoads result;
    result.caseName = c.name;
    result.direction = c.direction;
    result.windwardCpe = c.windwardRoof;
    result.leewardCpe = c.leewardRoof;
    result.windwardWallCpe = c.windwardWall;
    result.leewardWallCpe = c.leewardWall;
    result.internalCpi = c.internal;
    const std::optional<std::pair<double, double>> span = wallSpan(walls);
    // The walls face the wind by their side of the building, whatever the roof's shape.
    const double middle = span ? (span->first + span->second) / 2.0 : ridge;
    Loads loads;
    for (const RoofMember& member : roof) {
        const bool windward = isWindward(member, ridge, c.direction);
        const double top = windward ? c.windwardRoof : c.leewardRoof;
        if (overhangs && isOverhang(member, span)) {
            const double under =
                isWindward(member, middle, c.direction) ? c.windwardUnder : c.leewardUnder;
            addMemberLoad(loads, member, input, top - under, ridge, false);
            result.overhangs.push_back(member.member);
        } else {
            addMemberLoad(loads, member, input, top - c.internal, ridge, false);
        }
        (windward ? result.windwardMembers : result.leewardMembers).push_back(member.member);
    }
    for (const RoofMember& wall : walls) {
        const bool windward = isWindward(wall, middle, c.direction);
        const double cpe = windward ? c.windwardWall : c.leewardWall;
        addMemberLoad(loads, wall, input, cpe - c.internal, middle, true);
        (windward ? result.windwardWalls : result.leewardWalls).push_back(wall.member);
    }
    for (const auto& [node, force] : loads.nodes) {
        result.loads.push_back({node, force.first, force.second});
    }
    result.uplift = loads.uplift;
    return result;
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

bool isGeneratedPortal(const Document& document) {
    const FirstRowIndex memberRows(document.memberTable, columns::member::element);
    return document.structureKind == StructureKind::Frame &&
           !portalRafters(document, memberRows).empty();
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
        {"Second windward Cpe", input.windwardCpeSecond.value_or(0.0)},
        {"Parallel Cpe", input.parallelCpe.value_or(0.0)},
        {"Windward wall Cpe", input.windwardWallCpe},
        {"Leeward wall Cpe", input.leewardWallCpe},
        {"Side wall Cpe", input.sideWallCpe},
    };
    for (const auto& [caption, value] : coefficients) {
        if (!std::isfinite(value)) {
            messages.push_back(std::string(caption) + ": must be a number");
        }
    }
    return messages;
}

std::vector<std::string> roofWindCaseNames(const RoofWindInput& input) {
    std::vector<std::string> names;
    for (const CaseCoefficients& c : caseCoefficients(input)) {
        names.push_back(c.name);
    }
    return names;
}

bool isRoofWindCaseName(std::string_view name) {
    for (const std::string_view side : {"W left", "W right", "W parallel"}) {
        if (!name.starts_with(side)) {
            continue;
        }
        std::string_view rest = name.substr(side.size());
        if (side != "W parallel" && rest.starts_with(" B")) {
            rest.remove_prefix(2);
        }
        return rest.empty() || rest == " +Cpi" || rest == " -Cpi";
    }
    return false;
}

std::vector<RoofWindLoads> roofWindCases(const std::vector<RoofMember>& roof,
                                         const std::vector<RoofMember>& walls, bool overhangs,
                                         const RoofWindInput& input) {
    const double ridge = ridgeOf(roof);
    std::vector<RoofWindLoads> cases;
    for (const CaseCoefficients& c : caseCoefficients(input)) {
        cases.push_back(caseLoads(c, roof, walls, overhangs, ridge, input));
    }
    return cases;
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
                         const RoofWindMembers& members) {
    RoofWindOutcome outcome;
    outcome.messages = checkRoofWindInput(input);
    const std::vector<RoofMember> roof = readRoofMembers(document, members.roof, outcome.messages);
    std::vector<RoofMember> walls;
    if (!members.walls.empty()) {
        std::vector<std::string> wallMessages;
        walls = readRoofMembers(document, members.walls, wallMessages);
        for (const std::string& message : wallMessages) {
            outcome.messages.push_back("Walls" + message.substr(message.find(':')));
        }
        for (const RoofMember& wall : walls) {
            const std::string name = "Walls: member " + std::to_string(wall.member);
            if (std::find(members.roof.begin(), members.roof.end(), wall.member) !=
                members.roof.end()) {
                outcome.messages.push_back(name + " is a roof member too");
            } else if (std::fabs(wall.x2 - wall.x1) > std::fabs(wall.y2 - wall.y1)) {
                outcome.messages.push_back(name +
                                           " lies flatter than 45 degrees: a wall stands upright");
            }
        }
    }
    if (members.overhangs && members.walls.empty()) {
        outcome.messages.push_back(
            "Overhangs: the model has no walls to tell them by: give the wall members");
    }
    if (!outcome.ok()) {
        return outcome;
    }
    outcome.cases = roofWindCases(roof, walls, members.overhangs, input);
    // Every load written must be a number its cell and the deck's field hold ("0.00").
    for (const RoofWindLoads& loads : outcome.cases) {
        for (const RoofNodeLoad& load : loads.loads) {
            const double largest = std::max(std::fabs(load.fx), std::fabs(load.fy));
            if (!(largest < largestRoofWindLoad)) {
                outcome.messages.push_back(
                    "Pressure: the loads reach " + shortestDouble(largest) + " kg at node " +
                    std::to_string(load.node) + " in \"" + loads.caseName + "\", beyond the " +
                    shortestDouble(largestRoofWindLoad) +
                    " kg a load cell holds: check q, the bay spacing and the coefficients");
                outcome.cases.clear();
                return outcome;
            }
        }
    }
    return outcome;
}

std::vector<int> recognisedWallMembers(const Document& document, const std::vector<int>& roof) {
    const FirstRowIndex nodeRows(document.nodeTable, columns::node::number);
    std::set<int> supported;
    for (int row = 1; row < document.supportTable.rows(); ++row) {
        if (const auto node =
                readWholeNumber(document.supportTable.textMatrix(row, columns::support::node))) {
            supported.insert(*node);
        }
    }
    std::map<int, int> membersAtNode;
    std::vector<std::pair<int, std::pair<int, int>>> members;
    for (int row = 1; row < document.memberTable.rows(); ++row) {
        const auto number =
            readWholeNumber(document.memberTable.textMatrix(row, columns::member::element));
        const auto first =
            readWholeNumber(document.memberTable.textMatrix(row, columns::member::node1));
        const auto second =
            readWholeNumber(document.memberTable.textMatrix(row, columns::member::node2));
        if (!number || !first || !second) {
            continue;
        }
        ++membersAtNode[*first];
        ++membersAtNode[*second];
        members.push_back({*number, {*first, *second}});
    }
    const auto point = [&](int node) -> std::optional<std::pair<double, double>> {
        const std::optional<int> row = nodeRows.find(node);
        if (!row) {
            return std::nullopt;
        }
        return std::pair{singleValue(document.nodeTable.textMatrix(*row, columns::node::x)),
                         singleValue(document.nodeTable.textMatrix(*row, columns::node::y))};
    };
    std::vector<int> walls;
    for (const auto& [number, nodes] : members) {
        const auto a = point(nodes.first);
        const auto b = point(nodes.second);
        if (!a || !b || std::find(roof.begin(), roof.end(), number) != roof.end()) {
            continue;
        }
        const double rise = std::fabs(b->second - a->second);
        const bool upright = rise > 0.0 && std::fabs(b->first - a->first) <= 1e-6 * rise;
        const int foot = a->second < b->second ? nodes.first : nodes.second;
        if (upright && supported.contains(foot) && membersAtNode[foot] == 1) {
            walls.push_back(number);
        }
    }
    return walls;
}

double roofSlopeDegrees(const std::vector<RoofMember>& roof) {
    const double ridge = ridgeOf(roof);
    double top = -std::numeric_limits<double>::infinity();
    double bottom = -top;
    double left = -top;
    double right = top;
    for (const RoofMember& member : roof) {
        top = std::max({top, member.y1, member.y2});
        bottom = std::min({bottom, member.y1, member.y2});
        left = std::min({left, member.x1, member.x2});
        right = std::max({right, member.x1, member.x2});
    }
    const double run = std::max(ridge - left, right - ridge);
    const double rise = top - bottom;
    if (!(rise > 0.0)) {
        return 0.0;
    }
    constexpr double degreesPerRadian = 180.0 / 3.14159265358979323846;
    return run > 0.0 ? std::atan(rise / run) * degreesPerRadian : 90.0;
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
