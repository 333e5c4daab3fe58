#include "fea/stability_check.h"

#include "fea/engine/engine.h"
#include "fea/engine/profile_solver.h"
#include "model/typed_readers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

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

struct Plane {
    std::array<int, nodeFreedoms> engineFreedoms; ///< 0-based among X, Y, Z, RX, RY, RZ
    std::array<const char*, nodeFreedoms> names;
};
constexpr Plane framePlane{{0, 1, 5}, {"X", "Y", "rotation Z"}};
constexpr Plane gridPlane{{2, 3, 4}, {"Z", "rotation X", "rotation Y"}};

/// Where a material set keeps the uniform load along its members.
constexpr std::size_t memberLoad = 7;

/// K = T' k T for the three freedoms of each end, with T rotating the member's local freedoms
/// into the global ones: rotation = {{c, s}, {-s, c}} acting on the freedoms at 'rotated'.
ElementMatrix toGlobal(const ElementMatrix& local, double c, double s, int rotated) {
    std::array<double, elementFreedoms * elementFreedoms> t{};
    for (int end = 0; end < 2; ++end) {
        const int base = end * nodeFreedoms;
        for (int i = 0; i < nodeFreedoms; ++i) {
            t[(base + i) * elementFreedoms + base + i] = 1.0;
        }
        const int a = base + rotated;
        const int b = a + 1;
        t[a * elementFreedoms + a] = c;
        t[a * elementFreedoms + b] = s;
        t[b * elementFreedoms + a] = -s;
        t[b * elementFreedoms + b] = c;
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

/// Adds the beam bending terms (EI = 1) on the translation w and the slope of each end.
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

/// A member of a plane frame: local freedoms along, across, rotation (u, v, theta).
ElementMatrix frameMember(double dx, double dy) {
    const double length = std::hypot(dx, dy);
    ElementMatrix k{};
    addBar(k, length, 0);
    addBending(k, length, 1, 2);
    return toGlobal(k, dx / length, dy / length, 0);
}

/// A member of a grid: local freedoms w, the slope along the member and the twist about it;
/// the global rotations about X and Y turn into them.
ElementMatrix gridMember(double dx, double dy) {
    const double length = std::hypot(dx, dy);
    ElementMatrix k{};
    addBending(k, length, 0, 1);
    addBar(k, length, 2);
    return toGlobal(k, dx / length, dy / length, 1);
}

} // namespace

std::optional<FreeFreedom> findFreeFreedom(const fea::AnalysisInput& deck, StructureKind kind) {
    const bool floor = analysedKind(kind) == StructureKind::Floor;
    const Plane& plane = floor ? gridPlane : framePlane;

    fea::EngineState state;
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
    std::vector<std::array<double, 2>> points(static_cast<std::size_t>(size.NUMNP) + 1);
    for (const auto& node : deck.nodes) {
        if (node.number >= 1) {
            points[static_cast<std::size_t>(node.number)] = {node.coordinates[0],
                                                             node.coordinates[1]};
        }
    }

    // Only the nodes members join take part; every other freedom is held.
    state.boundaryCodes.assign(static_cast<std::size_t>(size.NUMNP * nodeFreedoms), 1);
    state.connectivity.assign(static_cast<std::size_t>(size.NUMEL * size.NEN1()), 0);
    for (int e = 1; e <= size.NUMEL; ++e) {
        const auto& element = deck.elements[static_cast<std::size_t>(e - 1)];
        for (int k = 1; k <= 2; ++k) {
            const int node = element.nodes[static_cast<std::size_t>(k - 1)];
            if (node < 1) {
                return std::nullopt; // the deck's own reading refuses such an element
            }
            state.IX(k, e) = node;
            for (int j = 1; j <= nodeFreedoms; ++j) {
                state.code(j, node) = 0;
            }
        }
    }
    // Later rows of a node replace earlier ones, as the engine reads them.
    for (const auto& support : deck.supports) {
        if (support.node < 1 || support.node > size.NUMNP) {
            continue;
        }
        for (int j = 1; j <= nodeFreedoms; ++j) {
            const auto freedom = static_cast<std::size_t>(plane.engineFreedoms[j - 1]);
            if (support.codes[freedom] != 0) {
                state.code(j, support.node) = 1;
            }
        }
    }

    fea::ComputeProfile(state);
    state.profileMatrix.assign(static_cast<std::size_t>(state.NAD) + 1, 0.0);
    state.rightHandSide.assign(static_cast<std::size_t>(state.NEQ) + 1, 0.0);
    const std::array<double, elementFreedoms> noLoad{};
    for (int e = 1; e <= size.NUMEL; ++e) {
        const int first = state.IX(1, e);
        const int second = state.IX(2, e);
        const double dx = points[second][0] - points[first][0];
        const double dy = points[second][1] - points[first][1];
        if (dx == 0.0 && dy == 0.0) {
            continue; // a member of no length is refused before the deck is written
        }
        const ElementMatrix k = floor ? gridMember(dx, dy) : frameMember(dx, dy);
        std::array<int, elementFreedoms> equations{};
        for (int j = 1; j <= nodeFreedoms; ++j) {
            equations[j - 1] = state.equation(j, first);
            equations[nodeFreedoms + j - 1] = state.equation(j, second);
        }
        fea::AssembleElement(state, k, noLoad, equations, 2, true, false);
    }

    std::vector<double>& A = state.profileMatrix;
    const std::vector<int>& JD = state.diagonalPointers;
    std::vector<double> ownStiffness(static_cast<std::size_t>(state.NEQ) + 1);
    for (int e = 1; e <= state.NEQ; ++e) {
        ownStiffness[e] = A[JD[e]];
    }
    fea::SilentProgress silent;
    fea::SolveProfile(A, state.rightHandSide, JD, state.NEQ, true, false, silent);

    // After the first free freedom the pivots that follow are no longer to be trusted.
    for (int n = 1; n <= size.NUMNP; ++n) {
        for (int j = 1; j <= nodeFreedoms; ++j) {
            const int e = state.equation(j, n);
            if (e == 0) {
                continue;
            }
            const double reciprocal = A[JD[e]]; // 0 for a zero pivot
            const bool free = reciprocal == 0.0 || ownStiffness[e] <= 0.0 ||
                              1.0 / std::fabs(reciprocal) < freePivotRatio * ownStiffness[e];
            if (free) {
                return FreeFreedom{n, plane.names[j - 1]};
            }
        }
    }
    return std::nullopt;
}

std::string unstableMessage(const FreeFreedom& freedom) {
    return "The structure is unstable at node " + std::to_string(freedom.node) + ", direction " +
           freedom.direction +
           ": it can move that way without straining its members. Add a support or a member "
           "that holds it.";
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
