// The search itself: the same ranking on any number of threads, a cancel that stops it, and
// candidates too light for any variant.

#include "optimise/search_setup.h"
#include "optimise/truss_search.h"

#include "design/section_catalog.h"
#include "model/table_layouts.h"
#include "model/table_operations.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

// Two types and four depths, 1.2 to 1.5 m, keep the runs short while still giving several variants
// to rank.
TrussSearchSpace smallSpace() {
    TrussSearchSpace space;
    space.values = {2, 20, 2, 5, 5};
    space.types = {AdvisorTrussType::LatticeTruss, AdvisorTrussType::HoweRoof};
    space.depths = DepthRange{1.2f, 1.5f, 0.1f};
    return space;
}

// The default setup gives the advisor's candidates and one set of loads.
Document advisorProject() {
    return searchProject(Document(), SearchSetup{});
}

TEST(TrussSearch, RanksTheSameOnAnyNumberOfThreads) {
    const TrussSearchSpace space = smallSpace();
    const std::vector<TrussVariant> variants = trussVariants(space);
    // Both settings of the third SearchSetup field are run, so the ranking must hold with it on
    // and off.
    for (bool grouping : {false, true}) {
        const Document project =
            searchProject(Document(), SearchSetup{false, "", grouping, std::nullopt});
        // A default SearchRun, compared with one set to 3 jobs.
        SearchRun alone;
        const SearchOutcome single = searchTrusses(project, variants, space.values.s, alone);
        SearchRun together;
        together.jobs = 3;
        const SearchOutcome several = searchTrusses(project, variants, space.values.s, together);

        ASSERT_FALSE(single.ranking.empty());
        // Without a cancel, every variant is designed, whether or not it passes.
        EXPECT_EQ(single.designed, static_cast<int>(variants.size()));
        ASSERT_EQ(single.ranking.size(), several.ranking.size());
        for (std::size_t place = 0; place < single.ranking.size(); ++place) {
            // Each place must hold the same variant index and the same total on both runs.
            EXPECT_EQ(single.ranking[place].index, several.ranking[place].index);
            EXPECT_EQ(single.ranking[place].design.total, several.ranking[place].design.total);
            // Every ranked design has a smallest ratio of at least 1.
            EXPECT_GE(single.ranking[place].design.smallestRatio, 1.0f);
            if (place > 0) {
                // The ranking rises by weight: no entry is lighter than the one before it.
                EXPECT_LE(single.ranking[place - 1].design.totalKg,
                          single.ranking[place].design.totalKg);
            }
        }
    }
}

TEST(TrussSearch, CancelStopsBeforeTheNextVariant) {
    const TrussSearchSpace space = smallSpace();
    const std::vector<TrussVariant> variants = trussVariants(space);
    std::atomic<bool> cancel{false};
    SearchRun run;
    run.jobs = 2;
    run.cancel = &cancel;
    // The callback raises the cancel flag once five variants are reported done.
    run.progress = [&cancel](const SearchProgress& progress) {
        if (progress.done == 5) {
            cancel = true;
        }
    };
    const SearchOutcome outcome = searchTrusses(advisorProject(), variants, 5, run);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_GE(outcome.designed, 5);
    // Up to run.jobs more may finish after the fifth, since variants already taken by the other
    // jobs can still complete.
    EXPECT_LE(outcome.designed, 5 + run.jobs);
}

TEST(TrussSearch, NoVariantPassesWithOnlyTheLightestSection) {
    Document project;
    // A table of one candidate, the first cut beam in the catalog, with row 0 left as laid out and
    // the section in row 1.
    const SectionRecord& lightest = sectionCatalog().records(SectionSeries::CutBeam).front();
    ApplyLayout(project.chosenSectionTable, layouts::chosenSections, 2, CandidateRow::columnCount,
                1, 0);
    const CandidateRow row = lightest.candidateRow();
    for (int col = 0; col < CandidateRow::columnCount; ++col) {
        project.chosenSectionTable.setTextMatrix(1, col, row.texts[std::size_t(col)]);
    }
    // Keeping the project means the search designs with that single section only.
    const Document kept = searchProject(project, SearchSetup{true, "", false, std::nullopt});
    const SearchOutcome outcome = searchTrusses(kept, trussVariants(smallSpace()), 5, SearchRun{});
    EXPECT_TRUE(outcome.ranking.empty());
    EXPECT_FALSE(outcome.cancelled);
    // The search leaves the project's own candidate in place rather than the advisor's.
    EXPECT_EQ(kept.chosenSectionTable.textMatrix(1, 0), lightest.name());
}

} // namespace
} // namespace kav
