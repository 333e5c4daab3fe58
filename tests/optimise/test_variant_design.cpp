// A variant designed in memory agrees with the same variant designed on the file road of
// "4. Run" to "5. Report": the same forces, displacements, verdicts, sections and total, for
// variants of every truss type, the lightest, a middle and the deepest of each.

#include "optimise/variant_design.h"

#include "fea/deck_writer.h"
#include "optimise/search_setup.h"
#include "optimise/truss_search.h"
#include "support/files.h"
#include "workflow/design_road.h"

#include <gtest/gtest.h>

#include <map>

namespace kav {
namespace {

// Exact equality, not a tolerance: both roads must give the same numbers for every end force, and
// where names the member in a failure.
void expectSameForces(const EndForces& file, const EndForces& memory, const std::string& where) {
    EXPECT_EQ(file.axial, memory.axial) << where;
    EXPECT_EQ(file.shearY, memory.shearY) << where;
    EXPECT_EQ(file.shearZ, memory.shearZ) << where;
    EXPECT_EQ(file.torsion, memory.torsion) << where;
    EXPECT_EQ(file.momentY, memory.momentY) << where;
    EXPECT_EQ(file.momentZ, memory.momentZ) << where;
}

/// The variant designed on one road: the document and design it leaves and the report total.
struct Designed {
    // The project copy after the variant was applied and designed.
    Document document;
    DesignState state;
    DesignReport report;
    // The road's status and message, compared first so a failure reads before the numbers.
    DesignRoadOutcome outcome;
};

// Copies the project, applies the variant, then runs the road through a deck file and an output
// file in a scratch folder.
Designed onFileRoad(const Document& project, const TrussVariant& variant, float bay) {
    testing::ScratchFolder folder("variant-file-road");
    Designed designed{project, {}, {}, {}};
    EXPECT_TRUE(applyVariant(designed.document, variant, bay));
    fea::SilentProgress progress;
    designed.outcome =
        runDesignRoad(designed.document, designed.state, {folder / "kav.dat", folder / "kav.out"},
                      progress, designed.report);
    return designed;
}

Designed inMemory(const Document& project, const TrussVariant& variant, float bay) {
    Designed designed{project, {}, {}, {}};
    EXPECT_TRUE(applyVariant(designed.document, variant, bay));
    // Checks that the analysis input carries its loads as numbers before designing with them.
    EXPECT_TRUE(fea::loadsTyped(analysisInput(designed.document)))
        << "the engine takes the variant as numbers, not as deck text";
    fea::SilentProgress progress;
    designed.outcome =
        runDesignRoadInMemory(designed.document, designed.state, progress, designed.report);
    return designed;
}

TEST(VariantDesign, InMemoryAndFileRoadsGiveTheSameDesign) {
    TrussSearchSpace space;
    space.values = {2, 20, 2, 5, 5};
    const std::vector<TrussVariant> variants = trussVariants(space);
    // Groups variant indices by type, keeping each type's own order.
    std::map<AdvisorTrussType, std::vector<std::size_t>> ofType;
    for (std::size_t index = 0; index < variants.size(); ++index) {
        ofType[variants[index].type].push_back(index);
    }
    // Three types are expected, so each is tried.
    ASSERT_EQ(ofType.size(), 3u) << "lattice, Howe and arch";
    const Document project = searchProject(Document(), SearchSetup{});
    for (const auto& [type, indices] : ofType) {
        // First, middle and last index of each type: three variants per type.
        for (std::size_t index : {indices.front(), indices[indices.size() / 2], indices.back()}) {
            const TrussVariant& variant = variants[index];
            const Designed file = onFileRoad(project, variant, space.values.s);
            const Designed memory = inMemory(project, variant, space.values.s);
            const std::string name = "variant " + std::to_string(index);
            // If the statuses differ, the numbers after them are not compared.
            ASSERT_EQ(file.outcome.status, memory.outcome.status) << name;
            const AnalysisResults& read = file.document.analysis;
            const AnalysisResults& taken = memory.document.analysis;
            ASSERT_EQ(read.members.size(), taken.members.size()) << name;
            // A non-empty member list keeps the comparison from passing on nothing.
            ASSERT_FALSE(read.members.empty()) << name;
            for (std::size_t m = 0; m < read.members.size(); ++m) {
                const std::string where = name + " member " + std::to_string(m + 1);
                EXPECT_EQ(read.members[m].member, taken.members[m].member) << where;
                EXPECT_EQ(read.members[m].firstNode, taken.members[m].firstNode) << where;
                EXPECT_EQ(read.members[m].secondNode, taken.members[m].secondNode) << where;
                expectSameForces(read.members[m].first, taken.members[m].first, where);
                expectSameForces(read.members[m].second, taken.members[m].second, where);
                EXPECT_EQ(read.members[m].midspanMomentY, taken.members[m].midspanMomentY);
                EXPECT_EQ(read.members[m].midspanMomentZ, taken.members[m].midspanMomentZ);
            }
            ASSERT_EQ(read.displacements.size(), taken.displacements.size()) << name;
            for (const auto& [node, moved] : read.displacements) {
                // at() throws if the in-memory road lacks a node the file road has, which fails
                // the test.
                const NodeDisplacement& other = taken.displacements.at(node);
                EXPECT_TRUE(moved.x == other.x && moved.y == other.y && moved.z == other.z)
                    << name << " node " << node;
            }
            ASSERT_EQ(file.state.checks.size(), memory.state.checks.size()) << name;
            for (std::size_t m = 0; m < file.state.checks.size(); ++m) {
                const MemberCheck& a = file.state.checks[m];
                const MemberCheck& b = memory.state.checks[m];
                // Governing force and every verdict ratio must match exactly, member by member.
                EXPECT_EQ(a.governingForce, b.governingForce) << name;
                ASSERT_EQ(a.verdicts.size(), b.verdicts.size()) << name;
                for (std::size_t c = 0; c < a.verdicts.size(); ++c) {
                    EXPECT_EQ(a.verdicts[c].ratio, b.verdicts[c].ratio) << name;
                }
            }
            EXPECT_EQ(file.document.memberSectionTable.rows(),
                      memory.document.memberSectionTable.rows());
            // Starts at row 1 so the heading row is skipped, and compares the chosen section in
            // column 1.
            for (int row = 1; row < file.document.memberSectionTable.rows(); ++row) {
                EXPECT_EQ(file.document.memberSectionTable.textMatrix(row, 1),
                          memory.document.memberSectionTable.textMatrix(row, 1))
                    << name << " row " << row;
            }
            EXPECT_EQ(summaryTotal(file.report.summaryTable),
                      summaryTotal(memory.report.summaryTable))
                << name;
        }
    }
}

/// Gives node `from` the number `to` wherever the model names it.
void renumberNode(Document& document, int from, const std::string& to) {
    const std::string number = std::to_string(from);
    // Each table with the columns that hold node numbers: the node number itself, a member's two
    // end nodes, supports and point loads.
    const std::pair<GridTable*, std::vector<int>> places[] = {
        {&document.nodeTable, {1}},
        {&document.memberTable, {2, 3}},
        {&document.supportTable, {1}},
        {&document.pointLoadTable, {1}},
    };
    for (const auto& [table, columns] : places) {
        // Only data rows, 1 to dataRows(), and only exact text matches are changed.
        for (int row = 1; row <= table->dataRows(); ++row) {
            for (int col : columns) {
                if (table->textMatrix(row, col) == number) {
                    table->setTextMatrix(row, col, to);
                }
            }
        }
    }
}

TEST(VariantDesign, ANodeNumberedBeyondTheCountIsRefusedNotDesigned) {
    // The deck keeps places for the nodes 1 to the count only: the engine would read every
    // node at 0, 0 and every force as 0, and the lightest sections would "pass".
    const Document project = searchProject(Document(), SearchSetup{});
    TrussSearchSpace space;
    space.values = {2, 20, 2, 5, 5};
    Document document = project;
    // The first variant, applied to a copy of the advisor project and checked to carry typed loads
    // before the renumbering.
    ASSERT_TRUE(applyVariant(document, trussVariants(space).front(), space.values.s));
    ASSERT_TRUE(fea::loadsTyped(analysisInput(document)));
    // Node 1 becomes 999, far past the node count.
    renumberNode(document, 1, "999");
    DesignState state;
    DesignReport report;
    fea::SilentProgress progress;
    const DesignRoadOutcome outcome = runDesignRoadInMemory(document, state, progress, report);
    EXPECT_EQ(outcome.status, DesignRoadOutcome::Status::RunRefused);
    EXPECT_EQ(
        outcome.message.rfind("Node 999 (row 1 of the node table) is numbered outside 1 to ", 0),
        0u)
        << outcome.message;
    // The refusal comes before any analysis, so the state stays unanalysed.
    EXPECT_FALSE(state.analysed);
}

} // namespace
} // namespace kav
