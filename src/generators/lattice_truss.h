#pragma once
// The lattice truss window ("Lattice Truss"): a single-slope parallel-chord truss over a middle
// span L2 with cantilevers L1 and L3, optionally on two columns, loaded from the roof loads.
// Also what the Howe roof and the arch truss share with it: reading the twelve fields, the
// chords and verticals, and the supports, columns and loads of a truss.

#include "generators/generated_model.h"
#include "model/document.h"

#include <string_view>

namespace kav {

/// The twelve fields of a truss window as a generator reads them.
struct TrussInput {
    float l1 = 0.0f, l2 = 0.0f, l3 = 0.0f; ///< L1 is 0 when No.Web1 is 0
    int n1 = 0, n2 = 0, n3 = 0;
    float slope = 0.0f, depth = 0.0f;
    float h = 0.0f; ///< "Height" with columns, else 0
    float w = 0.0f; ///< line load, kg/m
    bool includeColumns = false;
    Bearings bearings = Bearings::Fixed; ///< at the supports, or at the column feet

    int n() const { return n1 + n2 + n3; }
};

/// Reads the panel counts, then the lengths, Slope, Depth, Height and the loads, refusing what
/// would give no truss or a wrong one: panel counts are whole, 0 to 8191 and at most 8191 in
/// all; No.Web2 is above 0 (with evenMiddlePanels even as well), so the two supports are two
/// nodes; lengths are not negative, add up to more than 0, and L2, and L1 and L3 where they
/// have panels, are above 0, so no member has zero length; Depth is above 0, and so is Height
/// with columns; Bay Spancing is above 0.
TrussInput readTrussInput(FieldReader& reader, bool includeColumns, bool evenMiddlePanels);

/// Lower chord members 1 to N (group 1), upper chord N + 1 to 2N (group 2), verticals
/// 2N + 1 to 3N + 1 (group 3), the upper chord node N + 1 + i standing above node i.
void addChordsAndVerticals(GeneratedModel& model, int n);

/// Supports on the bearings at the lower chord nodes leftTop and rightTop, or columns (group 5)
/// under them standing on the bearings, then the tributary loads on the upper chord nodes
/// N + 2 to 2N + 2 and the coordinate check.
GeneratorCheck finishTruss(GeneratedModel& model, const TrussInput& input, int leftTop,
                           int rightTop);

/// The lattice truss from the fields: nodes 2N + 2 (2N + 4 with columns), members 4N + 1
/// (4N + 3), or the refusal of readTrussInput.
/// Chord height at x: h + single(Slope * x / L), L = single(L2 + L1 + L3)
Generation buildLatticeTruss(const GeneratorFields& fields, bool includeColumns);

/// Reads the lattice window's fields and writes the model tables; nothing when refused.
GeneratorCheck GenerateLatticeTruss(Document& document, bool includeColumns);

/// What "Apply" of a truss window does: the fields check, then the window's truss built with
/// the tick of "Including Column" and the loads as asked, and written; in every case
/// MainTrussName, MainTrussBay and the design-load caption. The window closes when the result
/// passed.
GeneratorCheck applyTrussWindow(Document& document, GeneratorFields& fields,
                                std::string_view mainTrussName,
                                Generation (*build)(const GeneratorFields&, bool),
                                GeneratedLoads loads);

/// "Apply" of the lattice truss window ("Lattice Truss"), with its loads as asked or combined.
GeneratorCheck applyLatticeTruss(Document& document, GeneratedLoads loads);
GeneratorCheck applyLatticeTruss(Document& document);

} // namespace kav
