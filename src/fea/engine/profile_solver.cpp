#include "fea/engine/profile_solver.h"

#include "fea/engine/input_file_failure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kav::fea {

namespace {

/// Loss of significance reported when a reduced pivot falls below this part of its original.
constexpr double digitLossTolerance = 1e-7;

/// Four doubles side by side: the running sums of terms 4k, 4k + 1, 4k + 2 and 4k + 3.
using DoubleQuad = double __attribute__((vector_size(32)));

/// sum a(i) b(i), i = 0 .. count - 1, over contiguous memory. Four running sums let the
/// processor overlap the multiply-adds that dominate the factorisation. The sums are the same
/// whatever the processor: lane k always gathers the terms 4j + k, the tail goes to lane 0,
/// and the lanes are added as (0 + 1) + (2 + 3). Where AVX is there the four lanes are one
/// register, elsewhere two SSE2 pairs.
__attribute__((target_clones("avx2", "default"))) double dot(const double* a, const double* b,
                                                             int count) {
    DoubleQuad sums = {0.0, 0.0, 0.0, 0.0};
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        DoubleQuad left;
        DoubleQuad right;
        std::memcpy(&left, a + i, sizeof left);
        std::memcpy(&right, b + i, sizeof right);
        sums += left * right;
    }
    double sum0 = sums[0];
    for (; i < count; ++i) {
        sum0 += a[i] * b[i];
    }
    return (sum0 + sums[1]) + (sums[2] + sums[3]);
}

void warn(ProgressSink& progress, const char* before, int j, const char* after) {
    progress.addLine(before + std::to_string(j) + after);
}

} // namespace

void RequireElementNodes(EngineState& state) {
    const ProblemSize& size = state.size;
    for (int e = 1; e <= size.NUMEL; ++e) {
        for (int k = 1; k <= size.NEN; ++k) {
            const int node = std::abs(state.IX(k, e));
            if (node > size.NUMNP) {
                throw InputFileFailure("element " + std::to_string(e) + " names node " +
                                       std::to_string(node) + ", beyond the table of nodes");
            }
        }
    }
}

void ComputeProfile(EngineState& state) {
    RequireElementNodes(state);
    const ProblemSize& size = state.size;
    state.equationNumbers.assign(state.boundaryCodes.size(), 0);
    int NEQ = 0;
    for (int n = 1; n <= size.NUMNP; ++n) {
        for (int j = 1; j <= size.NDF; ++j) {
            if (state.code(j, n) == 0) {
                state.equation(j, n) = ++NEQ;
            }
        }
    }

    // Column heights, kept in the pointer table until they become pointers.
    std::vector<int>& JD = state.diagonalPointers;
    JD.assign(static_cast<std::size_t>(NEQ) + 1, 0);
    std::vector<int> elementEquations;
    elementEquations.reserve(static_cast<std::size_t>(size.NST()));
    for (int e = 1; e <= size.NUMEL; ++e) {
        elementEquations.clear();
        for (int k = 1; k <= size.NEN; ++k) {
            int node = std::abs(state.IX(k, e));
            if (node == 0) {
                continue;
            }
            for (int j = 1; j <= size.NDF; ++j) {
                if (int a = state.equation(j, node); a != 0) {
                    elementEquations.push_back(a);
                }
            }
        }
        // Every pair of the element's equations couples, so the height of a column is set by
        // the element's smallest equation number.
        if (elementEquations.empty()) {
            continue;
        }
        int lowest = *std::min_element(elementEquations.begin(), elementEquations.end());
        for (int a : elementEquations) {
            JD[a] = std::max(JD[a], a - lowest);
        }
    }

    long long NAD = 1;
    if (NEQ >= 1) {
        JD[1] = 1;
    }
    for (int e = 2; e <= NEQ; ++e) {
        JD[e] += 1;
        NAD += JD[e];
    }
    for (int e = 2; e <= NEQ; ++e) {
        JD[e] += JD[e - 1];
    }
    state.NEQ = NEQ;
    state.NAD = NAD;
}

void AssembleElement(EngineState& state, std::span<const double> S, std::span<const double> P,
                     std::span<const int> LD, int NEL, bool addMatrix, bool addVector) {
    const int NDF = state.size.NDF;
    const int NST = state.size.NST();
    const int rows = NEL * NDF;
    const int* JD = state.diagonalPointers.data();
    double* A = state.profileMatrix.data();
    double* b = state.rightHandSide.data();
    for (int r = 0; r < rows; ++r) {
        int e = std::abs(LD[r]);
        if (e == 0) {
            continue;
        }
        if (addVector) {
            b[e] += P[r];
        }
        if (addMatrix) {
            const double* row = S.data() + static_cast<std::ptrdiff_t>(r) * NST;
            int diagonal = JD[e] - e;
            for (int c = 0; c < rows; ++c) {
                int e2 = std::abs(LD[c]);
                if (e2 > 0 && e2 <= e) {
                    A[diagonal + e2] += row[c];
                }
            }
        }
    }
}

void SolveProfile(std::span<double> AValues, std::span<double> bValues,
                  std::span<const int> JDValues, int NEQ, bool factor, bool reduce,
                  ProgressSink& progress) {
    double* A = AValues.data();
    double* b = bValues.data();
    const int* JD = JDValues.data();

    progress.addLine(" TOTAL  NOS. EQUATION >>>>>>>>>>>>" + std::to_string(NEQ));
    if (factor && reduce) {
        progress.addLine("");
        progress.addLine(" << PERFORMING TRIANGULARIZATION AND FORWARD LOAD REDUCTION >");
        progress.addLine("");
    } else if (factor) {
        progress.addLine(" <<<<< PERFORMING  TRIANGULARIZATION >>>>>>");
        progress.addLine("");
    }

    CounterLine equationCounter(progress, "+CURRENT ACTIVE EQUATION NOS. ===>");
    int jr = 0; // position of the previous diagonal
    for (int j = 1; j <= NEQ; ++j) {
        equationCounter.report(j);
        const int jd = JD[j];
        const int jh = jd - jr; // terms in column j
        const int is = j - jh + 2;
        const double dd = A[jd];
        if (jh >= 2) {
            if (jh > 2 && factor) {
                // U(i, j) = A(i, j) - sum U(m, i) U(m, j) over the rows the columns share
                int k = jr + 2;
                int id = JD[is - 1];
                for (int i = is; i <= j - 1; ++i) {
                    int ir = id;
                    id = JD[i];
                    int ih = std::min(id - ir - 1, i - is + 1);
                    if (ih > 0) {
                        A[k] -= dot(A + k - ih, A + id - ih, ih);
                    }
                    ++k;
                }
            }
            if (factor) {
                // Scale by the reciprocal pivots and reduce the diagonal.
                for (int i = jr + 1; i <= jd - 1; ++i) {
                    int id = JD[i + j - jd];
                    double d = A[i];
                    A[i] *= A[id];
                    A[jd] -= d * A[i];
                }
                if (A[jd] * dd < 0) {
                    warn(progress, "     **WARNING 01** SIGN OF EQUATION", j, " CHANGED IN ACTCOL");
                }
                if (std::fabs(A[jd]) < digitLossTolerance * std::fabs(dd)) {
                    warn(progress, "     **WARNING 02** EQUATION", j,
                         " LOST AT LEAST 7 SIGNIFICANT DIGITS IN ACTCOL");
                }
                if (A[jd] == 0) {
                    warn(progress, "     **WARNING 03** PIVOT OF EQUATION", j,
                         " IS ZERO IN ACTCOL");
                }
            }
            if (reduce) {
                b[j] -= dot(A + jr + 1, b + is - 1, jh - 1);
            }
        }
        if (factor && A[jd] != 0) {
            A[jd] = 1.0 / A[jd];
        }
        jr = jd;
    }

    if (!reduce) {
        return;
    }
    for (int i = 1; i <= NEQ; ++i) {
        b[i] *= A[JD[i]];
    }
    progress.addLine("");
    progress.addLine(" <<<<<<<<<<<<< PERFORMING BACKWARD SUBSTITUTE >>>>>>>>>>>> >>");
    progress.addLine("");
    if (NEQ < 1) {
        // The substitution starts at j = NEQ and reports j - 1 before it stops.
        equationCounter.report(NEQ - 1);
        return;
    }
    int j = NEQ;
    int jd = JD[NEQ];
    while (true) {
        const double d = b[j];
        --j;
        equationCounter.report(j);
        if (j <= 0) {
            break;
        }
        const int jrow = JD[j];
        if (jd - jrow > 1) {
            const int is = j - jd + jrow + 2;
            const int k = jrow - is + 1;
            for (int i = is; i <= j; ++i) {
                b[i] -= A[i + k] * d;
            }
        }
        jd = jrow;
    }
}

} // namespace kav::fea
