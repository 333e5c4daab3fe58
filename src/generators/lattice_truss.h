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
    bool nothingToGenerate = false; ///< No.Web1 and No.Web2 both 0

    int n() const { return n1 + n2 + n3; }
};

/// Reads the panel counts (plainCounts: each text one plain number), then, unless No.Web1 and
/// No.Web2 are both 0, the lengths, Slope, Depth, Height and the loads. Panel counts are 0 to
/// 8191 and add up to at most 8191; lengths must not be negative.
TrussInput readTrussInput(FieldReader& reader, bool plainCounts, bool includeColumns);

/// Lower chord members 1 to N (group 1), upper chord N + 1 to 2N (group 2), verticals
/// 2N + 1 to 3N + 1 (group 3), the upper chord node N + 1 + i standing above node i.
void addChordsAndVerticals(GeneratedModel& model, int n);

/// Supports at the lower chord nodes leftTop and rightTop, or columns (group 5) under them,
/// then the tributary loads on the upper chord nodes N + 2 to 2N + 2 and the coordinate check.
GeneratorCheck finishTruss(GeneratedModel& model, const TrussInput& input, int leftTop,
                           int rightTop);

/// The lattice truss from the fields: nodes 2N + 2 (2N + 4 with columns), members 4N + 1
/// (4N + 3). Refuses a total length L1 + L2 + L3 of 0.
/// Chord height at x: h + single(Slope * x / L), L = single(L2 + L1 + L3)
Generation buildLatticeTruss(const GeneratorFields& fields, bool includeColumns);

/// Reads the lattice window's fields and writes the model tables; nothing when refused or when
/// No.Web1 and No.Web2 are both 0.
GeneratorCheck GenerateLatticeTruss(Document& document, bool includeColumns);

/// What "Apply" of a truss window does: the fields check, then the generator with the tick of
/// "Including Column"; in every case MainTrussName, MainTrussBay and the design-load caption.
/// The window closes when the result passed.
GeneratorCheck applyTrussWindow(Document& document, GeneratorFields& fields,
                                std::string_view mainTrussName,
                                GeneratorCheck (*generate)(Document&, bool));

/// "Apply" of the lattice truss window ("Lattice Truss").
GeneratorCheck applyLatticeTruss(Document& document);

} // namespace kav
