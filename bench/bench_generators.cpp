// Generating the largest truss the analysis storage accepts: 92 panels with columns (188 nodes,
// 371 members), as the lattice truss, the Howe roof and the arch truss, from the window's
// fields to the written tables. Goal: well under a millisecond each.

#include "generators/arch_truss.h"
#include "generators/howe_roof.h"
#include "generators/lattice_truss.h"
#include "model/document.h"

#include <benchmark/benchmark.h>

namespace {

using kav::Document;

// L1 1, L2 90, L3 1 with one panel per metre: N = 92. The arch's rise keeps its 1 m
// cantilevers on the circle.
Document largestTruss() {
    Document document;
    kav::GeneratorFields fields;
    fields.texts = {"1", "90", "1", "1", "90", "1", "20", "1.5", "6", "5", "30", "50"};
    fields.includingColumn = kav::CheckState::Ticked;
    document.lattice = fields;
    document.howeRoof = fields;
    document.arch = fields;
    return document;
}

void generateLargest(benchmark::State& state, kav::GeneratorCheck (*generate)(Document&, bool)) {
    Document document = largestTruss();
    for (auto _ : state) {
        kav::GeneratorCheck check = generate(document, true);
        benchmark::DoNotOptimize(check);
        benchmark::DoNotOptimize(document.nodeTable);
    }
    if (document.memberCount != "371") {
        state.SkipWithError("not the largest truss");
    }
}

void BM_GenerateLatticeTruss(benchmark::State& state) {
    generateLargest(state, kav::GenerateLatticeTruss);
}
void BM_GenerateHoweRoof(benchmark::State& state) {
    generateLargest(state, kav::GenerateHoweRoof);
}
void BM_GenerateArchTruss(benchmark::State& state) {
    generateLargest(state, kav::GenerateArchTruss);
}

BENCHMARK(BM_GenerateLatticeTruss)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenerateHoweRoof)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenerateArchTruss)->Unit(benchmark::kMicrosecond);

} // namespace
