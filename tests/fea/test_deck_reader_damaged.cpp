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

TEST(DamagedDecks, AMeshReadAgainWithFewerNodesEndsInTheFailure) {
    // The second mesh keeps the first one's elements, whose nodes it no longer has.
    Document document;
    OpenProject(document, kav::testing::sourcePath("examples/three-node-truss.SDS"));
    std::string text = analysisDeckText(document);
    const std::string firstEnd = "\r\nEND\r\nLINE\r\n";
    const std::size_t at = text.find(firstEnd);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + 7, "MESH\r\nSMALLER\r\n    2    3    3    3    6    3\r\n\r\nEND\r\n");
    DeckReader deck = DeckReader::fromText(text);
    std::ostringstream listing;
    SilentProgress progress;
    const AnalysisOutcome outcome = RunAnalysis(deck, listing, progress);
    EXPECT_FALSE(outcome.succeeded());
    EXPECT_NE(outcome.reason.find("beyond the table of nodes"), std::string::npos)
        << outcome.reason;
}

} // namespace
} // namespace kav::fea
