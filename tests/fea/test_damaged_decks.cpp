// Decks damaged by hand: the run always ends, in NORMAL EXIT or in the input-file failure,
// never in a crash or an endless loop.

#include "fea/deck_writer.h"
#include "fea/engine/analysis_run.h"
#include "fea/engine/deck_reader.h"
#include "model/project_file.h"

#include "support/damage.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace kav::fea {
namespace {

TEST(DamagedDecks, EveryRunEndsInAnOutcome) {
    Document document;
    OpenProject(document, kav::testing::sourcePath("examples/lattice-truss.SDS"));
    const std::string original = analysisDeckText(document);
    std::mt19937 random(13122026);
    int failures = 0;
    for (int trial = 0; trial < 300; ++trial) {
        DeckReader deck = DeckReader::fromText(kav::testing::damagedLines(original, random));
        std::ostringstream listing;
        SilentProgress progress;
        AnalysisOutcome outcome;
        ASSERT_NO_THROW(outcome = RunAnalysis(deck, listing, progress)) << "trial " << trial;
        EXPECT_NE(outcome.status, AnalysisOutcome::Status::FileError);
        if (!outcome.succeeded()) {
            EXPECT_FALSE(outcome.reason.empty());
            ++failures;
        }
    }
    EXPECT_GT(failures, 0) << "the damage reaches the failure path";
}

} // namespace
} // namespace kav::fea
