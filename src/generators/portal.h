#pragma once
// The beam roof window ("Beam Roof", title "Portal"): a pitched rafter of straight members of
// about one metre each along the Howe roof's gable line, optionally on two columns, loaded at
// every rafter node from the roof loads. The panel counts follow from the lengths.

#include "generators/howe_roof.h"

namespace kav {

/// The portal's member counts: N1 = integer part of L1, N2 = 2 x integer part of (L2 / 2),
/// N3 = integer part of L3 (each at most the int range, so that their sum cannot overflow).
struct PortalPanels {
    long long n1 = 0;
    long long n2 = 0;
    long long n3 = 0;
    long long n() const { return n1 + n2 + n3; }
};
PortalPanels portalPanels(float l1, float l2, float l3);

/// The largest rafter member count: N + 3 nodes with columns stay within 16 bits.
inline constexpr int maximumPortalMembers = 32764;

/// The portal from its eight fields: N + 1 nodes and N members (N + 3 and N + 2 with columns),
/// the rafter in group 1 and the columns in group 2. Lengths must not be negative and L2 at
/// least 2 (shorter spans leave no frame); Height is above 0 with columns and Bay Spancing
/// above 0.
Generation buildPortal(const GeneratorFields& fields, bool includeColumns);

/// Reads the portal window's fields and writes the model tables.
GeneratorCheck GeneratePortal(Document& document, bool includeColumns);

/// "Apply" of the portal window: the check of its eight fields, the generator with the tick of
/// "Including Column", and in every case the design-load caption. MainTrussName and
/// MainTrussBay are left as they are. Loads as asked or combined.
GeneratorCheck applyPortal(Document& document, GeneratedLoads loads);
GeneratorCheck applyPortal(Document& document);

} // namespace kav
