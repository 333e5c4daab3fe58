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

/// R before the profile: the mesh tables and one element's matrix, NST^2 (exact even for sizes
/// whose products pass the range of an int).
long long rStorageBeforeProfile(const ProblemSize& size);

/// Checked once the control record is read, before any table is sized from it: throws
/// InputFileFailure when a size is negative, and prints the ERROR 01 lines and throws when the
/// mesh tables, or the R mesh tables with one element's matrix, are beyond the arrays. The
/// arrays the engine then sizes are bounded by the limits, whatever the deck asks for.
void requireMeshFits(Engine& engine);

} // namespace kav::fea
