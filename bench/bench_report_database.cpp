// Reading a report database of 1,000,000 lines, the steel of a very large job, into the window's
// table and its summary. Goal: under 2 s and under 500 MB (run it alone for a true peak:
// --benchmark_filter=ReportDatabase).

#include "report/report_database.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kav {
namespace {

constexpr int lineCount = 1'000'000;
constexpr int sectionCount = 40;

/// A database of many sets over 40 sections, as "Add" writes it.
std::filesystem::path writeLargeDatabase() {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "kav-bench-report-database.Rep";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int line = 0; line < lineCount; ++line) {
        const int section = line % sectionCount;
        out << 'T' << line / 8 << " H-" << 100 + 2 * section << "X100X" << 17 + section
            << ".2(kg/m) 17.20 3.00 51.60 2 6 103.2\r\n";
    }
    return path;
}

void BM_ReadReportDatabase(benchmark::State& state) {
    const std::filesystem::path path = writeLargeDatabase();
    for (auto _ : state) {
        ReportDatabase database;
        if (!readReportDatabase(path, database).empty() ||
            database.reportDatabaseTable.dataRows() != lineCount) {
            state.SkipWithError("the database was not read whole");
            break;
        }
        benchmark::DoNotOptimize(database);
    }
    std::filesystem::remove(path);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ReadReportDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace kav
