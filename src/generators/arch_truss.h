#pragma once
// The arch truss window ("Arch Truss"): the lower chord follows the circle through the two
// supports and a crown at mid-span, continued on the same circle over the cantilevers; the
// upper chord is the lower chord raised by the depth. Members, supports, columns and loads are
// those of the Howe roof.

#include "generators/howe_roof.h"

namespace kav {

/// The radius of the circle through the supports and the crown, single precision, with
/// c = single(span / 2) and 0.017453292 radians per degree in both places:
/// R = f + c x tan((90 - 2 x atan(f / c) / 0.017453292) x 0.017453292)
float arcRadius(float span, float f);

/// The n + 1 points of the arc from x = xa to x = xb at indices start to start + n, in the
/// frame whose origin is the circle's centre; n at least 1 (std::invalid_argument otherwise).
/// dx = single((xb - xa) / n); X(start) = xa, X(i) = single(X(i - 1) + dx);
/// Y(i) = single(sqrt(R^2 - X(i)^2)) in double, R = arcRadius(span, f)
/// A point that rounding puts a hair outside the circle lies on it (Y = 0); the generator
/// refuses cantilevers that reach beyond it.
void ArcPoints(float span, float f, float xa, float xb, int n, int start, std::span<float> x,
               std::span<float> y);

/// The arch truss from the fields: 2N + 2 nodes and 4N + 1 members (2N + 4 and 4N + 3 with
/// columns), moved so that the lower chord end that lies lower is at height 0 (at Height with
/// columns) and the left end at x = 0. Refused as readTrussInput refuses (an odd No.Web2 is
/// taken: it moves the V of the diagonals off the crown), and when Slope is negative or a
/// cantilever reaches beyond the circle.
/// Lower chord moved: X' = single(X + L1 + L2 / 2), Y' = single(Y - min(Y(1), Y(N + 1)) + h);
/// then the upper chord Y(N + 1 + i) = single(Y'(i) + Depth)
Generation buildArchTruss(const GeneratorFields& fields, bool includeColumns);

/// Reads the arch truss window's fields and writes the model tables.
GeneratorCheck GenerateArchTruss(Document& document, bool includeColumns);

/// "Apply" of the arch truss window; MainTrussName becomes "Arch Truss"; loads as asked or
/// combined.
GeneratorCheck applyArchTruss(Document& document, GeneratedLoads loads);
GeneratorCheck applyArchTruss(Document& document);

} // namespace kav
