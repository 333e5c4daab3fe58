#pragma once
// The Howe roof window ("Howe Roof"): a gable truss whose chords rise from the two supports to
// a ridge at mid-span and go on at the same pitch over the cantilevers, the upper chord raised
// vertically by the depth, with diagonals that mirror at the ridge. Also the gable line that the
// portal's rafter follows and the parts the arch truss shares with it.

#include "generators/lattice_truss.h"

namespace kav {

/// Nodes 1 to N + 1 along the gable line P0 (0, h), P1 (L1, h + y1), P2 (L2 / 2 + L1,
/// h + Slope + y1), P3 (L2 + L1, h + y1), P4 (L2 + L1 + L3, h + y1 - y3): P0 to P1 in N1 parts
/// from node 1, P1 to P2 and P2 to P3 in N2 / 2 parts from nodes N1 + 1 and
/// R = N1 + N2 / 2 + 1, P3 to P4 in N3 parts from T = R + N2 / 2. N2 even and above 0, L2 above 0.
/// y1 = single((L1 / (L2 / 2)) x Slope), y3 = single(Slope x (L3 / (L2 / 2)))
void divideGableLine(GeneratedModel& model, float l1, float l2, float l3, float slope, float h,
                     int n1, int n2, int n3);

/// The upper chord: node N + 1 + i at the X of node i and its Y raised by the depth.
/// Y(N + 1 + i) = single(Y(i) + Depth)
void raiseUpperChord(GeneratedModel& model, int n, float depth);

/// The lower chord node K + 1 at the ridge: K = N1 + N2 / 2, formed as a real and rounded,
/// halves to even.
int ridgePanel(int n1, int n2);

/// The diagonals (group 4): (k + 1, N + 1 + k) for k = 1 to K, then (k + 1, N + 3 + k) for
/// k = K to N - 1, a V pointing down at the lower node K + 1.
void addRidgeDiagonals(GeneratedModel& model, int n, int k);

/// The Howe roof from the fields: 2N + 2 nodes and 4N + 1 members (2N + 4 and 4N + 3 with
/// columns), or the refusal of readTrussInput, No.Web2 even.
Generation buildHoweRoof(const GeneratorFields& fields, bool includeColumns);

/// Reads the Howe roof window's fields and writes the model tables.
GeneratorCheck GenerateHoweRoof(Document& document, bool includeColumns);

/// "Apply" of the Howe roof window; MainTrussName becomes "Howe Truss"; loads as asked or
/// combined.
GeneratorCheck applyHoweRoof(Document& document, GeneratedLoads loads);
GeneratorCheck applyHoweRoof(Document& document);

/// What leaving "No.Web2" (and the portal's "L2") does to its text: the decimal text of
/// RoundUpToEven of its whole number ("5" becomes "6", "" becomes "0"). A value beyond 16 bits
/// is left as typed.
void roundFieldUpToEven(std::string& text);

} // namespace kav
