// Design of 1000 members against 1000 candidate sections: preparing the design, the truss and
// frame checks, and both selections. Goal: the whole design under 100 ms and 100 MB.

#include "design/design_selection.h"
#include "design/member_checks.h"
#include "design/prepare_design.h"
#include "model/document.h"
#include "model/numbers.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>

namespace kav {
namespace {

constexpr int memberCount = 1000;
constexpr int candidateCount = 1000;
constexpr std::int16_t ss400 = 2350;

/// A truss of 1000 members in five groups over 1001 nodes, 1000 candidates in an unsorted
/// weight order (angles and cut beams, H- and I-sections) and the member forces of an
/// analysis: compression and tension, end and midspan moments.
Document syntheticDesign() {
    Document document;
    document.structureKind = StructureKind::Truss;
    document.nodeCount = std::to_string(memberCount + 1);
    document.memberCount = std::to_string(memberCount);
    applyCountLayout(document.nodeTable, layouts::node, document.nodeCount);
    applyCountLayout(document.memberTable, layouts::member, document.memberCount);
    for (int node = 1; node <= memberCount + 1; ++node) {
        document.nodeTable.setTextMatrix(node, 1, std::to_string(node));
        // Node 2 gets the x text "3.00", node 3 "4.50": every node sits 1.5 further along than the
        // one before.
        document.nodeTable.setTextMatrix(node, 2, formatMask(node * 1.5, "0.00"));
        // The height repeats every seven nodes, so node 7 is at "0.00" and node 8 at "0.80".
        document.nodeTable.setTextMatrix(node, 3, formatMask((node % 7) * 0.8, "0.00"));
    }
    for (int member = 1; member <= memberCount; ++member) {
        document.memberTable.setTextMatrix(member, 1, std::to_string(member));
        document.memberTable.setTextMatrix(member, 2, std::to_string(member));
        document.memberTable.setTextMatrix(member, 3, std::to_string(member + 1));
        // Column 6 takes member % 5 + 1, so member 1 is in group 2 and member 5 is in group 1.
        // That spreads the members over groups 1 to 5.
        document.memberTable.setTextMatrix(member, 6, std::to_string(member % 5 + 1));
    }
    // This runs after the member rows are filled, so the member section table takes the member
    // numbers that were just written.
    CopyElementColumn(document.memberTable, document.memberSectionTable);

    // There are candidateCount + 1 rows: row 0 and the candidates in rows 1 to 1000. The loop
    // fills all five columns, 0 to 4, of each candidate row.
    ApplyLayout(document.chosenSectionTable, layouts::chosenSections, candidateCount + 1, 5, 1, 0);
    const char* kinds[] = {"L-", "T-", "H-", "I-"};
    for (int row = 1; row <= candidateCount; ++row) {
        // Multiplying by 379 and taking the remainder mod 1000 mixes the order of the sizes. Row 1
        // gets size 380, row 2 gets 759 and row 3 gets 138, so the list does not come sorted by
        // weight.
        const int size = (row * 379) % candidateCount + 1; // unsorted
        const double weight = 2.0 + size * 0.3;
        // Row 1 becomes "T-380X100X116.00(kg/m)": kinds[1], size 380, and weight 2.0 + 380 × 0.3.
        document.chosenSectionTable.setTextMatrix(row, 0,
                                                  std::string(kinds[row % 4]) +
                                                      std::to_string(size) + "X100X" +
                                                      formatMask(weight, "0.00") + "(kg/m)");
        document.chosenSectionTable.setTextMatrix(row, 1, formatMask(weight / 0.785, "0.00"));
        document.chosenSectionTable.setTextMatrix(row, 2, formatMask(weight, "0.00"));
        document.chosenSectionTable.setTextMatrix(row, 3, formatMask(0.5 + size * 0.01, "0.00"));
        document.chosenSectionTable.setTextMatrix(row, 4, formatMask(size * 3.0, "0.00"));
    }

    for (int member = 1; member <= memberCount; ++member) {
        MemberEndForces& forces = document.analysis.members.emplace_back();
        forces.member = member;
        forces.firstNode = member;
        forces.secondNode = member + 1;
        // The axial force is (member × 7919) % 40001 − 20000, which lies between −20000 and 20000.
        // Member 1 gets −12081 and member 3 gets 3757, so both signs occur. Passing it through the
        // text mask gives it the rounding of its written form.
        forces.first.axial =
            textValue(formatMask(((member * 7919) % 40001) - 20000.0, "0.0000E+00"));
        // The moment is (member × 104729 + offset × 31) % 20001 − 10000, which lies between −10000
        // and 10000. Member 1 gets −5276, −5245 and −5214 for offsets 0, 1 and 2. At most member ×
        // 104729 is about 10⁸, which still fits in an int.
        const auto moment = [member](int offset) {
            return textValue(
                formatMask(((member * 104729 + offset * 31) % 20001) - 10000.0, "0.00"));
        };
        forces.first.momentY = moment(0);
        forces.midspanMomentY = moment(1);
        forces.second.momentY = moment(2);
        // Each moment about z is the negative of the moment about y at the same point.
        forces.first.momentZ = -forces.first.momentY;
        forces.midspanMomentZ = -forces.midspanMomentY;
        forces.second.momentZ = -forces.second.momentY;
    }
    return document;
}

const Document& syntheticDocument() {
    // The document is built once, on the first call. After that each benchmark copies this one
    // instance, so the build stays out of the timings.
    static const Document document = syntheticDesign();
    return document;
}

void reportPeakMemory(benchmark::State& state) {
    // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes. It is the peak of
    // the whole process so far, which includes the benchmarks that ran earlier.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_PrepareDesign(benchmark::State& state) {
    DesignState design;
    for (auto _ : state) {
        state.PauseTiming();
        // The copy is made while the timer is paused. It is needed because each run of
        // PrepareDesign must start from a fresh, unsorted document.
        Document document = syntheticDocument(); // the chosen sections unsorted again
        state.ResumeTiming();
        benchmark::DoNotOptimize(PrepareDesign(document, design));
    }
    reportPeakMemory(state);
}
BENCHMARK(BM_PrepareDesign)->Unit(benchmark::kMillisecond);

// The check is a template argument, so both checks share one body. Each instantiation is
// registered under its own name below.
template <void (*Check)(const AnalysisResults&, std::int16_t, DesignState&)>
void BM_Check(benchmark::State& state) {
    Document document = syntheticDocument();
    DesignState prepared;
    // The preparation is done once, before the loop, so only the check is timed.
    PrepareDesign(document, prepared);
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration checks a copy of the same prepared state, never the results of the
        // previous iteration.
        DesignState design = prepared;
        state.ResumeTiming();
        Check(document.analysis, ss400, design);
        // Reading one cell of the design matrix keeps the check from being optimised away.
        benchmark::DoNotOptimize(design.designMatrix.fails(1, 1));
    }
    reportPeakMemory(state);
}
BENCHMARK(BM_Check<CheckTrussMembers>)->Name("BM_CheckTrussMembers")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Check<CheckFrameMembers>)->Name("BM_CheckFrameMembers")->Unit(benchmark::kMillisecond);

/// A document and a checked truss design, ready for the selections.
struct CheckedDesign {
    // The constructor runs prepare, truss check and per-member selection once, in that order,
    // because each step uses the state the step before it left.
    CheckedDesign() : document(syntheticDocument()) {
        PrepareDesign(document, design);
        CheckTrussMembers(document.analysis, ss400, design);
        SelectPerMember(design.designMatrix, document.memberCount, document.memberSectionTable);
    }
    Document document;
    DesignState design;
};

void BM_SelectPerMember(benchmark::State& state) {
    // Building the checked design outside the loop leaves only the selection inside the timing.
    // Each iteration writes the same member section table again.
    CheckedDesign checked;
    for (auto _ : state) {
        SelectPerMember(checked.design.designMatrix, checked.document.memberCount,
                        checked.document.memberSectionTable);
    }
    reportPeakMemory(state);
}
BENCHMARK(BM_SelectPerMember)->Unit(benchmark::kMillisecond);

void BM_GroupDesign(benchmark::State& state) {
    CheckedDesign checked;
    // Grouping is switched on before the loop, as it is in the whole design below.
    checked.document.view.grouping = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GroupDesign(checked.document, checked.design.designMatrix));
    }
    reportPeakMemory(state);
}
BENCHMARK(BM_GroupDesign)->Unit(benchmark::kMillisecond);

/// Run, Design, Back and a grouped "Group / Design", one after the other.
void BM_WholeDesign(benchmark::State& state) {
    // Only the copy and the setup are paused. The four steps run in the order of the design itself
    // and are timed together.
    for (auto _ : state) {
        state.PauseTiming();
        Document document = syntheticDocument();
        DesignState design;
        document.view.grouping = true;
        state.ResumeTiming();
        PrepareDesign(document, design);
        CheckTrussMembers(document.analysis, ss400, design);
        SelectPerMember(design.designMatrix, document.memberCount, document.memberSectionTable);
        benchmark::DoNotOptimize(GroupDesign(document, design.designMatrix));
    }
    reportPeakMemory(state);
}
BENCHMARK(BM_WholeDesign)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kav
