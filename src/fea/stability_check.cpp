#include "fea/stability_check.h"

#include "fea/engine/beam3d.h"
#include "fea/engine/engine.h"
#include "fea/engine/input_file_failure.h"
#include "fea/engine/profile_solver.h"
#include "model/typed_readers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <set>
#include <string_view>
#include <utility>

namespace kav {

namespace {

// Each node of the planar model has three freedoms, taken from the engine's six.
constexpr int nodeFreedoms = 3;
constexpr int elementFreedoms = 2 * nodeFreedoms;
using ElementMatrix = std::array<double, elementFreedoms * elementFreedoms>;

/// A pivot below this part of its freedom's own stiffness means the freedom is held by
/// nothing: the round-off of a true mechanism is many orders smaller, the weakest sound member
/// arrangement many orders larger.
constexpr double freePivotRatio = 1e-9;

/// A free motion of a truss or a frame that turns it in its plane is refused even when its loads
/// balance about the turn: the members' axial forces turn with it (a column on one pin under
/// its own load topples). A motion whose turn, over the structure's extent, stays below this
/// part of its largest translation only translates; the rest is round-off.
constexpr double turnRatio = 1e-6;

/// Why a truss that its members' bending holds is refused.
constexpr std::string_view pinJointedSentence =
    "A truss's members are pin-jointed in its design, which checks its chords and webs for "
    "axial force alone: only their bending holds it in the analysis. ";

/// Where a material set keeps the uniform load along its members.
constexpr std::size_t memberLoad = 7;

struct Plane {
    std::array<int, nodeFreedoms> engineFreedoms; ///< 0-based among X, Y, Z, RX, RY, RZ
    std::array<const char*, nodeFreedoms> names;
    int turn; ///< the freedom that turns the structure in its plane; -1 for a grid
};
constexpr Plane framePlane{{0, 1, 5}, {"X", "Y", "rotation Z"}, 2};
constexpr Plane gridPlane{{2, 3, 4}, {"Z", "rotation X", "rotation Y"}, -1};

/// The 2 x 2 rotation {{a, b}, {c, d}} that turns two global freedoms into two local ones.
struct Rotation {
    double a, b, c, d;
};

/// K = T' k T for the three freedoms of each end, T applying the rotation to the freedoms at
/// 'rotated' and the one after it.
ElementMatrix toGlobal(const ElementMatrix& local, const Rotation& rotation, int rotated) {
    std::array<double, elementFreedoms * elementFreedoms> t{};
    for (int end = 0; end < 2; ++end) {
        const int base = end * nodeFreedoms;
        for (int i = 0; i < nodeFreedoms; ++i) {
            t[(base + i) * elementFreedoms + base + i] = 1.0;
        }
        const int a = base + rotated;
        const int b = a + 1;
        t[a * elementFreedoms + a] = rotation.a;
        t[a * elementFreedoms + b] = rotation.b;
        t[b * elementFreedoms + a] = rotation.c;
        t[b * elementFreedoms + b] = rotation.d;
    }
    ElementMatrix global{};
    for (int i = 0; i < elementFreedoms; ++i) {
        for (int j = 0; j < elementFreedoms; ++j) {
            double sum = 0.0;
            for (int k = 0; k < elementFreedoms; ++k) {
                for (int l = 0; l < elementFreedoms; ++l) {
                    sum += t[k * elementFreedoms + i] * local[k * elementFreedoms + l] *
                           t[l * elementFreedoms + j];
                }
            }
            global[i * elementFreedoms + j] = sum;
        }
    }
    return global;
}

/// Adds the beam bending terms (EI = 1) on the translation w and the slope dw/dx of each end.
void addBending(ElementMatrix& k, double length, int w, int slope) {
    const double l = length;
    const std::array<int, 4> at{w, slope, nodeFreedoms + w, nodeFreedoms + slope};
    const std::array<double, 16> terms{
        12 / (l * l * l),  6 / (l * l),  -12 / (l * l * l), 6 / (l * l),
        6 / (l * l),       4 / l,        -6 / (l * l),      2 / l,
        -12 / (l * l * l), -6 / (l * l), 12 / (l * l * l),  -6 / (l * l),
        6 / (l * l),       2 / l,        -6 / (l * l),      4 / l};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            k[at[i] * elementFreedoms + at[j]] += terms[i * 4 + j];
        }
    }
}

/// Adds a bar term (EA = 1 or GJ = 1) on one freedom of each end.
void addBar(ElementMatrix& k, double length, int freedom) {
    const int a = freedom;
    const int b = nodeFreedoms + freedom;
    k[a * elementFreedoms + a] += 1 / length;
    k[b * elementFreedoms + b] += 1 / length;
    k[a * elementFreedoms + b] -= 1 / length;
    k[b * elementFreedoms + a] -= 1 / length;
}

/// A member of a plane frame along (c, s): local freedoms along, across, rotation (u, v, theta)
/// with u = c X + s Y, v = -s X + c Y; theta is the rotation about Z, the slope dv/du. A member
/// a truss's design takes as pin-jointed carries force along it alone: no bending terms.
ElementMatrix frameMember(double dx, double dy, bool pinJointed) {
    const double length = std::hypot(dx, dy);
    const double c = dx / length;
    const double s = dy / length;
    ElementMatrix k{};
    addBar(k, length, 0);
    if (!pinJointed) {
        addBending(k, length, 1, 2);
    }
    return toGlobal(k, {c, s, -s, c}, 0);
}

/// A member of a grid along (c, s): local freedoms w (Z), the slope dw/du along the member and
/// the twist about it. A rotation (RX, RY) moves the point u along the member by
/// u (s RX - c RY) in Z, so the slope is s RX - c RY and the twist c RX + s RY.
ElementMatrix gridMember(double dx, double dy) {
    const double length = std::hypot(dx, dy);
    const double c = dx / length;
    const double s = dy / length;
    ElementMatrix k{};
    addBending(k, length, 0, 1);
    addBar(k, length, 2);
    return toGlobal(k, {s, -c, c, s}, 1);
}

/// The structure in the check's freedoms, before any freedom is held.
struct PlaneModel {
    fea::EngineState state;             ///< problem size, connectivity, boundary codes
    std::vector<ElementMatrix> members; ///< by element, from 0
    std::vector<std::array<double, nodeFreedoms>> loads; ///< by node, at the free freedoms
    double extent = 0.0; ///< the larger side of the box round the joined nodes (m)
};

/// The loads at the plane's freedoms of the nodes: the deck's forces where no support holds
/// (at a held freedom the engine reads a displacement), then the end loads of every member's
/// uniform load as the engine forms them.
void addLoads(PlaneModel& model, const fea::AnalysisInput& deck, const Plane& plane,
              const std::vector<fea::BeamPoints::value_type>& points) {
    fea::EngineState& state = model.state;
    const int nodes = state.size.NUMNP;
    std::vector<const fea::AnalysisInput::Force*> lastForce(static_cast<std::size_t>(nodes) + 1);
    for (const auto& force : deck.forces) {
        if (force.node >= 1 && force.node <= nodes) {
            lastForce[static_cast<std::size_t>(force.node)] = &force; // later rows replace
        }
    }
    for (int n = 1; n <= nodes; ++n) {
        const auto* force = lastForce[static_cast<std::size_t>(n)];
        for (int j = 1; force != nullptr && j <= nodeFreedoms; ++j) {
            if (state.code(j, n) == 0) {
                model.loads[static_cast<std::size_t>(n)][j - 1] +=
                    force->values[static_cast<std::size_t>(plane.engineFreedoms[j - 1])];
            }
        }
    }

    std::vector<const fea::AnalysisInput::Material*> sets(deck.materials.size() + 1);
    for (const auto& material : deck.materials) {
        if (material.set >= 1 && material.set < static_cast<int>(sets.size())) {
            sets[static_cast<std::size_t>(material.set)] = &material;
        }
    }
    for (const auto& element : deck.elements) {
        const bool known = element.materialSet >= 1 &&
                           element.materialSet < static_cast<int>(sets.size()) &&
                           sets[static_cast<std::size_t>(element.materialSet)] != nullptr;
        const int third = element.nodes[2];
        if (!known || third < 1 || third > nodes) {
            continue; // the engine refuses such an element
        }
        const auto& material = *sets[static_cast<std::size_t>(element.materialSet)];
        std::array<double, fea::propertiesPerSet> properties{};
        std::copy(material.properties.begin(), material.properties.end(), properties.begin());
        properties[material.properties.size()] = material.loadDirection;
        fea::BeamVector ends{};
        try {
            ends = fea::uniformLoadEnds({points[static_cast<std::size_t>(element.nodes[0])],
                                         points[static_cast<std::size_t>(element.nodes[1])],
                                         points[static_cast<std::size_t>(third)]},
                                        element.number, properties);
        } catch (const fea::InputFileFailure&) {
            continue; // axes the engine cannot form stop its run
        }
        for (int end = 0; end < 2; ++end) {
            auto& load = model.loads[static_cast<std::size_t>(element.nodes[end])];
            for (int j = 0; j < nodeFreedoms; ++j) {
                load[j] += ends[static_cast<std::size_t>(6 * end + plane.engineFreedoms[j])];
            }
        }
    }
}

/// The model with members joined rigidly, or, for the members in pinJointed (by number), as
/// bars joined by pins.
std::optional<PlaneModel> planeModel(const fea::AnalysisInput& deck, const Plane& plane, bool floor,
                                     const std::set<int>& pinJointed = {}) {
    PlaneModel model;
    fea::EngineState& state = model.state;
    fea::ProblemSize& size = state.size;
    size.NDF = nodeFreedoms;
    size.NEN = 2;
    size.NUMEL = static_cast<int>(deck.elements.size());
    for (const auto& node : deck.nodes) {
        size.NUMNP = std::max(size.NUMNP, node.number);
    }
    for (const auto& element : deck.elements) {
        size.NUMNP = std::max({size.NUMNP, element.nodes[0], element.nodes[1]});
    }
    if (size.NUMEL == 0 || size.NUMNP == 0) {
        return std::nullopt;
    }
    std::vector<fea::BeamPoints::value_type> points(static_cast<std::size_t>(size.NUMNP) + 1);
    for (const auto& node : deck.nodes) {
        if (node.number >= 1) {
            points[static_cast<std::size_t>(node.number)] = node.coordinates;
        }
    }

    // Only the nodes members join take part; every other freedom is held.
    state.boundaryCodes.assign(static_cast<std::size_t>(size.NUMNP * nodeFreedoms), 1);
    std::vector<bool> joined(static_cast<std::size_t>(size.NUMNP) + 1);
    state.connectivity.assign(static_cast<std::size_t>(size.NUMEL * size.NEN1()), 0);
    std::array<double, 2> low{HUGE_VAL, HUGE_VAL};
    std::array<double, 2> high{-HUGE_VAL, -HUGE_VAL};
    for (int e = 1; e <= size.NUMEL; ++e) {
        const auto& element = deck.elements[static_cast<std::size_t>(e - 1)];
        for (int k = 1; k <= 2; ++k) {
            const int node = element.nodes[static_cast<std::size_t>(k - 1)];
            if (node < 1) {
                return std::nullopt; // the deck's own reading refuses such an element
            }
            state.IX(k, e) = node;
            joined[static_cast<std::size_t>(node)] = true;
            for (int j = 1; j <= nodeFreedoms; ++j) {
                state.code(j, node) = 0;
            }
            for (std::size_t i = 0; i < 2; ++i) {
                low[i] = std::min(low[i], points[static_cast<std::size_t>(node)][i]);
                high[i] = std::max(high[i], points[static_cast<std::size_t>(node)][i]);
            }
        }
    }
    model.extent = std::max(high[0] - low[0], high[1] - low[1]);
    // Later rows of a node replace earlier ones, as the engine reads them.
    for (const auto& support : deck.supports) {
        if (support.node < 1 || support.node > size.NUMNP ||
            !joined[static_cast<std::size_t>(support.node)]) {
            continue;
        }
        for (int j = 1; j <= nodeFreedoms; ++j) {
            const auto freedom = static_cast<std::size_t>(plane.engineFreedoms[j - 1]);
            state.code(j, support.node) = support.codes[freedom] != 0 ? 1 : 0;
        }
    }

    model.members.resize(static_cast<std::size_t>(size.NUMEL));
    for (int e = 1; e <= size.NUMEL; ++e) {
        const auto& first = points[static_cast<std::size_t>(state.IX(1, e))];
        const auto& second = points[static_cast<std::size_t>(state.IX(2, e))];
        const double dx = second[0] - first[0];
        const double dy = second[1] - first[1];
        if (dx == 0.0 && dy == 0.0) {
            continue; // a member of no length is refused before the deck is written
        }
        const bool pinned =
            pinJointed.contains(deck.elements[static_cast<std::size_t>(e - 1)].number);
        model.members[static_cast<std::size_t>(e - 1)] =
            floor ? gridMember(dx, dy) : frameMember(dx, dy, pinned);
    }
    model.loads.assign(static_cast<std::size_t>(size.NUMNP) + 1, {});
    addLoads(model, deck, plane, points);
    return model;
}

/// Numbers, assembles and factors the model's equations with its current codes; returns each
/// equation's own stiffness before elimination (1-based).
std::vector<double> factor(PlaneModel& model) {
    fea::EngineState& state = model.state;
    fea::ComputeProfile(state);
    state.profileMatrix.assign(static_cast<std::size_t>(state.NAD) + 1, 0.0);
    state.rightHandSide.assign(static_cast<std::size_t>(state.NEQ) + 1, 0.0);
    const std::array<double, elementFreedoms> noLoad{};
    for (int e = 1; e <= state.size.NUMEL; ++e) {
        std::array<int, elementFreedoms> equations{};
        for (int j = 1; j <= nodeFreedoms; ++j) {
            equations[j - 1] = state.equation(j, state.IX(1, e));
            equations[nodeFreedoms + j - 1] = state.equation(j, state.IX(2, e));
        }
        fea::AssembleElement(state, model.members[static_cast<std::size_t>(e - 1)], noLoad,
                             equations, 2, true, false);
    }
    std::vector<double>& A = state.profileMatrix;
    const std::vector<int>& JD = state.diagonalPointers;
    std::vector<double> ownStiffness(static_cast<std::size_t>(state.NEQ) + 1);
    for (int e = 1; e <= state.NEQ; ++e) {
        ownStiffness[e] = A[JD[e]];
    }
    fea::SilentProgress silent;
    fea::SolveProfile(A, state.rightHandSide, JD, state.NEQ, true, false, silent);
    return ownStiffness;
}

/// The first equation whose pivot shows it free; the pivots after it are not to be trusted.
std::optional<int> firstFreeEquation(const fea::EngineState& state,
                                     const std::vector<double>& ownStiffness) {
    for (int e = 1; e <= state.NEQ; ++e) {
        const double reciprocal = state.profileMatrix[state.diagonalPointers[e]]; // 0: zero pivot
        if (reciprocal == 0.0 || ownStiffness[e] <= 0.0 ||
            1.0 / std::fabs(reciprocal) < freePivotRatio * ownStiffness[e]) {
            return e;
        }
    }
    return std::nullopt;
}

/// The motion v of the free equation e (1-based, 0 beyond e): v_e = 1 and U v = 0 on the
/// equations before it, U the unit upper factor; so K v = 0.
std::vector<double> freeMotion(const fea::EngineState& state, int e) {
    const std::vector<double>& A = state.profileMatrix;
    const std::vector<int>& JD = state.diagonalPointers;
    std::vector<double> v(static_cast<std::size_t>(e) + 1, 0.0);
    v[e] = 1.0;
    for (int j = e; j >= 2; --j) {
        const int above = JD[j] - JD[j - 1] - 1; // terms of column j above its diagonal
        for (int r = j - above; r < j; ++r) {
            v[r] -= A[JD[j] - j + r] * v[j];
        }
    }
    return v;
}

/// Node and freedom (1-based among the plane's three) of each equation.
std::vector<std::pair<int, int>> equationFreedoms(fea::EngineState& state) {
    std::vector<std::pair<int, int>> freedoms(static_cast<std::size_t>(state.NEQ) + 1);
    for (int n = 1; n <= state.size.NUMNP; ++n) {
        for (int j = 1; j <= nodeFreedoms; ++j) {
            if (const int e = state.equation(j, n); e != 0) {
                freedoms[static_cast<std::size_t>(e)] = {n, j};
            }
        }
    }
    return freedoms;
}

/// True when the loads move the motion: the force a restraint would take is not 0.
bool loadsMove(const PlaneModel& model, const std::vector<double>& v,
               const std::vector<std::pair<int, int>>& freedoms) {
    double work = 0.0;
    double terms = 0.0;
    for (std::size_t e = 1; e < v.size(); ++e) {
        const auto [node, j] = freedoms[e];
        const double term = v[e] * model.loads[static_cast<std::size_t>(node)][j - 1];
        work += term;
        terms += std::fabs(term);
    }
    return std::fabs(work) > unbalancedLoadRatio * terms;
}

/// True when the motion turns the structure in its plane.
bool turnsInPlane(const PlaneModel& model, const Plane& plane, const std::vector<double>& v,
                  const std::vector<std::pair<int, int>>& freedoms) {
    if (plane.turn < 0) {
        return false;
    }
    double turn = 0.0;
    double translation = 0.0;
    for (std::size_t e = 1; e < v.size(); ++e) {
        double& largest = freedoms[e].second - 1 == plane.turn ? turn : translation;
        largest = std::max(largest, std::fabs(v[e]));
    }
    return turn * model.extent > turnRatio * translation;
}

/// Holds, freedom after freedom, the free freedoms no load moves (adding them to held) and
/// returns the first that the loads move; a model without loads keeps being refused, as every
/// motion would pass for balanced.
std::optional<FreeFreedom> firstUnstableFreedom(PlaneModel& model, const Plane& plane, bool loaded,
                                                std::vector<FreeFreedom>& held) {
    fea::EngineState& state = model.state;
    while (true) {
        const std::vector<double> ownStiffness = factor(model);
        const std::optional<int> e = firstFreeEquation(state, ownStiffness);
        if (!e) {
            return std::nullopt;
        }
        const std::vector<std::pair<int, int>> freedoms = equationFreedoms(state);
        const auto [node, j] = freedoms[static_cast<std::size_t>(*e)];
        FreeFreedom freedom{node, plane.names[j - 1], plane.engineFreedoms[j - 1]};
        const std::vector<double> v = freeMotion(state, *e);
        if (!loaded || loadsMove(model, v, freedoms) || turnsInPlane(model, plane, v, freedoms)) {
            return freedom;
        }
        held.push_back(std::move(freedom));
        state.code(j, node) = 1;
    }
}

/// Holds the rotation of every node a pin-jointed member joins. A node only pins join turns
/// freely and carries no moment; where a rigid member (a column's top) meets the truss, the
/// truss holds its end, as the design of a column takes it (the alignment chart counts the
/// members at its top). So the look judges the translations, and the rotations of the nodes
/// only rigid members join.
void holdPinnedRotations(PlaneModel& model, const fea::AnalysisInput& deck,
                         const std::set<int>& pinJointed) {
    fea::EngineState& state = model.state;
    const int rotation = framePlane.turn + 1;
    for (int e = 1; e <= state.size.NUMEL; ++e) {
        if (pinJointed.contains(deck.elements[static_cast<std::size_t>(e - 1)].number)) {
            state.code(rotation, state.IX(1, e)) = 1;
            state.code(rotation, state.IX(2, e)) = 1;
        }
    }
}

} // namespace

StructureStability examineStability(const fea::AnalysisInput& deck, StructureKind kind) {
    const bool floor = analysedKind(kind) == StructureKind::Floor;
    const Plane& plane = floor ? gridPlane : framePlane;
    StructureStability stability;
    std::optional<PlaneModel> model = planeModel(deck, plane, floor);
    if (model) {
        stability.unstable =
            firstUnstableFreedom(*model, plane, deckCarriesLoad(deck), stability.held);
    }
    return stability;
}

StructureStability examineStability(const fea::AnalysisInput& deck, StructureKind kind,
                                    const std::set<int>& pinJointed) {
    StructureStability stability = examineStability(deck, kind);
    if (analysedKind(kind) != StructureKind::Truss || stability.unstable || pinJointed.empty()) {
        return stability;
    }
    std::optional<PlaneModel> model = planeModel(deck, framePlane, false, pinJointed);
    if (!model) {
        return stability;
    }
    // What the deck holds stays held. Every motion the pins leave free besides turns a bar (a
    // motion that turns none translates the structure, which the first look refuses), and the
    // bar's axial force turns with it, as a column on one pin topples: each is refused, loaded
    // or not.
    for (const FreeFreedom& held : stability.held) {
        const auto* at = std::find(framePlane.engineFreedoms.begin(),
                                   framePlane.engineFreedoms.end(), held.freedom);
        model->state.code(static_cast<int>(at - framePlane.engineFreedoms.begin()) + 1, held.node) =
            1;
    }
    holdPinnedRotations(*model, deck, pinJointed);
    std::vector<FreeFreedom> none;
    stability.unstable = firstUnstableFreedom(*model, framePlane, false, none);
    if (stability.unstable) {
        stability.unstable->pinJointed = true;
    }
    return stability;
}

std::string unstableMessage(const FreeFreedom& freedom) {
    return "The structure is unstable at node " + std::to_string(freedom.node) + ", direction " +
           freedom.direction + ": it can move that way without straining its members. " +
           std::string(freedom.pinJointed ? pinJointedSentence : std::string_view()) +
           "Add a support or a member that holds it.";
}

std::string heldFreedomsNote(const std::vector<FreeFreedom>& held) {
    if (held.empty()) {
        return {};
    }
    // The nodes of each direction, the directions in the order they were met.
    std::vector<std::pair<std::string, std::vector<int>>> directions;
    for (const FreeFreedom& freedom : held) {
        auto same = std::find_if(directions.begin(), directions.end(), [&](const auto& entry) {
            return entry.first == freedom.direction;
        });
        if (same == directions.end()) {
            directions.push_back({freedom.direction, {}});
            same = directions.end() - 1;
        }
        same->second.push_back(freedom.node);
    }
    std::string note;
    for (const auto& [direction, nodes] : directions) {
        if (!note.empty()) {
            note += "; ";
        }
        note += nodes.size() == 1 ? "node " : "nodes ";
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (i > 0) {
                note += i + 1 == nodes.size() ? " and " : ", ";
            }
            note += std::to_string(nodes[i]);
        }
        note += ", " + direction;
    }
    note[0] = 'N';
    note += held.size() == 1 ? ": no member resists it and no load moves it; it is held"
                             : ": no member resists them and no load moves them; they are held";
    return note + " for the analysis.";
}

bool deckCarriesLoad(const fea::AnalysisInput& deck) {
    for (const auto& force : deck.forces) {
        if (std::any_of(force.values.begin(), force.values.end(),
                        [](double value) { return value != 0.0; })) {
            return true;
        }
    }
    return std::any_of(deck.materials.begin(), deck.materials.end(),
                       [](const auto& material) { return material.properties[memberLoad] != 0.0; });
}

} // namespace kav
