// What a search designs with and what "Apply" keeps of the project: the candidates and the
// load cases kept or replaced, the cases whose loads cannot follow a new truss kept by name
// without loads, and the line that names the setup.

#include "optimise/kept_load_cases.h"
#include "optimise/ranking_rows.h"
#include "optimise/search_setup.h"
#include "optimise/variant_design.h"

#include "design/section_catalog.h"
#include "design/section_choice.h"
#include "input/load_case_operations.h"
#include "model/numbers.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

// Collects the case names in the document's order, so a comparison checks their order as well as
// which cases are present.
std::vector<std::string> caseNames(const Document& document) {
    std::vector<std::string> names;
    for (const LoadCase& loadCase : document.loadCases.cases) {
        names.push_back(loadCase.name);
    }
    return names;
}

/// The first cut beams as the project's own candidates.
void chooseOwnCandidates(Document& document, int count) {
    // The table gets count + 1 rows, and the loop fills rows 1 to count, so row 0 is left as it
    // is.
    ApplyLayout(document.chosenSectionTable, layouts::chosenSections, count + 1,
                CandidateRow::columnCount, 1, 0);
    // Takes the first count cut beams in catalog order. The index is not checked, so the catalog
    // must hold at least count records.
    const auto& records = sectionCatalog().records(SectionSeries::CutBeam);
    for (int row = 1; row <= count; ++row) {
        const CandidateRow candidate = records[static_cast<std::size_t>(row - 1)].candidateRow();
        for (int col = 0; col < CandidateRow::columnCount; ++col) {
            // Copies every column of the candidate's row texts into the table, one cell at a time.
            document.chosenSectionTable.setTextMatrix(row, col, candidate.texts[std::size_t(col)]);
        }
    }
}

/// The advisor's truss with the cases D and "W left" (the generated live case renamed, so it
/// has loads), two combinations and candidates of its own.
Document projectWithWind() {
    Document project;
    // The five advisor inputs in the order L1, L2, L3, H1, S: cantilevers of 2 m, a 20 m middle, a
    // 5 m column height and a 5 m bay.
    project.advisor.texts = {"2", "20", "2", "5", "5"};
    project.advisor.type = AdvisorTrussType::LatticeTruss;
    EXPECT_TRUE(acceptAdvice(project, GeneratedLoads::DeadAndLive));
    // Case index 1 is the second case, the generated live one, since D comes first. The rename
    // must report done(), or the project lacks the loaded case the tests rely on.
    EXPECT_TRUE(renameLoadCase(project, 1, "W left").done());
    // The second combination names W left. A search cannot rebuild that case, so it must drop this
    // combination, and describeSearch reports 1 of 2.
    project.loadCases.combinations = {{"D", {{"D", 1.0}}, 1.0},
                                      {"D + W left", {{"D", 1.0}, {"W left", 1.0}}, 4.0 / 3.0}};
    // These 12 become "the project's 12 candidate sections" in describeSearch, and they make
    // projectSetupAtStake true.
    chooseOwnCandidates(project, 12);
    // Complete checks are set so the tests can show that both Apply paths keep them.
    chooseCompleteChecks(project, true);
    return project;
}

// A FROM equal to TO gives the single depth 1.5 m, with Howe as the only type. front() takes the
// first variant, and nothing here depends on its panel count.
TrussVariant howeVariant() {
    TrussSearchSpace space;
    space.values = {2, 20, 2, 5, 5};
    space.types = {AdvisorTrussType::HoweRoof};
    space.depths = DepthRange{1.5f, 1.5f, 0.1f};
    return trussVariants(space).front();
}

TEST(SearchSetup, KeepingRebuildsDeadAndLiveAndKeepsEveryOtherCaseByNameWithoutLoads) {
    Document project = projectWithWind();
    // Copies taken before Apply, to compare against what Apply keeps.
    const GridTable candidates = project.chosenSectionTable;
    const std::vector<LoadCombination> combinations = project.loadCases.combinations;
    // Makes sure W left really has loads, so that the zero count checked after Apply shows loads
    // being dropped, not loads that were never there.
    ASSERT_GT(textValue(loadCaseModel(project, 1).pointLoadCount), 0.0) << "W left is loaded";

    const TrussVariant variant = howeVariant();
    // Arguments: bay 5 m, matching S, and true to keep the project's cases and candidates.
    ASSERT_TRUE(acceptVariant(project, variant, 5.0f, true));

    // D first as before, W left in its place, L (which the project lacked) last.
    EXPECT_EQ(caseNames(project), (std::vector<std::string>{"D", "W left", "L"}));
    // W left survives by name only: its point loads could not follow the new truss.
    EXPECT_EQ(textValue(loadCaseModel(project, 1).pointLoadCount), 0.0);
    EXPECT_EQ(project.loadCases.combinations, combinations);
    // The current case returns to the first one, D.
    EXPECT_EQ(project.loadCases.current, 0);
    EXPECT_EQ(project.chosenSectionTable.textMatrix(1, 0), candidates.textMatrix(1, 0));
    EXPECT_EQ(project.chosenSectionTable.rows(), candidates.rows());
    EXPECT_TRUE(project.checks.complete);
    EXPECT_EQ(project.advisor.type, AdvisorTrussType::HoweRoof);

    // D and L are the variant's own: what generating it with its dead and live cases gives.
    Document fresh;
    // A fresh document built straight from the variant's type and fields, so it holds the dead and
    // live loads that the kept D and L must equal.
    ASSERT_TRUE(
        acceptTruss(fresh, variant.type, variant.fields, 5.0f, GeneratedLoads::DeadAndLive));
    // Each pair maps a project case index to a fresh case index: D is 0 in both, while L is 2 in
    // the project, behind W left, and 1 in the fresh document.
    for (const auto& [kept, made] : {std::pair{0, 0}, std::pair{2, 1}}) {
        const Document keptCase = loadCaseModel(project, kept);
        const Document madeCase = loadCaseModel(fresh, made);
        EXPECT_EQ(keptCase.pointLoadCount, madeCase.pointLoadCount) << kept;
        // Asserts equal row counts so the cell loop below cannot read past the shorter table.
        ASSERT_EQ(keptCase.pointLoadTable.rows(), madeCase.pointLoadTable.rows());
        for (int row = 0; row < keptCase.pointLoadTable.rows(); ++row) {
            for (int col = 0; col < keptCase.pointLoadTable.cols(); ++col) {
                EXPECT_EQ(keptCase.pointLoadTable.textMatrix(row, col),
                          madeCase.pointLoadTable.textMatrix(row, col))
                    << kept << ": " << row << ", " << col;
            }
        }
    }
    // Equal node counts show that the project now holds the variant's truss.
    EXPECT_EQ(project.nodeTable.rows(), fresh.nodeTable.rows());
}

TEST(SearchSetup, TheLiveCaseRebuiltFollowsTheProjectsName) {
    struct Case {
        std::vector<std::string> names;
        std::string live;
        std::vector<std::string> notRebuilt;
    };
    // Each row gives the held names, the live case expected to be rebuilt, and the names expected
    // to be left unrebuilt. "L" is preferred to "Lr". If neither name is held, "L" is still
    // returned, and "Dead" and "Live" count as neither D nor L.
    const std::vector<Case> cases{
        {{"D", "L"}, "L", {}},
        {{"D", "Lr", "W right"}, "Lr", {"W right"}},
        {{"D", "L", "Lr"}, "L", {"Lr"}},
        {{"Dead", "Live"}, "L", {"Dead", "Live"}},
    };
    for (const Case& each : cases) {
        LoadCases held;
        for (const std::string& name : each.names) {
            // Cases are given names only, because the two functions are checked on names alone.
            held.cases.push_back({name, "", {}, "", {}});
        }
        // The name count tells the four cases apart in a failure message.
        EXPECT_EQ(rebuiltLiveCase(held), each.live) << each.names.size();
        EXPECT_EQ(casesNotRebuilt(held), each.notRebuilt) << each.names.size();
    }
}

TEST(SearchSetup, ReplacingTakesTheAdvisorsCandidatesAndOneSetOfLoads) {
    Document project = projectWithWind();
    // false means replace: the project's cases and own candidates give way to the advisor's.
    ASSERT_TRUE(acceptVariant(project, howeVariant(), 5.0f, false));
    EXPECT_TRUE(project.loadCases.empty());
    EXPECT_EQ(heldCandidateRows(project), advisorCandidateRows());
    // With no load cases, the loads sit directly in the document's own point load table.
    EXPECT_GT(textValue(project.pointLoadCount), 0.0);
    EXPECT_TRUE(project.checks.complete) << "the checks are the project's either way";
}

TEST(SearchSetup, ARefusedVariantChangesNothing) {
    for (bool keep : {true, false}) {
        Document project = projectWithWind();
        // A full copy, so case names, combinations, candidates and advisor type can all be
        // compared afterwards.
        const Document before = project;
        TrussVariant refused = howeVariant();
        // Field 5 is set to "0", which the test expects acceptVariant to refuse. The variant is
        // then checked for leaving the project unchanged, whether keeping or replacing.
        refused.fields.text(5) = "0";
        EXPECT_FALSE(acceptVariant(project, refused, 5.0f, keep));
        EXPECT_EQ(caseNames(project), caseNames(before)) << keep;
        EXPECT_EQ(project.loadCases.combinations, before.loadCases.combinations);
        EXPECT_EQ(heldCandidateRows(project), heldCandidateRows(before));
        EXPECT_EQ(project.advisor.type, before.advisor.type);
    }
}

TEST(SearchSetup, OnlyOwnCandidatesOrLoadCasesAreAtStake) {
    Document fresh;
    // An empty document, and one holding only the advisor's candidates, have nothing of their own
    // to lose. Own candidates, or generated load cases, make the setup at stake.
    EXPECT_FALSE(projectSetupAtStake(fresh));
    chooseAdvisorCandidates(fresh);
    EXPECT_FALSE(projectSetupAtStake(fresh)) << "the advisor's own 57 lose nothing";
    Document own;
    chooseOwnCandidates(own, 3);
    EXPECT_TRUE(projectSetupAtStake(own));
    Document withCases;
    withCases.advisor.texts = {"2", "20", "2", "5", "5"};
    withCases.advisor.type = AdvisorTrussType::LatticeTruss;
    ASSERT_TRUE(acceptAdvice(withCases, GeneratedLoads::DeadAndLive));
    EXPECT_TRUE(projectSetupAtStake(withCases));
}

TEST(SearchSetup, TheSearchIsNamedInOneLine) {
    // A default SearchSetup describes the advisor's candidates, the default grade, basic checks
    // and a single set of loads.
    EXPECT_EQ(describeSearch(Document(), SearchSetup{}),
              "Designed with the advisor's 57 candidate sections, grade " +
                  std::string(defaultSteelGradeCaption) +
                  ", basic checks, dead and live roof loads as one set of loads.");
    // The first field true keeps the project's candidates and cases. The grade string replaces the
    // default. The third field true adds "Grouping" at the end.
    EXPECT_EQ(describeSearch(projectWithWind(), SearchSetup{true, "SS490", true, std::nullopt}),
              "Designed with the project's 12 candidate sections, grade SS490, complete checks, "
              "cases D and L from the roof loads, 1 of 2 combinations (without W left, which "
              "Apply keeps without loads), Grouping.");
    // Replacing drops the cases and takes the advisor's candidates, while the project's checks
    // stay complete.
    const Document replaced = searchProject(projectWithWind(), SearchSetup{});
    EXPECT_TRUE(replaced.loadCases.empty());
    EXPECT_EQ(heldCandidateRows(replaced), advisorCandidateRows());
    EXPECT_TRUE(replaced.checks.complete);
}

TEST(SearchSetup, TheSearchLeavesOutTheCasesItCannotRebuildAndTheirCombinations) {
    // A case without loads stops a design: the search designs D and L with "D" alone.
    const Document searched = searchProject(projectWithWind(), SearchSetup{true, "", {}, {}});
    // Only D remains. W left and the combination that names it are left out of what the search
    // designs.
    EXPECT_EQ(caseNames(searched), (std::vector<std::string>{"D"}));
    ASSERT_EQ(searched.loadCases.combinations.size(), 1u);
    EXPECT_EQ(searched.loadCases.combinations[0].name, "D");
    // setUpProject, which Apply uses, keeps the two cases that searchProject's copy leaves out.
    EXPECT_EQ(setUpProject(projectWithWind(), SearchSetup{true, "", {}, {}}).loadCases.cases.size(),
              2u)
        << "what Apply generates in keeps them";
}

TEST(SearchSetup, AVariantOfAProjectOfCasesIsDesignedForItsCombinations) {
    // A searched copy that keeps the project's combinations. The advisor's candidates are added
    // next so that a design can pass.
    Document project = searchProject(projectWithWind(), SearchSetup{true, "", false, false});
    chooseAdvisorCandidates(project);
    // Bay 5 m, as in the project. The message is printed only if the design fails.
    const VariantDesign design = designVariant(project, howeVariant(), 5.0f);
    EXPECT_TRUE(design.passed()) << design.message;
}

TEST(SearchSetup, TheAdvisorsProposalReadsAsTheRankingShowsIt) {
    AdvisorFields fields;
    fields.texts = {"2", "20", "2", "5", "5"};
    // d = 20 / 15 = 1.33; N1 = int(2 x 1.25 / 1.333) = 1, N2 = int(18.75) = 18;
    // slope = 24 x tan 10 deg = 4.23 (5 deg for the arch: 2.10).
    EXPECT_EQ(advisorProposalText(fields, AdvisorTrussType::HoweRoof),
              "Howe Truss: Depth 1.33 m, panels 1 / 18 / 1, Slope 4.23 m");
    // AdvisorTrussType::None asks for every type, one line each, separated by newlines.
    const std::string all = advisorProposalText(fields, AdvisorTrussType::None);
    EXPECT_NE(all.find("Lattice Truss: Depth 1.33 m"), std::string::npos) << all;
    EXPECT_NE(all.find("\nArch Truss: Depth 1.33 m, panels 1 / 18 / 1, Slope 2.10 m"),
              std::string::npos)
        << all;
    // A negative L2 gives no proposal at all, only an empty text.
    fields.texts[1] = "-4";
    EXPECT_EQ(advisorProposalText(fields, AdvisorTrussType::HoweRoof), "");
}

} // namespace
} // namespace kav
