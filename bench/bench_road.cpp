// The analysis road as "4. Run" and "Design" take it, from the model tables: the deck written
// from the document, the engine and its listing, and the member forces read back.
//   (a) the largest lattice truss that fits the engine's storage: 92 panels with columns,
//       numbered as the lattice generator numbers it (lower chord 1..N+1, upper chord above),
//       371 members, 1,128 equations;
//   (b) a floor grid of 10 by 10 bays of 4 m, every beam loaded.

#include "fea/deck_writer.h"
#include "fea/engine/analysis_run.h"
#include "fea/engine/deck_reader.h"
#include "fea/listing_reader.h"
#include "model/document.h"
#include "model/numbers.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using kav::Document;

struct Model {
    kav::StructureKind kind;
    std::vector<std::pair<double, double>> nodes;
    std::vector<std::pair<int, int>> members;
    std::vector<int> supports; ///< pinned at the bases
    std::vector<std::pair<int, double>> pointLoads;
    double uniformLoad = 0; ///< on every member, kg/m
};

void setRows(kav::GridTable& table, const kav::TableLayout& layout, std::size_t count,
             std::string& countText) {
    countText = std::to_string(count);
    kav::applyCountLayout(table, layout, countText);
}

Document documentOf(const Model& model) {
    Document document;
    document.structureKind = model.kind;
    setRows(document.nodeTable, kav::layouts::node, model.nodes.size(), document.nodeCount);
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        int row = static_cast<int>(i) + 1;
        document.nodeTable.setTextMatrix(row, 1, std::to_string(row));
        document.nodeTable.setTextMatrix(row, 2, kav::formatMask(model.nodes[i].first, "0.00"));
        document.nodeTable.setTextMatrix(row, 3, kav::formatMask(model.nodes[i].second, "0.00"));
    }
    setRows(document.memberTable, kav::layouts::member, model.members.size(), document.memberCount);
    for (std::size_t i = 0; i < model.members.size(); ++i) {
        int row = static_cast<int>(i) + 1;
        kav::WriteRow(document.memberTable, row, row, model.members[i].first,
                      model.members[i].second);
        document.memberTable.setTextMatrix(row, 6, "1");
    }
    setRows(document.supportTable, kav::layouts::support, model.supports.size(),
            document.supportCount);
    for (std::size_t i = 0; i < model.supports.size(); ++i) {
        kav::WriteRow(document.supportTable, static_cast<int>(i) + 1, model.supports[i], 1, 1, 0);
    }
    if (!model.pointLoads.empty()) {
        setRows(document.pointLoadTable, kav::layouts::pointLoad, model.pointLoads.size(),
                document.pointLoadCount);
        for (std::size_t i = 0; i < model.pointLoads.size(); ++i) {
            int row = static_cast<int>(i) + 1;
            document.pointLoadTable.setTextMatrix(row, 1,
                                                  std::to_string(model.pointLoads[i].first));
            document.pointLoadTable.setTextMatrix(row, 2, "0");
            document.pointLoadTable.setTextMatrix(row, 3,
                                                  kav::formatMask(model.pointLoads[i].second, "0"));
        }
    }
    if (model.uniformLoad != 0) {
        setRows(document.uniformLoadTable, kav::layouts::uniformLoad, model.members.size(),
                document.uniformLoadCount);
        for (std::size_t i = 0; i < model.members.size(); ++i) {
            int row = static_cast<int>(i) + 1;
            document.uniformLoadTable.setTextMatrix(row, 1, std::to_string(row));
            document.uniformLoadTable.setTextMatrix(row, 2,
                                                    kav::formatMask(model.uniformLoad, "0"));
        }
    }
    return document;
}

/// N panels of 1 m, chords 0.8 m apart, columns of 4 m under both ends.
Model latticeTruss(int panels) {
    Model model{kav::StructureKind::Truss, {}, {}, {}, {}, 0};
    for (int i = 0; i <= panels; ++i) {
        model.nodes.push_back({i, 4.0});
    }
    for (int i = 0; i <= panels; ++i) {
        model.nodes.push_back({i, 4.8});
    }
    model.nodes.push_back({0, 0});
    model.nodes.push_back({panels, 0});
    auto lower = [](int i) { return i + 1; };
    auto upper = [panels](int i) { return panels + 2 + i; };
    for (int i = 0; i < panels; ++i) {
        model.members.push_back({lower(i), lower(i + 1)});
        model.members.push_back({upper(i), upper(i + 1)});
        model.members.push_back({lower(i), upper(i)});
        model.members.push_back({lower(i), upper(i + 1)});
    }
    model.members.push_back({lower(panels), upper(panels)});
    int firstBase = 2 * panels + 3;
    model.members.push_back({firstBase, lower(0)});
    model.members.push_back({firstBase + 1, lower(panels)});
    model.supports = {firstBase, firstBase + 1};
    for (int i = 0; i <= panels; ++i) {
        model.pointLoads.push_back({upper(i), -400});
    }
    return model;
}

/// Bays of 4 m, nodes row by row, beams along X first, then along Y; the four corners held.
Model floorGrid(int bays) {
    Model model{kav::StructureKind::Floor, {}, {}, {}, {}, -1500};
    const int line = bays + 1;
    for (int m = 0; m <= bays; ++m) {
        for (int j = 0; j <= bays; ++j) {
            model.nodes.push_back({4.0 * j, 4.0 * m});
        }
    }
    for (int m = 0; m <= bays; ++m) {
        for (int k = 1; k <= bays; ++k) {
            model.members.push_back({k + line * m, k + 1 + line * m});
        }
    }
    for (int k = 0; k < bays; ++k) {
        for (int l = 1; l <= line; ++l) {
            model.members.push_back({l + line * k, l + line * (k + 1)});
        }
    }
    for (int node = 1; node <= line * line; ++node) {
        model.supports.push_back(node);
    }
    return model;
}

void analysisRoad(benchmark::State& state, const Model& model) {
    Document document = documentOf(model);
    std::size_t listingBytes = 0;
    for (auto _ : state) {
        std::string deckText = kav::analysisDeckText(document);
        kav::fea::DeckReader deck = kav::fea::DeckReader::fromText(deckText);
        std::ostringstream listing;
        kav::fea::SilentProgress progress;
        auto outcome = kav::fea::RunAnalysis(deck, listing, progress);
        if (!outcome.succeeded()) {
            state.SkipWithError(outcome.reason.c_str());
            break;
        }
        std::string listingText = listing.str();
        const kav::AnalysisResults results = kav::readAnalysisResultsText(listingText);
        listingBytes = listingText.size();
        benchmark::DoNotOptimize(results.members.size());
    }
    state.counters["members"] = static_cast<double>(model.members.size());
    state.counters["listing_kB"] = static_cast<double>(listingBytes) / 1024;
}

void latticeTrussRoad(benchmark::State& state) {
    analysisRoad(state, latticeTruss(92));
}
BENCHMARK(latticeTrussRoad)->Unit(benchmark::kMillisecond);

void floorGridRoad(benchmark::State& state) {
    analysisRoad(state, floorGrid(10));
}
BENCHMARK(floorGridRoad)->Unit(benchmark::kMillisecond);

} // namespace
