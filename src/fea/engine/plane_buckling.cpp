/*
 * Finds the lowest in-plane buckling load factor of a frame and its mode shape. It numbers the
 * free X, Y and rotation freedoms of every node that a member joins, in the input's node order.
 * For each member it builds a 6x6 elastic stiffness and, when the member is in compression, a 6x6
 * geometric stiffness, both rotated into global axes. These are added into two symmetric band
 * matrices. The stiffness band matrix must be factored before solve is used, and inverse iteration
 * then runs on the two matrices. The same equation map that drives assembly is read back to turn
 * the converged vector into per-node X, Y and rotation values.
 */
#include "fea/engine/plane_buckling.h"

#include "fea/engine/beam3d.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace kav::fea {

namespace {

constexpr int planeFreedoms = 3; // X, Y, rotation about Z
/// The engine's freedoms of each plane freedom: translations 1 and 2, rotation about 3.
constexpr std::array<int, planeFreedoms> engineFreedom{0, 1, 5};
/// The local beam freedoms in the plane: axial, transverse (local 2), rotation about local 3.
constexpr std::array<int, 6> localPlaneFreedoms{0, 1, 5, 6, 7, 11};
// When the iteration cap is hit, the last estimate is still returned with no failure, and
// iterations is left at mostIterations + 1.
constexpr int mostIterations = 500;
constexpr double convergence = 1e-10;

enum MaterialProperty { Area = 0, Inertia3 = 3, Modulus = 4 };

using Matrix6 = std::array<double, 36>;

/// A symmetric banded matrix: row i keeps columns i to i + bandwidth.
class BandMatrix {
public:
    // Values are stored row after row, bandwidth + 1 per row, with the diagonal first. For
    // example, with bandwidth 2 the entry (3, 5) is at 3 * 3 + 2 = 11.
    BandMatrix(int size, int bandwidth)
        : m_size(size), m_band(bandwidth),
          m_values(static_cast<std::size_t>(size) * static_cast<std::size_t>(bandwidth + 1)) {}

    // The caller must keep row <= column <= row + bandwidth, because no bounds are checked here.
    double& at(int row, int column) { // column >= row
        return m_values[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_band + 1) +
                        static_cast<std::size_t>(column - row)];
    }
    // Reads the full symmetric matrix: lower-triangle requests are mirrored, and entries outside
    // the band read as 0.
    double get(int row, int column) const {
        if (column < row) {
            std::swap(row, column);
        }
        if (column - row > m_band) {
            return 0.0;
        }
        return m_values[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_band + 1) +
                        static_cast<std::size_t>(column - row)];
    }
    // Entries below the diagonal are dropped. Assembly visits both (i, j) and (j, i), so each
    // symmetric pair is added exactly once.
    void add(int row, int column, double value) {
        if (column >= row) {
            at(row, column) += value;
        }
    }
    int size() const { return m_size; }
    int bandwidth() const { return m_band; }

    // Each stored off-diagonal term is used twice, once as (i, j) and once as (j, i). The input x
    // must have size() entries.
    std::vector<double> times(const std::vector<double>& x) const {
        std::vector<double> y(x.size(), 0.0);
        for (int i = 0; i < m_size; ++i) {
            const int last = std::min(m_size - 1, i + m_band);
            for (int j = i; j <= last; ++j) {
                const double value = get(i, j);
                y[static_cast<std::size_t>(i)] += value * x[static_cast<std::size_t>(j)];
                if (j != i) {
                    y[static_cast<std::size_t>(j)] += value * x[static_cast<std::size_t>(i)];
                }
            }
        }
        return y;
    }

    /// In place: the upper factor U of U' U; false when a pivot is not positive.
    bool factor() {
        // Works row by row: U(i, i) = sqrt(A(i, i) - sum U(k, i)^2) and U(i, j) = (A(i, j) - sum
        // U(k, i) U(k, j)) / U(i, i), each written over A as soon as it is known.
        for (int i = 0; i < m_size; ++i) {
            const int first = std::max(0, i - m_band);
            double pivot = at(i, i);
            for (int k = first; k < i; ++k) {
                pivot -= at(k, i) * at(k, i);
            }
            // The negated test also rejects a NaN pivot, not only a zero or negative one.
            if (!(pivot > 0.0)) {
                return false;
            }
            at(i, i) = std::sqrt(pivot);
            const int last = std::min(m_size - 1, i + m_band);
            for (int j = i + 1; j <= last; ++j) {
                double sum = at(i, j);
                // Starts k at j - bandwidth, because U(k, j) is outside the band and zero for
                // smaller k.
                for (int k = std::max(first, j - m_band); k < i; ++k) {
                    sum -= at(k, i) * at(k, j);
                }
                at(i, j) = sum / at(i, i);
            }
        }
        return true;
    }

    /// Solves U' U x = b with the factor.
    std::vector<double> solve(std::vector<double> b) {
        // Forward pass: solves U' w = b, with w written over b.
        for (int i = 0; i < m_size; ++i) {
            double sum = b[static_cast<std::size_t>(i)];
            for (int k = std::max(0, i - m_band); k < i; ++k) {
                sum -= at(k, i) * b[static_cast<std::size_t>(k)];
            }
            b[static_cast<std::size_t>(i)] = sum / at(i, i);
        }
        // Backward pass: solves U x = w, again in place.
        for (int i = m_size - 1; i >= 0; --i) {
            double sum = b[static_cast<std::size_t>(i)];
            const int last = std::min(m_size - 1, i + m_band);
            for (int j = i + 1; j <= last; ++j) {
                sum -= at(i, j) * b[static_cast<std::size_t>(j)];
            }
            b[static_cast<std::size_t>(i)] = sum / at(i, i);
        }
        return b;
    }

private:
    int m_size;
    int m_band;
    std::vector<double> m_values;
};

// Expects b to be at least as long as a.
double dot(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += a[i] * b[i];
    }
    return sum;
}

/// P / L times the geometric stiffness on (u1, v1, theta1, u2, v2, theta2), P + compression.
Matrix6 geometricStiffness(double compression, double L) {
    const double c = compression / L;
    const std::array<std::array<double, 4>, 4> terms{{
        {6.0 / 5.0, L / 10.0, -6.0 / 5.0, L / 10.0},
        {L / 10.0, 2.0 * L * L / 15.0, -L / 10.0, -L * L / 30.0},
        {-6.0 / 5.0, -L / 10.0, 6.0 / 5.0, -L / 10.0},
        {L / 10.0, -L * L / 30.0, -L / 10.0, 2.0 * L * L / 15.0},
    }};
    // Spreads the 4x4 terms onto local freedoms 1, 2, 4 and 5 (transverse and rotation). The axial
    // rows 0 and 3 stay zero.
    constexpr std::array<int, 4> place{1, 2, 4, 5};
    Matrix6 G{};
    for (std::size_t r = 0; r < 4; ++r) {
        for (std::size_t s = 0; s < 4; ++s) {
            G[static_cast<std::size_t>(place[r] * 6 + place[s])] = c * terms[r][s];
        }
    }
    return G;
}

/// T' M T for the member's direction (c, s): global from local.
Matrix6 toGlobal(const Matrix6& local, double c, double s) {
    // At each end T turns the two translations through the member's direction and leaves the
    // rotation unchanged.
    Matrix6 T{};
    for (int end = 0; end < 2; ++end) {
        const int o = 3 * end;
        T[static_cast<std::size_t>((o + 0) * 6 + o + 0)] = c;
        T[static_cast<std::size_t>((o + 0) * 6 + o + 1)] = s;
        T[static_cast<std::size_t>((o + 1) * 6 + o + 0)] = -s;
        T[static_cast<std::size_t>((o + 1) * 6 + o + 1)] = c;
        T[static_cast<std::size_t>((o + 2) * 6 + o + 2)] = 1.0;
    }
    Matrix6 global{};
    // Forms global(i, j) = sum over p, q of T(p, i) local(p, q) T(q, j).
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            double sum = 0.0;
            for (int p = 0; p < 6; ++p) {
                for (int q = 0; q < 6; ++q) {
                    sum += T[static_cast<std::size_t>(p * 6 + i)] *
                           local[static_cast<std::size_t>(p * 6 + q)] *
                           T[static_cast<std::size_t>(q * 6 + j)];
                }
            }
            global[static_cast<std::size_t>(i * 6 + j)] = sum;
        }
    }
    return global;
}

// The geometric matrix stays all zero for members that are not in compression.
struct MemberMatrices {
    std::array<int, 6> equations{}; ///< -1 for a held freedom
    Matrix6 stiffness{};
    Matrix6 geometric{};
};

} // namespace

/*
 * Assembly of K and G on the free plane freedoms (node after node in the input's order),
 * banded Cholesky of K, then inverse iteration:
 *   y = G x,  K z = y,  lambda = z'y / z'Gz,  x = z / max|z|
 * until lambda changes by less than 1e-10 of itself.
 */
PlaneBuckling planeBuckling(const AnalysisInput& input, const std::vector<double>& compression) {
    PlaneBuckling result;
    std::unordered_map<int, std::array<double, 3>> coordinates;
    for (const AnalysisInput::Node& node : input.nodes) {
        coordinates[node.number] = node.coordinates;
    }
    // A node with a non-zero code on a plane freedom is held there. Nodes without support codes
    // are free.
    std::unordered_map<int, std::array<int, planeFreedoms>> held;
    for (const AnalysisInput::Codes& codes : input.supports) {
        for (int f = 0; f < planeFreedoms; ++f) {
            held[codes.node][static_cast<std::size_t>(f)] =
                codes.codes[static_cast<std::size_t>(engineFreedom[static_cast<std::size_t>(f)])];
        }
    }
    // Equations of the nodes the members join, in the order of the nodes.
    std::unordered_map<int, bool> joined;
    // Only nodes that some member joins get equations, so a free node with no member does not make
    // K singular.
    for (const AnalysisInput::Element& element : input.elements) {
        joined[element.nodes[0]] = joined[element.nodes[1]] = true;
    }
    std::unordered_map<int, std::array<int, planeFreedoms>> equationOf;
    int equations = 0;
    // Numbers are handed out in order, and held freedoms get -1. For example, a free node gets 0,
    // 1, 2, and a next node held in X gets -1, 3, 4.
    for (const AnalysisInput::Node& node : input.nodes) {
        if (!joined.contains(node.number)) {
            continue;
        }
        std::array<int, planeFreedoms> numbers{};
        for (int f = 0; f < planeFreedoms; ++f) {
            const auto codes = held.find(node.number);
            const bool fixed =
                codes != held.end() && codes->second[static_cast<std::size_t>(f)] != 0;
            numbers[static_cast<std::size_t>(f)] = fixed ? -1 : equations++;
        }
        equationOf[node.number] = numbers;
    }
    std::unordered_map<int, const AnalysisInput::Material*> materials;
    for (const AnalysisInput::Material& material : input.materials) {
        materials[material.set] = &material;
    }
    std::vector<MemberMatrices> members;
    int bandwidth = 0;
    bool anyCompression = false;
    for (std::size_t e = 0; e < input.elements.size(); ++e) {
        const AnalysisInput::Element& element = input.elements[e];
        const auto material = materials.find(element.materialSet);
        // A member whose material set is not in the input is skipped and adds nothing to K or G.
        if (material == materials.end()) {
            continue;
        }
        const std::array<double, 3>& a = coordinates[element.nodes[0]];
        const std::array<double, 3>& b = coordinates[element.nodes[1]];
        const double dx = b[0] - a[0];
        const double dy = b[1] - a[1];
        const double L = std::hypot(dx, dy);
        if (L <= 0.0) {
            continue;
        }
        // localStiffness takes a fixed-size property array, so the set's properties are copied
        // into one.
        std::array<double, propertiesPerSet> D{};
        std::copy(material->second->properties.begin(), material->second->properties.end(),
                  D.begin());
        // Picks out the rows and columns of the plane freedoms from the beam matrix, whose rows
        // are beamDegrees long.
        const BeamMatrix K12 = localStiffness(D, L);
        Matrix6 K{};
        for (std::size_t i = 0; i < 6; ++i) {
            for (std::size_t j = 0; j < 6; ++j) {
                K[i * 6 + j] = K12[static_cast<std::size_t>(localPlaneFreedoms[i] * beamDegrees +
                                                            localPlaneFreedoms[j])];
            }
        }
        // A member with no entry in compression is treated as carrying 0. A member with zero or
        // tensile force gets no geometric stiffness.
        const double P = e < compression.size() ? compression[e] : 0.0;
        MemberMatrices matrices;
        matrices.stiffness = toGlobal(K, dx / L, dy / L);
        if (P > 0.0) {
            matrices.geometric = toGlobal(geometricStiffness(P, L), dx / L, dy / L);
            anyCompression = true;
        }
        for (int end = 0; end < 2; ++end) {
            for (int f = 0; f < planeFreedoms; ++f) {
                matrices.equations[static_cast<std::size_t>(end * 3 + f)] =
                    equationOf[element.nodes[static_cast<std::size_t>(end)]]
                              [static_cast<std::size_t>(f)];
            }
        }
        // The bandwidth is the spread of a member's free equations, so {-1, 3, 4, 5, 6, 7} gives 7
        // - 3 = 4. When every freedom is held, high - low is negative and the running maximum is
        // unchanged.
        int low = equations;
        int high = -1;
        for (int equation : matrices.equations) {
            if (equation >= 0) {
                low = std::min(low, equation);
                high = std::max(high, equation);
            }
        }
        bandwidth = std::max(bandwidth, high - low);
        members.push_back(matrices);
    }
    // Without any compression G is zero and no load factor exists, so this check comes before any
    // factoring.
    if (!anyCompression) {
        result.compressed = false;
        result.failure = "no member is in compression";
        return result;
    }
    BandMatrix stiffness(equations, bandwidth);
    BandMatrix geometric(equations, bandwidth);
    for (const MemberMatrices& member : members) {
        for (std::size_t i = 0; i < 6; ++i) {
            for (std::size_t j = 0; j < 6; ++j) {
                const int row = member.equations[i];
                const int column = member.equations[j];
                if (row >= 0 && column >= 0) {
                    stiffness.add(row, column, member.stiffness[i * 6 + j]);
                    geometric.add(row, column, member.geometric[i * 6 + j]);
                }
            }
        }
    }
    // A non-positive pivot means K is not positive definite on the free freedoms.
    if (!stiffness.factor()) {
        result.failure = "the structure is not stable in its plane";
        return result;
    }
    // Every freedom moved, unevenly, so that no mode is left out of the start.
    std::vector<double> x(static_cast<std::size_t>(equations));
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The start values lie between 0.9 and 1.1 and differ from freedom to freedom.
        x[i] = 1.0 + 0.1 * std::sin(static_cast<double>(i) + 1.0);
    }
    double loadFactor = 0.0;
    for (result.iterations = 1; result.iterations <= mostIterations; ++result.iterations) {
        const std::vector<double> y = geometric.times(x);
        std::vector<double> z = stiffness.solve(y);
        // Since K z = y, z'y equals z'Kz, so the estimate is the Rayleigh quotient z'Kz / z'Gz.
        const double zGz = dot(z, geometric.times(z));
        // If z'Gz is not positive, the compression does not load this shape. The same check rules
        // out a zero z, so largest below is positive.
        if (!(zGz > 0.0)) {
            result.failure = "no buckling mode is driven by the compression";
            return result;
        }
        const double estimate = dot(z, y) / zGz;
        double largest = 0.0;
        for (double value : z) {
            largest = std::max(largest, std::fabs(value));
        }
        // Dividing by the largest magnitude keeps the signs and keeps the vector from growing or
        // shrinking across iterations.
        for (std::size_t i = 0; i < z.size(); ++i) {
            x[i] = z[i] / largest;
        }
        // The test is relative: 1e-10 of the new estimate.
        const bool settled = std::fabs(estimate - loadFactor) <= convergence * std::fabs(estimate);
        loadFactor = estimate;
        if (settled) {
            break;
        }
    }
    result.loadFactor = loadFactor;
    double largestTranslation = 0.0;
    for (const auto& [node, numbers] : equationOf) {
        // Only the two translations set the scale, so the mode ends up with a largest translation
        // of 1. If every translation is held, the scale stays 1.
        for (int f = 0; f < 2; ++f) {
            const int equation = numbers[static_cast<std::size_t>(f)];
            if (equation >= 0) {
                largestTranslation =
                    std::max(largestTranslation, std::fabs(x[static_cast<std::size_t>(equation)]));
            }
        }
    }
    const double scale = largestTranslation > 0.0 ? 1.0 / largestTranslation : 1.0;
    // Every node that a member joins gets an entry, and its held freedoms read 0.
    for (const auto& [node, numbers] : equationOf) {
        std::array<double, 3> moved{};
        for (int f = 0; f < planeFreedoms; ++f) {
            const int equation = numbers[static_cast<std::size_t>(f)];
            moved[static_cast<std::size_t>(f)] =
                equation >= 0 ? scale * x[static_cast<std::size_t>(equation)] : 0.0;
        }
        result.mode[node] = moved;
    }
    return result;
}

} // namespace kav::fea
