#pragma once
// Small floors for the floor tests: tables filled from rows of texts, a model typed by hand,
// the analysis road in a scratch folder.

#include "fea/deck_writer.h"
#include "fea/engine/analysis_run.h"
#include "fea/listing_reader.h"
#include "model/document.h"
#include "model/table_layouts.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kav::testing {

using Rows = std::vector<std::vector<std::string>>;

/// The count and its table by the count rule, then the rows from column 1.
inline void fillTable(GridTable& table, const TableLayout& layout, std::string& count,
                      const Rows& rows) {
    count = std::to_string(rows.size());
    applyCountLayout(table, layout, count);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t col = 0; col < rows[row].size(); ++col) {
            table.setTextMatrix(static_cast<int>(row) + 1, static_cast<int>(col) + 1,
                                rows[row][col]);
        }
    }
}

/// A floor of nodes, members (number, node 1, node 2) and supported nodes.
inline Document floorModel(const Rows& nodes, const Rows& members, const Rows& supports) {
    Document document;
    document.structureKind = StructureKind::Floor;
    fillTable(document.nodeTable, layouts::node, document.nodeCount, nodes);
    fillTable(document.memberTable, layouts::member, document.memberCount, members);
    fillTable(document.supportTable, layouts::support, document.supportCount, supports);
    return document;
}

/// Writes the deck, runs the engine and reads the member forces back.
inline void analyse(Document& document, const ScratchFolder& folder) {
    WriteAnalysisDeck(document, folder / "kav.dat");
    fea::SilentProgress progress;
    const fea::AnalysisOutcome outcome =
        fea::RunAnalysis(folder / "kav.dat", folder / "kav.out", progress);
    ASSERT_TRUE(outcome.succeeded()) << outcome.reason;
    document.analysis = readAnalysisResults(folder / "kav.out");
    document.analysis.revision = document.revision();
    showMemberForces(document.memberForceTable, document.analysis);
}

/// A column of a table, rows 1 to the last, as texts.
inline std::vector<std::string> column(const GridTable& table, int col) {
    std::vector<std::string> texts;
    for (int row = 1; row < table.rows(); ++row) {
        texts.push_back(table.textMatrix(row, col));
    }
    return texts;
}

} // namespace kav::testing
