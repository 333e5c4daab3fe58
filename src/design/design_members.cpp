/*
 * Splits the model's analysis members into design members and gives each one its design lengths.
 * Frame reads segments, node coordinates, end releases and supports from the document tables.
 * assignRoles then labels each segment from its direction and neighbours, and chainsOf joins
 * in-line segments of one role through nodes that exactly two segments meet and no support holds,
 * after the engineer's settings have claimed their members. designMembersOf sums each chain's
 * length and sets Lx, Ly and Lb by role, and Kx from the sway alignment chart for columns whose
 * top is not held sideways. It then lays each setting over these values and numbers the design
 * members in member-table order, with an index from analysis member to design member.
 */
#include "design/design_members.h"

#include "design/capacity_ratios.h"
#include "model/numbers.h"
#include "model/table_columns.h"
#include "model/typed_readers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace kav {

namespace {

/// Two directions within half a degree of one another are in line.
const double inLineTolerance = std::tan(0.5 * designPi / 180.0);
/// G of a base the support lets turn (10) or holds (1), and of a top nothing holds.
constexpr float pinnedBaseRatio = 10.0f;
constexpr float fixedBaseRatio = 1.0f;
constexpr float freeEndRatio = 1000.0f;
/// A bolted connection whose holes or U are not given: holes of an M20 bolt, and U of two
/// bolts in a line (AISC ASD B3), the smallest.
constexpr float boltedHoleDiameter = 22.0f; // mm
constexpr float boltedShearLag = 0.75f;

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// One analysis member: its end nodes, its length in the plane, its role, and whether each end is
// released (a release code other than zero).
struct Segment {
    int member = 0;
    int first = 0;
    int second = 0;
    double length = 0.0;
    MemberRole role = MemberRole::Web;
    bool releasedFirst = false;
    bool releasedSecond = false;
};

// The restraints of one support row, read from the support table's second, third and fourth
// columns; any non-zero code means held.
struct SupportCodes {
    bool x = false;
    bool y = false;
    bool rotation = false;
};

/// The model as the design members read it: segments in the member table's order, nodes and
/// the members each node joins, supports.
class Frame {
public:
    // Rows lacking a member or node number are skipped, as are later rows that repeat a member
    // number. A node missing from the node table sits at the origin.
    explicit Frame(const Document& document) {
        const FirstRowIndex nodeRows(document.nodeTable, columns::node::number);
        const GridTable& nodes = document.nodeTable;
        const GridTable& members = document.memberTable;
        std::set<int> seen;
        for (int row = 1; row <= members.dataRows(); ++row) {
            const std::optional<int> member = numberInCell(members, row, columns::member::element);
            const std::optional<int> first = numberInCell(members, row, columns::member::node1);
            const std::optional<int> second = numberInCell(members, row, columns::member::node2);
            if (!member || !first || !second || !seen.insert(*member).second) {
                continue;
            }
            for (int node : {*first, *second}) {
                if (!m_points.contains(node)) {
                    const std::optional<int> nodeRow = nodeRows.find(node);
                    m_points[node] =
                        nodeRow ? Point{singleValue(nodes.textMatrix(*nodeRow, columns::node::x)),
                                        singleValue(nodes.textMatrix(*nodeRow, columns::node::y))}
                                : Point{};
                }
            }
            Segment segment{*member, *first, *second};
            segment.length =
                std::hypot(point(*second).x - point(*first).x, point(*second).y - point(*first).y);
            segment.releasedFirst =
                readWholeNumber(members.textMatrix(row, columns::member::release1)).value_or(0) !=
                0;
            segment.releasedSecond =
                readWholeNumber(members.textMatrix(row, columns::member::release2)).value_or(0) !=
                0;
            // A segment's index is listed under both its nodes, so joined(node) gives every
            // segment meeting there.
            m_joined[*first].push_back(m_segments.size());
            m_joined[*second].push_back(m_segments.size());
            m_segments.push_back(segment);
        }
        const GridTable& supports = document.supportTable;
        for (int row = 1; row <= supports.dataRows(); ++row) {
            if (const std::optional<int> node =
                    numberInCell(supports, row, columns::support::node)) {
                const auto held = [&](int col) {
                    return readWholeNumber(supports.textMatrix(row, col)).value_or(0) != 0;
                };
                // A node listed twice in the support table keeps its last row.
                m_supports[*node] = {held(2), held(3), held(4)};
            }
        }
    }

    std::vector<Segment>& segments() { return m_segments; }
    const std::vector<Segment>& segments() const { return m_segments; }
    Point point(int node) const {
        auto found = m_points.find(node);
        return found == m_points.end() ? Point{} : found->second;
    }
    const std::vector<std::size_t>& joined(int node) const {
        // A node that no segment joins gets an empty static list instead of a new map entry.
        static const std::vector<std::size_t> none;
        auto found = m_joined.find(node);
        return found == m_joined.end() ? none : found->second;
    }
    const SupportCodes* support(int node) const {
        auto found = m_supports.find(node);
        return found == m_supports.end() ? nullptr : &found->second;
    }

    /// dx, dy from one end of the segment to the other.
    Point direction(const Segment& segment) const {
        return {point(segment.second).x - point(segment.first).x,
                point(segment.second).y - point(segment.first).y};
    }
    bool vertical(const Segment& segment) const {
        const Point d = direction(segment);
        // The test allows half a degree off vertical. A segment of zero length counts as both
        // vertical and level.
        return std::fabs(d.x) <= inLineTolerance * std::fabs(d.y);
    }
    bool level(const Segment& segment) const {
        const Point d = direction(segment);
        return std::fabs(d.y) <= inLineTolerance * std::fabs(d.x);
    }
    bool inLine(const Segment& a, const Segment& b) const {
        const Point da = direction(a);
        const Point db = direction(b);
        const double cross = da.x * db.y - da.y * db.x;
        // |cross| equals la·lb·sin θ, so this holds for θ within half a degree of 0° or 180°.
        // Segments drawn in either direction are therefore in line.
        return std::fabs(cross) <= inLineTolerance * a.length * b.length;
    }
    /// The other segment at the node when exactly two join it and no support holds it.
    std::optional<std::size_t> continuation(std::size_t index, int node) const {
        const std::vector<std::size_t>& at = joined(node);
        // A support or a third segment ends a chain at this node, so design members break at
        // supports and at joints.
        if (at.size() != 2 || support(node) != nullptr) {
            return std::nullopt;
        }
        return at[0] == index ? at[1] : at[0];
    }

private:
    std::vector<Segment> m_segments;
    std::map<int, Point> m_points;
    std::map<int, std::vector<std::size_t>> m_joined;
    std::map<int, SupportCodes> m_supports;
};

int otherEnd(const Segment& segment, int node) {
    return segment.first == node ? segment.second : segment.first;
}

/// The columns of a truss: vertical chains up from a support that nothing else joins.
std::set<std::size_t> trussColumns(const Frame& frame) {
    std::set<std::size_t> columns;
    for (std::size_t index = 0; index < frame.segments().size(); ++index) {
        const Segment& start = frame.segments()[index];
        // Each end is tried as the base. It must be supported, joined by this segment alone, and
        // lie below the other end.
        for (int base : {start.first, start.second}) {
            const int top = otherEnd(start, base);
            if (frame.support(base) == nullptr || frame.joined(base).size() != 1 ||
                !frame.vertical(start) || frame.point(top).y <= frame.point(base).y) {
                continue;
            }
            std::size_t at = index;
            int node = top;
            columns.insert(at);
            // The climb continues through unsupported two-segment nodes while the next segment is
            // vertical and in line. A joint where a chord meets the column stops it.
            while (auto next = frame.continuation(at, node)) {
                const Segment& above = frame.segments()[*next];
                if (!frame.vertical(above) || !frame.inLine(frame.segments()[at], above)) {
                    break;
                }
                columns.insert(*next);
                node = otherEnd(above, node);
                at = *next;
            }
        }
    }
    return columns;
}

/// The height of the segment's line at x, when x lies within its span.
std::optional<double> heightAt(const Frame& frame, const Segment& segment, double x) {
    const Point a = frame.point(segment.first);
    const Point b = frame.point(segment.second);
    const double low = std::min(a.x, b.x);
    const double high = std::max(a.x, b.x);
    // A vertical segment has no span in x, so it has no height to give.
    if (x < low || x > high || high - low <= 0.0) {
        return std::nullopt;
    }
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

void assignTrussRoles(Frame& frame) {
    const std::set<std::size_t> columns = trussColumns(frame);
    std::vector<Segment>& segments = frame.segments();
    // A chord is a non-vertical, non-column segment with an in-line, non-vertical neighbour at
    // either end. A lone diagonal stays a web.
    std::vector<bool> chord(segments.size(), false);
    for (std::size_t index = 0; index < segments.size(); ++index) {
        const Segment& segment = segments[index];
        if (columns.contains(index) || frame.vertical(segment)) {
            continue;
        }
        for (int node : {segment.first, segment.second}) {
            for (std::size_t other : frame.joined(node)) {
                if (other != index && !frame.vertical(segments[other]) &&
                    frame.inLine(segment, segments[other])) {
                    chord[index] = true;
                }
            }
        }
    }
    for (std::size_t index = 0; index < segments.size(); ++index) {
        Segment& segment = segments[index];
        if (columns.contains(index)) {
            segment.role = MemberRole::Column;
            continue;
        }
        // Vertical segments that are not part of a column also end up here as webs.
        if (!chord[index]) {
            segment.role = MemberRole::Web;
            continue;
        }
        const Point a = frame.point(segment.first);
        const Point b = frame.point(segment.second);
        const double middleX = (a.x + b.x) / 2.0;
        const double middleY = (a.y + b.y) / 2.0;
        bool below = false;
        // A chord is a bottom chord when any other chord's line passes more than 1e-6 above its
        // midpoint at the same x. For example, a midpoint at (3, 0) and a chord from (0, 0) to (6,
        // 2), which is 1 high at x = 3, make it a bottom chord. A chord with no chord above it is
        // a top chord.
        for (std::size_t other = 0; other < segments.size(); ++other) {
            if (other == index || !chord[other]) {
                continue;
            }
            const std::optional<double> height = heightAt(frame, segments[other], middleX);
            below = below || (height && *height > middleY + 1e-6);
        }
        segment.role = below ? MemberRole::BottomChord : MemberRole::TopChord;
    }
}

void assignRoles(Frame& frame, StructureKind kind) {
    if (kind == StructureKind::Truss) {
        assignTrussRoles(frame);
        return;
    }
    // In a floor every segment is a beam. Any other non-truss kind sorts by direction: vertical
    // segments are columns, level ones are beams, and sloping ones are rafters.
    for (Segment& segment : frame.segments()) {
        if (kind == StructureKind::Floor) {
            segment.role = MemberRole::Beam;
        } else if (frame.vertical(segment)) {
            segment.role = MemberRole::Column;
        } else {
            segment.role = frame.level(segment) ? MemberRole::Beam : MemberRole::Rafter;
        }
    }
}

/// The chain of in-line segments of the same role through the segment, end to end.
std::vector<std::size_t> chainThrough(const Frame& frame, std::size_t start) {
    std::vector<std::size_t> chain{start};
    // The walk runs from the start segment through one end node, adding segments of the same role
    // that stay in line. The check against segments already in the chain stops a closed loop.
    const auto extend = [&](int node, bool forward) {
        std::size_t at = start;
        while (auto next = frame.continuation(at, node)) {
            const Segment& here = frame.segments()[at];
            const Segment& there = frame.segments()[*next];
            if (there.role != here.role || !frame.inLine(here, there) ||
                std::find(chain.begin(), chain.end(), *next) != chain.end()) {
                break;
            }
            if (forward) {
                chain.push_back(*next);
            } else {
                chain.insert(chain.begin(), *next);
            }
            node = otherEnd(there, node);
            at = *next;
        }
    };
    // Extending forward from the second node appends and extending backward from the first node
    // prepends, so the chain lists its segments end to end.
    extend(frame.segments()[start].second, true);
    extend(frame.segments()[start].first, false);
    return chain;
}

/// The node at which a chain of segments begins and ends.
std::pair<int, int> chainEnds(const Frame& frame, const std::vector<std::size_t>& chain) {
    const Segment& first = frame.segments()[chain.front()];
    const Segment& last = frame.segments()[chain.back()];
    if (chain.size() == 1) {
        return {first.first, first.second};
    }
    const Segment& second = frame.segments()[chain[1]];
    // The start node is the end of the first segment not shared with the second; the same test on
    // the last segment gives the end node. This works whichever way each segment was drawn.
    const int start =
        (first.first == second.first || first.first == second.second) ? first.second : first.first;
    const Segment& beforeLast = frame.segments()[chain[chain.size() - 2]];
    const int end = (last.first == beforeLast.first || last.first == beforeLast.second)
                        ? last.second
                        : last.first;
    return {start, end};
}

/// Length along the bottom chord between the points that hold it out of the plane.
double bottomChordBracedLength(const Frame& frame, std::size_t start,
                               const std::set<int>& heldNodes) {
    double length = frame.segments()[start].length;
    for (int node : {frame.segments()[start].first, frame.segments()[start].second}) {
        std::size_t at = start;
        std::set<std::size_t> visited{start};
        // The walk goes outward from each end of the start segment along bottom-chord segments,
        // adding their lengths, until it reaches a held node. For example, with held nodes 0 and 3
        // and segments 0-1, 1-2 and 2-3 of 2 m each, starting from 1-2 gives 6 m.
        while (!heldNodes.contains(node)) {
            std::optional<std::size_t> next;
            int count = 0;
            for (std::size_t other : frame.joined(node)) {
                if (other != at && frame.segments()[other].role == MemberRole::BottomChord) {
                    next = other;
                    ++count;
                }
            }
            // The visited set ends a walk that goes round a closed loop of bottom chord. With a
            // count of 0 the first test ends the walk before next is read.
            if (count != 1 || visited.contains(*next)) {
                break; // an end of the bottom chord, or a fork: held
            }
            visited.insert(*next);
            length += frame.segments()[*next].length;
            node = otherEnd(frame.segments()[*next], node);
            at = *next;
        }
    }
    return length;
}

std::set<int> bottomChordHeldNodes(const Frame& frame) {
    std::set<int> held;
    // Supports, every node of a top chord and both ends of every column hold the bottom chord out
    // of plane. A node that only webs join is not held.
    for (const Segment& segment : frame.segments()) {
        for (int node : {segment.first, segment.second}) {
            if (frame.support(node) != nullptr) {
                held.insert(node);
            }
            if (segment.role == MemberRole::TopChord) {
                held.insert(node);
            }
            if (segment.role == MemberRole::Column) {
                held.insert(node); // a column top holds the chord it carries
            }
        }
    }
    return held;
}

/// G at a column end: sum(1/L) of the columns there over sum(1/L) of the other members that
/// hold the joint (a released end holds nothing), all of one section, L the length of the
/// design member each segment is a part of.
float jointStiffnessRatio(const Frame& frame, int node, MemberRole columnRole,
                          const std::vector<double>& chainLengths) {
    // For example, at a joint with two unreleased columns in 4 m design members and one beam of 8
    // m, G = (1/4 + 1/4) / (1/8) = 4. A vertical segment of another role counts with the others.
    double columns = 0.0;
    double others = 0.0;
    for (std::size_t index : frame.joined(node)) {
        const Segment& segment = frame.segments()[index];
        // Only the release at this node decides whether the segment takes part; the release at its
        // far end does not.
        const bool released =
            node == segment.first ? segment.releasedFirst : segment.releasedSecond;
        const double length = chainLengths[index];
        if (length <= 0.0) {
            continue;
        }
        if (segment.role == columnRole && frame.vertical(segment)) {
            columns += released ? 0.0 : 1.0 / length;
        } else if (!released) {
            others += 1.0 / length;
        }
    }
    // If no column stiffness or no restraining member reaches the joint, it gets the free-end
    // value.
    if (columns == 0.0) {
        return freeEndRatio;
    }
    return others == 0.0 ? freeEndRatio : static_cast<float>(columns / others);
}

void setColumnFactors(const Frame& frame, std::pair<int, int> ends,
                      const std::vector<double>& chainLengths, DesignMember& member) {
    int base = ends.first;
    int top = ends.second;
    // The lower node is the base, whatever order the chain's ends come in.
    if (frame.point(top).y < frame.point(base).y) {
        std::swap(base, top);
    }
    const SupportCodes* topSupport = frame.support(top);
    // Kx and both G ratios keep the values DesignMember starts with.
    if (topSupport != nullptr && topSupport->x) {
        return; // braced against sway: K = 1
    }
    const SupportCodes* baseSupport = frame.support(base);
    // A supported base takes 1 when its rotation is held and 10 otherwise. An unsupported base
    // gets G from its joint, as the top does.
    member.baseStiffnessRatio =
        baseSupport != nullptr ? (baseSupport->rotation ? fixedBaseRatio : pinnedBaseRatio)
                               : jointStiffnessRatio(frame, base, MemberRole::Column, chainLengths);
    member.topStiffnessRatio = jointStiffnessRatio(frame, top, MemberRole::Column, chainLengths);
    member.lengths.kx =
        swayEffectiveLengthFactor(member.baseStiffnessRatio, member.topStiffnessRatio);
}

DesignMember designMemberOfChain(const Frame& frame, const std::vector<std::size_t>& chain,
                                 const std::set<int>& heldNodes, StructureKind kind,
                                 const std::set<int>& loadedMembers,
                                 const std::vector<double>& chainLengths) {
    DesignMember member;
    for (std::size_t index : chain) {
        member.members.push_back(frame.segments()[index].member);
    }
    std::tie(member.firstNode, member.lastNode) = chainEnds(frame, chain);
    member.role = frame.segments()[chain.front()].role;
    // chainLengths holds the whole chain's length at each of its segments, so the front segment's
    // entry is the design member's length.
    member.length = toSingle(chainLengths[chain.front()]);
    // Braced at every node: the longest segment is the braced length.
    double longest = 0.0;
    for (std::size_t index : chain) {
        longest = std::max(longest, frame.segments()[index].length);
    }
    const float segment = toSingle(longest);
    DesignLengths& lengths = member.lengths;
    // Lx is the whole design member in every role; Ly and Lb depend on the role.
    switch (member.role) {
    case MemberRole::TopChord:
    case MemberRole::Rafter:
        // Braced out of plane by purlins at every node.
        lengths.lx = member.length;
        lengths.ly = lengths.lb = segment;
        break;
    case MemberRole::Web:
    case MemberRole::Beam:
        lengths.lx = lengths.ly = lengths.lb = member.length;
        break;
    case MemberRole::BottomChord:
        lengths.lx = member.length;
        // The braced length is walked from the first segment only, over bottom-chord segments of
        // any design member, between held nodes.
        lengths.ly = lengths.lb =
            toSingle(bottomChordBracedLength(frame, chain.front(), heldNodes));
        break;
    case MemberRole::Column:
        lengths.lx = lengths.ly = lengths.lb = member.length;
        setColumnFactors(frame, {member.firstNode, member.lastNode}, chainLengths, member);
        break;
    }
    const bool loaded = std::any_of(member.members.begin(), member.members.end(),
                                    [&](int m) { return loadedMembers.contains(m); });
    // A truss member bends only when it is a column or one of its analysis members carries a
    // uniform load. Frame and floor members always bend.
    lengths.bends = kind != StructureKind::Truss || member.role == MemberRole::Column || loaded;
    return member;
}

/// Members that a uniform load of any case bends.
std::set<int> uniformlyLoadedMembers(const Document& document) {
    std::set<int> loaded;
    // The member number is read from column 1 and the load from column 2. A non-zero load in the
    // base table or in any load case marks the member.
    const auto collect = [&loaded](const GridTable& table) {
        for (int row = 1; row <= table.dataRows(); ++row) {
            const std::optional<int> member = numberInCell(table, row, 1);
            if (member && singleValue(table.textMatrix(row, 2)) != 0.0f) {
                loaded.insert(*member);
            }
        }
    };
    collect(document.uniformLoadTable);
    for (const LoadCase& loadCase : document.loadCases.cases) {
        collect(loadCase.uniformLoadTable);
    }
    return loaded;
}

void applySetting(DesignMember& member, const DesignMemberSetting& setting) {
    DesignLengths& lengths = member.lengths;
    // Each field the setting leaves empty keeps the computed value.
    lengths.kx = setting.kx.value_or(lengths.kx);
    lengths.ky = setting.ky.value_or(lengths.ky);
    lengths.lx = setting.lx.value_or(lengths.lx);
    lengths.ly = setting.ly.value_or(lengths.ly);
    lengths.lb = setting.lb.value_or(lengths.lb);
    lengths.cb = setting.cb.value_or(lengths.cb);
    // Holes come only from the setting, so a member without a hole count is welded, with 0 holes.
    lengths.holes = setting.holes.value_or(0);
    // With no holes, holeDiameter and shearLag keep whatever DesignLengths starts with.
    if (lengths.holes > 0) {
        lengths.holeDiameter = setting.holeDiameter.value_or(boltedHoleDiameter);
        lengths.shearLag = setting.shearLag.value_or(boltedShearLag);
    }
    member.setting = setting;
}

/// The chains of the segments, the engineer's settings first: a setting's members that the
/// model has form its chain, and the default chains keep what is left of them, in pieces.
std::vector<std::pair<std::vector<std::size_t>, const DesignMemberSetting*>>
chainsOf(const Frame& frame, const std::vector<DesignMemberSetting>& settings) {
    std::map<int, std::size_t> segmentOf;
    for (std::size_t index = 0; index < frame.segments().size(); ++index) {
        // Frame keeps one segment per member number, so this map has no clashes.
        segmentOf[frame.segments()[index].member] = index;
    }
    std::vector<std::pair<std::vector<std::size_t>, const DesignMemberSetting*>> chains;
    std::set<std::size_t> taken;
    // Settings claim segments in their stored order. A member already claimed by an earlier
    // setting, or absent from the model, is skipped, and a setting left with nothing forms no
    // chain.
    for (const DesignMemberSetting& setting : settings) {
        std::vector<std::size_t> chain;
        for (int member : setting.members) {
            auto found = segmentOf.find(member);
            if (found != segmentOf.end() && !taken.contains(found->second)) {
                chain.push_back(found->second);
            }
        }
        if (!chain.empty()) {
            taken.insert(chain.begin(), chain.end());
            chains.emplace_back(std::move(chain), &setting);
        }
    }
    std::set<std::size_t> done = taken;
    for (std::size_t index = 0; index < frame.segments().size(); ++index) {
        if (done.contains(index)) {
            continue;
        }
        std::vector<std::size_t> piece;
        // Default chains grow through untaken segments, and a taken segment inside one cuts it
        // into pieces. Every segment visited is marked done, so no default chain starts again
        // inside one already made.
        for (std::size_t each : chainThrough(frame, index)) {
            done.insert(each);
            if (taken.contains(each)) {
                if (!piece.empty()) {
                    chains.emplace_back(std::move(piece), nullptr);
                    piece.clear();
                }
            } else {
                piece.push_back(each);
            }
        }
        if (!piece.empty()) {
            chains.emplace_back(std::move(piece), nullptr);
        }
    }
    // Ordering by each chain's smallest segment index numbers the design members in member-table
    // order. The chains never share a segment, so no two chains have the same key.
    std::sort(chains.begin(), chains.end(), [](const auto& a, const auto& b) {
        return *std::min_element(a.first.begin(), a.first.end()) <
               *std::min_element(b.first.begin(), b.first.end());
    });
    return chains;
}

} // namespace

std::string_view memberRoleName(MemberRole role) {
    switch (role) {
    case MemberRole::TopChord:
        return "top chord";
    case MemberRole::BottomChord:
        return "bottom chord";
    case MemberRole::Web:
        return "web";
    case MemberRole::Column:
        return "column";
    case MemberRole::Rafter:
        return "rafter";
    case MemberRole::Beam:
        return "beam";
    }
    return {};
}

const DesignMember* DesignMembers::holding(int analysisMember) const {
    auto found = m_index.find(analysisMember);
    return found == m_index.end() ? nullptr : &members[found->second];
}

DesignMembers designMembersOf(const Document& document) {
    Frame frame(document);
    // A document with no analysed kind is treated as a truss.
    const StructureKind kind = analysedKind(document.structureKind) == StructureKind::None
                                   ? StructureKind::Truss
                                   : analysedKind(document.structureKind);
    assignRoles(frame, kind);
    const std::set<int> heldNodes = bottomChordHeldNodes(frame);
    const std::set<int> loaded = uniformlyLoadedMembers(document);
    const auto chains = chainsOf(frame, document.checks.designMembers);
    // Every segment gets the total length of its chain, because the joint stiffness ratios need it
    // before any design member exists.
    std::vector<double> chainLengths(frame.segments().size(), 0.0);
    for (const auto& [chain, setting] : chains) {
        double length = 0.0;
        for (std::size_t index : chain) {
            length += frame.segments()[index].length;
        }
        for (std::size_t index : chain) {
            chainLengths[index] = length;
        }
    }
    DesignMembers result;
    for (const auto& [chain, setting] : chains) {
        DesignMember member =
            designMemberOfChain(frame, chain, heldNodes, kind, loaded, chainLengths);
        if (setting != nullptr) {
            applySetting(member, *setting);
        }
        // Numbers start at 1, in the sorted chain order.
        member.number = static_cast<int>(result.members.size()) + 1;
        for (int analysisMember : member.members) {
            // m_index maps each analysis member to its design member's position in members, which
            // holding reads.
            result.m_index.emplace(analysisMember, result.members.size());
        }
        result.members.push_back(std::move(member));
    }
    return result;
}

float swayEffectiveLengthFactor(float baseStiffnessRatio, float topStiffnessRatio) {
    // G is kept at 1e-6 or more so that Ga + Gb in the residual's denominator is never zero.
    const double ga = std::max(static_cast<double>(baseStiffnessRatio), 1e-6);
    const double gb = std::max(static_cast<double>(topStiffnessRatio), 1e-6);
    // The residual falls from +infinity just above K = 1 to below 0 for a large K: bisection
    // on a bracket that holds its root.
    const auto residual = [ga, gb](double k) {
        // This is the sway-frame alignment-chart equation (Ga Gb (π/K)² − 36) / (6 (Ga + Gb)) =
        // (π/K) / tan(π/K), written as the left side minus the right side.
        const double a = designPi / k;
        return (ga * gb * a * a - 36.0) / (6.0 * (ga + gb)) - a / std::tan(a);
    };
    double low = 1.0;
    double high = 2.0;
    // The upper end doubles until the residual is no longer positive, stopping once K reaches 10⁴.
    while (residual(high) > 0.0 && high < 1e4) {
        low = high;
        high *= 2.0;
    }
    // 100 halvings shrink the bracket far below float precision. For example, Ga = Gb = 1 gives K
    // of about 1.32.
    for (int step = 0; step < 100; ++step) {
        const double middle = (low + high) / 2.0;
        (residual(middle) > 0.0 ? low : high) = middle;
    }
    return toSingle((low + high) / 2.0);
}

} // namespace kav
