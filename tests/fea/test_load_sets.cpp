// Several sets of loads on one structure run on one factorisation give, to the last digit,
// what each set gives run alone; a structure that differs in more than its loads is run alone.

#include "fea/deck_writer.h"
#include "fea/engine/analysis_input.h"
#include "fea/engine/progress_sink.h"
#include "support/examples.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

using testing::openExample;

void expectSameResults(const AnalysisResults& shared, const AnalysisResults& alone) {
    ASSERT_EQ(shared.members.size(), alone.members.size());
    for (std::size_t i = 0; i < alone.members.size(); ++i) {
        const MemberEndForces& a = shared.members[i];
        const MemberEndForces& b = alone.members[i];
        EXPECT_EQ(a.member, b.member);
        EXPECT_EQ(a.first.axial, b.first.axial) << "member " << b.member;
        EXPECT_EQ(a.first.momentY, b.first.momentY) << "member " << b.member;
        EXPECT_EQ(a.first.momentZ, b.first.momentZ) << "member " << b.member;
        EXPECT_EQ(a.midspanMomentY, b.midspanMomentY) << "member " << b.member;
        EXPECT_EQ(a.second.shearZ, b.second.shearZ) << "member " << b.member;
    }
    ASSERT_EQ(shared.displacements.size(), alone.displacements.size());
    for (const auto& [node, move] : alone.displacements) {
        EXPECT_EQ(shared.displacements.at(node).z, move.z) << "node " << node;
        EXPECT_EQ(shared.displacements.at(node).y, move.y) << "node " << node;
    }
}

/// The example's loads, then every load cell of the table column times the factor.
fea::AnalysisInput scaledInput(Document document, GridTable Document::*table, int column,
                               double factor) {
    GridTable& loads = document.*table;
    for (int row = 1; row < loads.rows(); ++row) {
        if (!loads.textMatrix(row, column).empty()) {
            const double value = std::stod(loads.textMatrix(row, column)) * factor;
            loads.setTextMatrix(row, column, std::to_string(static_cast<int>(value)));
        }
    }
    return analysisInput(document);
}

TEST(LoadSets, OneFactorisationGivesWhatEachSetGivesAlone) {
    struct Case {
        const char* example;
        GridTable Document::*table;
        int column;
    };
    const Case cases[] = {
        {"lattice-truss.SDS", &Document::pointLoadTable, 3},      // nodal forces
        {"two-storey-floor.SDS", &Document::uniformLoadTable, 2}, // uniform loads on members
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        const Document document = openExample(c.example);
        const std::vector<fea::AnalysisInput> inputs = {
            analysisInput(document), scaledInput(document, c.table, c.column, -0.6),
            scaledInput(document, c.table, c.column, 2.5)};
        ASSERT_TRUE(fea::differOnlyInLoads(inputs[0], inputs[1]));
        fea::SilentProgress silent;
        std::vector<AnalysisResults> shared;
        const std::vector<fea::AnalysisOutcome> outcomes =
            fea::runLoadSetsInMemory(inputs, silent, shared);
        ASSERT_EQ(outcomes.size(), 3u);
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            ASSERT_TRUE(outcomes[i].succeeded()) << outcomes[i].reason;
            AnalysisResults alone;
            ASSERT_TRUE(fea::runAnalysisInMemory(inputs[i], silent, alone).succeeded());
            SCOPED_TRACE(i);
            expectSameResults(shared[i], alone);
        }
        const MemberEndForces& first = shared[0].members.front();
        const MemberEndForces& scaled = shared[1].members.front();
        EXPECT_NE(first.first.axial + first.first.momentY,
                  scaled.first.axial + scaled.first.momentY)
            << "the sets differ";
    }
}

TEST(LoadSets, AStructureThatDiffersIsRunAlone) {
    const Document document = openExample("three-node-truss.SDS");
    fea::AnalysisInput moved = analysisInput(document);
    moved.nodes[2].coordinates[1] = 3.0; // a higher apex: another stiffness
    const std::vector<fea::AnalysisInput> inputs = {analysisInput(document), moved};
    EXPECT_FALSE(fea::differOnlyInLoads(inputs[0], inputs[1]));
    fea::SilentProgress silent;
    std::vector<AnalysisResults> shared;
    const std::vector<fea::AnalysisOutcome> outcomes =
        fea::runLoadSetsInMemory(inputs, silent, shared);
    AnalysisResults alone;
    ASSERT_TRUE(fea::runAnalysisInMemory(moved, silent, alone).succeeded());
    ASSERT_TRUE(outcomes[1].succeeded());
    expectSameResults(shared[1], alone);
}

} // namespace
} // namespace kav
