#pragma once
// The symmetric profile (skyline, active-column) equation solver: equation numbering and
// diagonal pointers, assembly of element matrices and vectors, factorisation in place,
// forward reduction and back substitution.
//
// Profile storage: the upper triangle of K column after column, each column from its first
// non-zero row down to its diagonal. With JD(e) the position of the diagonal of column e,
// the term of row r <= e of column e is A(JD(e) - e + r). All arrays here are 1-based
// (slot 0 unused) and belong to the caller.

#include "fea/engine/engine.h"

#include <span>

namespace kav::fea {

/// Ends the run with an InputFileFailure when an element names a node beyond the table of
/// nodes: a mesh read again with fewer nodes keeps the elements of the first one.
void RequireElementNodes(EngineState& state);

/// Numbers the equations node after node (restrained degrees of freedom get 0) and computes
/// the column heights, the diagonal pointers, NEQ and NAD from the element connectivity.
void ComputeProfile(EngineState& state);

/// Adds an element's matrix S (NST x NST, row-major) and vector P into the profile matrix and
/// the right-hand side. LD holds the equation of degree of freedom j of local node k at
/// (k - 1) x NDF + j - 1; only local nodes 1 to NEL are visited.
void AssembleElement(EngineState& state, std::span<const double> S, std::span<const double> P,
                     std::span<const int> LD, int NEL, bool addMatrix, bool addVector);

/// Solves A u = b in place. With factor, A is replaced by its factors U' D U (off-diagonal
/// terms of the unit upper triangle, reciprocal pivots on the diagonal, 0 for a zero pivot);
/// with reduce, b is reduced with the factors in A and back-substituted into the solution.
/// Progress lines and the pivot warnings go to progress.
void SolveProfile(std::span<double> A, std::span<double> b, std::span<const int> JD, int NEQ,
                  bool factor, bool reduce, ProgressSink& progress);

} // namespace kav::fea
