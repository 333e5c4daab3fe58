// The search for the lightest roof truss: the default search of the advisor's 20 m span
// (cantilevers 2 m, columns 5 m, bays 5 m: three types, depths 0.80 to 2.50 m, middle panels of
// 0.6 to 2.5 m, 1,820 variants) on one and on two threads, and one variant alone.
// Counters: variants, passing, ms_per_variant (wall time over variants), peak_rss_MB.

#include "optimise/search_setup.h"
#include "optimise/truss_search.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sys/resource.h>

namespace {

using namespace kav;

TrussSearchSpace defaultSpace() {
    TrussSearchSpace space;
    space.values = {2, 20, 2, 5, 5};
    return space;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_DefaultSearch(benchmark::State& state) {
    const TrussSearchSpace space = defaultSpace();
    const std::vector<TrussVariant> variants = trussVariants(space);
    const Document project = searchProject(Document(), SearchSetup{.keepProject = false,
                                                                   .grade = "",
                                                                   .grouping = false,
                                                                   .completeChecks = std::nullopt});
    SearchRun run;
    run.jobs = static_cast<int>(state.range(0));
    std::size_t passing = 0;
    std::chrono::duration<double, std::milli> took{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const SearchOutcome outcome = searchTrusses(project, variants, space.values.s, run);
        took += std::chrono::steady_clock::now() - start;
        passing = outcome.ranking.size();
        benchmark::DoNotOptimize(outcome.ranking.data());
    }
    const double variantCount = static_cast<double>(variants.size());
    state.counters["variants"] = variantCount;
    state.counters["passing"] = static_cast<double>(passing);
    state.counters["ms_per_variant"] =
        took.count() / (variantCount * static_cast<double>(state.iterations()));
    state.counters["peak_rss_MB"] = peakMegabytes();
}
BENCHMARK(BM_DefaultSearch)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

void BM_OneVariant(benchmark::State& state) {
    const TrussSearchSpace space = defaultSpace();
    const TrussVariant proposal{AdvisorTrussType::LatticeTruss,
                                proposeTruss(space.values, AdvisorTrussType::LatticeTruss)};
    const Document project = searchProject(Document(), SearchSetup{.keepProject = false,
                                                                   .grade = "",
                                                                   .grouping = false,
                                                                   .completeChecks = std::nullopt});
    for (auto _ : state) {
        benchmark::DoNotOptimize(designVariant(project, proposal, space.values.s));
    }
}
BENCHMARK(BM_OneVariant)->Unit(benchmark::kMillisecond);

} // namespace
