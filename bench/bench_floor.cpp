// Column design of 20 levels of 1000 nodes against 200 candidate sections: the floor database
// read and summed, 4 million compression checks, the lightest passing section of every column.
// Goal: under 100 ms and 50 MB. The ColumnDesignMatrix keeps one byte a cell, 4 MB here
// (counter matrix_MB), against the 50 million texts of the whole 101 x 1001 x 501 matrix.

#include "floor/column_design.h"
#include "floor/floor_database.h"
#include "model/numbers.h"
#include "model/table_layouts.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kav {
namespace {

constexpr int levelCount = 20;
constexpr int nodeCount = 1000;
constexpr int candidateCount = 200;

/// A database of 20 levels of 1000 nodes, loads of 500 to 1499 kg a floor.
std::filesystem::path writeDatabase() {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("kav-bench-floor-" + std::to_string(::getpid()) + ".FLO");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (int level = 1; level <= levelCount; ++level) {
        out << "[" << level << "]\r\n";
        for (int node = 1; node <= nodeCount; ++node) {
            out << node << " " << (node % 40) * 4 << " " << (node / 40) * 3 << " "
                << 500 + (node * 7919 + level * 31) % 1000 << "\r\n";
        }
    }
    return file;
}

/// 200 H- and I-sections (and every tenth an angle) in an unsorted weight order.
Document columnDocument() {
    Document document;
    document.floorWizard.levelHeight = "3";
    ApplyLayout(document.chosenSectionTable, layouts::chosenSections, candidateCount + 1, 5, 1, 0);
    for (int row = 1; row <= candidateCount; ++row) {
        const int size = (row * 37) % candidateCount + 1;
        const double weight = 10.0 + size * 1.5;
        const char* kind = row % 10 == 0 ? "L-" : (row % 2 == 0 ? "H-" : "I-");
        GridTable& chosen = document.chosenSectionTable;
        chosen.setTextMatrix(row, 0,
                             std::string(kind) + std::to_string(size) + "X100X" +
                                 formatMask(weight, "0.00") + "(kg/m)");
        chosen.setTextMatrix(row, 1, formatMask(weight / 0.785, "0.00"));
        chosen.setTextMatrix(row, 2, formatMask(weight, "0.00"));
        chosen.setTextMatrix(row, 3, formatMask(1.0 + size * 0.05, "0.00"));
        chosen.setTextMatrix(row, 4, formatMask(size * 10.0, "0.00"));
    }
    return document;
}

void reportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ReadFloorDatabase(benchmark::State& state) {
    const std::filesystem::path file = writeDatabase();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadFloorDatabase(file).database.highestNode);
    }
    std::filesystem::remove(file);
    reportPeakMemory(state);
}
BENCHMARK(BM_ReadFloorDatabase)->Unit(benchmark::kMillisecond);

void BM_DesignColumns(benchmark::State& state) {
    const std::filesystem::path file = writeDatabase();
    const Document unsorted = columnDocument();
    ColumnDesign design;
    std::size_t overStressed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Document document = unsorted; // the chosen sections unsorted again
        state.ResumeTiming();
        const ColumnDesignOutcome outcome = DesignColumns(document, design, file);
        overStressed = outcome.overStressedColumns.size();
        benchmark::DoNotOptimize(design.columnTable.textMatrix(1, 1));
    }
    std::filesystem::remove(file);
    state.counters["matrix_MB"] =
        static_cast<double>(design.matrix.storageBytes()) / (1024.0 * 1024.0);
    state.counters["over_stressed"] = static_cast<double>(overStressed);
    reportPeakMemory(state);
}
BENCHMARK(BM_DesignColumns)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kav
