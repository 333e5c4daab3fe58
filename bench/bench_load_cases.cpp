// The design of the largest lattice truss (92 panels with columns, 371 members) with the
// advisor's 57 candidates, once with its one set of loads and once with four load cases and
// seven combinations: each further case is one more analysis, each combination one more check
// of every member. Goal: the design with cases under three times the design without. The
// complete checks add rounds of analysis with the chosen sections, each every case again and
// every member checked again (this truss takes 9): goal, each round costs less than the
// specified design of the same loads.
//
// Many cases: the lattice example with 1,000 cases and 1,000 combinations, each case a scaled
// copy of the example's loads and each combination D plus one case. Every step of the design
// is linear in the number of cases and of combinations. Goal: under 5 s.

#include "generators/lattice_truss.h"
#include "input/load_case_operations.h"
#include "model/numbers.h"
#include "model/project_file.h"
#include "model/typed_readers.h"
#include "optimise/search_setup.h"
#include "optimise/truss_search.h"
#include "workflow/design_road.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace kav;

Document largestLattice() {
    Document document = searchProject(Document(), SearchSetup{.keepProject = false,
                                                              .grade = "",
                                                              .grouping = false,
                                                              .completeChecks = std::nullopt});
    GeneratorFields fields;
    fields.texts = {"1", "90", "1", "1", "90", "1", "20", "1.5", "6", "5", "30", "50"};
    fields.includingColumn = CheckState::Ticked;
    document.lattice = fields;
    GenerateLatticeTruss(document, true);
    return document;
}

/// The shown point loads, each force times the factor.
void scalePointLoads(Document& document, double factor) {
    GridTable& loads = document.pointLoadTable;
    for (int row = 1; row < loads.rows(); ++row) {
        for (int col = 2; col <= 3; ++col) {
            const std::string& text = loads.textMatrix(row, col);
            if (!text.empty()) {
                loads.setTextMatrix(row, col, formatMask(std::stod(text) * factor, "0.00"));
            }
        }
    }
}

/// D (3/8 of the generated load), L (5/8), and two winds lifting the roof.
Document withCases() {
    Document document = largestLattice();
    const Document generated = document;
    startLoadCases(document, "D");
    scalePointLoads(document, 0.375);
    const std::pair<const char*, double> others[] = {
        {"L", 0.625}, {"W left", -0.9}, {"W right", -0.7}};
    for (const auto& [name, factor] : others) {
        addLoadCase(document, name);
        document.pointLoadCount = generated.pointLoadCount;
        document.pointLoadTable = generated.pointLoadTable;
        scalePointLoads(document, factor);
    }
    showLoadCase(document, 0);
    auto combination = [](std::string name, std::vector<CaseFactor> factors, double k = 1.0) {
        return LoadCombination{std::move(name), std::move(factors), k};
    };
    document.loadCases.combinations = {
        combination("D", {{"D", 1}}),
        combination("D + L", {{"D", 1}, {"L", 1}}),
        combination("D + 0.6W left", {{"D", 1}, {"W left", 0.6}}),
        combination("D + 0.6W right", {{"D", 1}, {"W right", 0.6}}),
        combination("D + 0.75L + 0.45W left", {{"D", 1}, {"L", 0.75}, {"W left", 0.45}}),
        combination("0.6D + 0.6W left", {{"D", 0.6}, {"W left", 0.6}}),
        combination("0.6D + 0.6W right", {{"D", 0.6}, {"W right", 0.6}}),
    };
    return document;
}

void designRoad(benchmark::State& state, const Document& project) {
    fea::SilentProgress progress;
    for (auto _ : state) {
        Document document = project;
        DesignState design;
        DesignReport report;
        const DesignRoadOutcome outcome = runDesignRoadInMemory(document, design, progress, report);
        if (!outcome.run.ready() || !outcome.analysis.succeeded() || !outcome.design.checked()) {
            state.SkipWithError(outcome.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(design.checks.data());
        if (design.chosenSectionAnalysis) {
            state.counters["rounds"] = design.chosenSectionAnalysis->rounds;
        }
    }
    state.counters["members"] = readWholeNumber(project.memberCount).value_or(0);
    state.counters["cases"] =
        static_cast<double>(std::max<std::size_t>(1, project.loadCases.cases.size()));
}

void BM_DesignOneSetOfLoads(benchmark::State& state) {
    designRoad(state, largestLattice());
}
BENCHMARK(BM_DesignOneSetOfLoads)->Unit(benchmark::kMillisecond);

void BM_DesignFourCasesSevenCombinations(benchmark::State& state) {
    designRoad(state, withCases());
}
BENCHMARK(BM_DesignFourCasesSevenCombinations)->Unit(benchmark::kMillisecond);

Document withCompleteChecks(Document document) {
    document.checks.complete = true;
    return document;
}

void BM_CompleteChecksOneSetOfLoads(benchmark::State& state) {
    designRoad(state, withCompleteChecks(largestLattice()));
}
BENCHMARK(BM_CompleteChecksOneSetOfLoads)->Unit(benchmark::kMillisecond);

void BM_CompleteChecksFourCasesSevenCombinations(benchmark::State& state) {
    designRoad(state, withCompleteChecks(withCases()));
}
BENCHMARK(BM_CompleteChecksFourCasesSevenCombinations)->Unit(benchmark::kMillisecond);

Document latticeExampleWithManyCases(int count) {
    Document document;
    OpenProject(document, std::filesystem::path(KAV_EXAMPLES_DIR) / "lattice-truss.SDS");
    const Document example = document;
    startLoadCases(document, "D");
    for (int index = 1; index < count; ++index) {
        const std::string name = "C" + std::to_string(index);
        addLoadCase(document, name);
        document.pointLoadCount = example.pointLoadCount;
        document.pointLoadTable = example.pointLoadTable;
        scalePointLoads(document, 0.5 + (index % 7) * 0.1);
        document.loadCases.combinations.push_back({"D + " + name, {{"D", 1}, {name, 1}}, 1.0});
    }
    document.loadCases.combinations.push_back({"D", {{"D", 1}}, 1.0});
    showLoadCase(document, 0);
    return document;
}

// The argument is the number of cases and of combinations: three times as many take about three
// times as long.
void BM_DesignManyCasesManyCombinations(benchmark::State& state) {
    designRoad(state, latticeExampleWithManyCases(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DesignManyCasesManyCombinations)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
