#pragma once
// The storage plan of the analysis: the engine's tables count against two arrays, the M array
// of whole numbers (100,000 slots) and the R array of reals (350,000 slots). The sizes below
// are the positions at which each stage of the analysis ends in those arrays.

#include "fea/engine/engine.h"

namespace kav::fea {

enum class StorageArray { M, R };

inline constexpr long long mArrayLimit = 100000;
inline constexpr long long rArrayLimit = 350000;

/// 1 + NEN1 NUMEL + NDF NUMNP + NUMMAT + 2 NDF NUMNP: M before the equations are numbered.
long long mStorageBeforeProfile(const ProblemSize& size);
/// 1 + NEN1 NUMEL + NDF NUMNP + NUMMAT + NEQ: M with the diagonal pointers.
long long mStorageWithProfile(const ProblemSize& size, int NEQ);
/// 1 + NDM NUMNP + NUMNP + 10 NUMMAT + NDF NUMNP + NST^2 + NAD + 3 NEQ: R up to the spare vector.
long long rStorage(const ProblemSize& size, long long NAD, int NEQ);

/// Prints the storage line of an array, or the ERROR 01 lines and throws InputFileFailure
/// when the required size is beyond the array.
void CheckStorage(Engine& engine, long long required, StorageArray array);

/// Throws InputFileFailure when the sizes are negative or the mesh tables alone overflow the
/// arrays (the mesh input stores into them before any storage check).
void requireMeshFits(const ProblemSize& size);

} // namespace kav::fea
