// The undo history on a model of 1000 members (501 nodes, 500 point loads, a section per
// member): what each change operation costs the history, which takes a snapshot of the model
// sharing every table that did not change with the one before.
//
// Goal: a keystroke, a shown change and an undo each well under a millisecond, so that neither
// typing nor a window's redraw waits for the history. Measured (RelWithDebInfo, 2 cores): a key
// 50 to 70 us of CPU, a shown change 32 us, an undo and its redo 160 us, a whole snapshot 100 us. A step keeps only the tables it changed:
// typing into the member table keeps one table of 1001 x 7 texts (about 0.25 MB), so 100 steps
// of it stay near 25 MB.

#include "model/document.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

using kav::Document;
using kav::DocumentPart;
using kav::GridTable;

constexpr int members = 1000;
constexpr int nodes = members / 2 + 1;

/// A chain of nodes with a member to the next node and one to the node after it.
Document thousandMembers() {
    Document document;
    document.structureKind = kav::StructureKind::Frame;
    document.nodeCount = std::to_string(nodes);
    document.memberCount = std::to_string(members);
    document.supportCount = std::to_string(2); // (a literal here trips g++ 12's -Wrestrict)
    document.pointLoadCount = std::to_string(nodes - 1);
    kav::applyCountLayout(document.nodeTable, kav::layouts::node, document.nodeCount);
    kav::applyCountLayout(document.memberTable, kav::layouts::member, document.memberCount);
    kav::applyCountLayout(document.supportTable, kav::layouts::support, document.supportCount);
    kav::applyCountLayout(document.pointLoadTable, kav::layouts::pointLoad,
                          document.pointLoadCount);
    for (int node = 1; node <= nodes; ++node) {
        document.nodeTable.setTextMatrix(node, 1, std::to_string(node));
        document.nodeTable.setTextMatrix(node, 2, std::to_string(node * 1.5));
        document.nodeTable.setTextMatrix(node, 3, std::to_string(node % 2 == 0 ? 1.25 : 0.0));
    }
    for (int member = 1; member <= members; ++member) {
        const int first = (member + 1) / 2;
        GridTable& table = document.memberTable;
        table.setTextMatrix(member, 1, std::to_string(member));
        table.setTextMatrix(member, 2, std::to_string(first));
        table.setTextMatrix(member, 3, std::to_string(std::min(first + 1 + member % 2, nodes)));
        table.setTextMatrix(member, 6, std::to_string(1 + member % 4));
    }
    for (int load = 1; load < nodes; ++load) {
        document.pointLoadTable.setTextMatrix(load, 1, std::to_string(load + 1));
        document.pointLoadTable.setTextMatrix(load, 3, "-250");
    }
    kav::CopyElementColumn(document.memberTable, document.memberSectionTable);
    for (int member = 1; member <= members; ++member) {
        document.memberSectionTable.setTextMatrix(member, 1, "H-150X75X14(kg/m)");
    }
    document.keepUndoHistory();
    return document;
}

/// What the cell editor does for one keystroke into a cell of the member table.
void typeMemberCell(Document& document, int row, const std::string& text) {
    document.memberTable.setTextMatrix(row, 6, text);
    document.typed(DocumentPart::Geometry, {&document.memberTable, row, 6});
}

/// A keystroke into another cell each time: a new step, which copies the member table.
void BM_UndoStepOfTyping(benchmark::State& state) {
    Document document = thousandMembers();
    int keys = 0;
    for (auto _ : state) {
        ++keys;
        typeMemberCell(document, keys % members + 1, std::to_string(keys));
    }
    const std::size_t expected = std::min<std::size_t>(keys, kav::UndoHistory::maximumSteps);
    if (document.undoHistory().stepsBack() != expected) {
        state.SkipWithError("not a step for each key");
    }
}

/// More keys into the same cell: the step stays, the model is compared and the table copied.
void BM_UndoTypingIntoTheSameCell(benchmark::State& state) {
    Document document = thousandMembers();
    std::string text;
    for (auto _ : state) {
        text = text.size() > 6 ? "1" : text + "1";
        typeMemberCell(document, 500, text);
    }
}

/// A change that is none of the user's (a picture, a layout): the model compared, nothing kept.
void BM_UndoFollowsAShownChange(benchmark::State& state) {
    Document document = thousandMembers();
    for (auto _ : state) {
        document.shown(DocumentPart::Picture);
    }
    if (document.canUndo()) {
        state.SkipWithError("a shown change made a step");
    }
}

/// Ctrl+Z then Ctrl+Shift+Z over a step of typing into the member table.
void BM_UndoThenRedo(benchmark::State& state) {
    Document document = thousandMembers();
    typeMemberCell(document, 500, "3");
    for (auto _ : state) {
        document.undo();
        document.redo();
    }
    if (document.memberTable.textMatrix(500, 6) != "3") {
        state.SkipWithError("redo did not put the typing back");
    }
}

/// The first snapshot of the whole model, as a new or opened project takes it.
void BM_UndoSnapshotOfTheWholeModel(benchmark::State& state) {
    Document document = thousandMembers();
    for (auto _ : state) {
        benchmark::DoNotOptimize(kav::ModelSnapshot::of(document));
    }
}

BENCHMARK(BM_UndoStepOfTyping)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoTypingIntoTheSameCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoFollowsAShownChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoThenRedo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoSnapshotOfTheWholeModel)->Unit(benchmark::kMicrosecond);

} // namespace
