// Decks damaged by hand: the run always ends, in NORMAL EXIT or in the input-file failure,
// never in a crash or an endless loop.

#include "fea/analysis_run.h"
#include "fea/deck_reader.h"
#include "fea/deck_writer.h"
#include "model/project_file.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace kav::fea {
namespace {

std::vector<std::string> deckLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// A few digits, signs and blanks changed, or lines dropped or repeated.
std::string damaged(const std::vector<std::string>& original, std::mt19937& random) {
    std::vector<std::string> lines = original;
    const std::string alphabet = " 0123456789-.E";
    for (int edit = std::uniform_int_distribution<int>(1, 4)(random); edit > 0; --edit) {
        std::size_t row = std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(random);
        std::string& line = lines[row];
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0:
            if (!line.empty()) {
                std::size_t at = std::uniform_int_distribution<std::size_t>(0, line.size() - 1)(
                    random);
                line[at] = alphabet[std::uniform_int_distribution<std::size_t>(
                    0, alphabet.size() - 1)(random)];
            }
            break;
        case 1:
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(row));
            break;
        case 2:
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(row), line);
            break;
        default:
            line = line.substr(0, line.size() / 2);
            break;
        }
        if (lines.empty()) {
            break;
        }
    }
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

TEST(DamagedDecks, EveryRunEndsInAnOutcome) {
    Document document;
    OpenProject(document, kav::testing::sourcePath("examples/lattice-truss.SDS"));
    const std::vector<std::string> original = deckLines(AnalysisDeckText(document));
    std::mt19937 random(13122026);
    int failures = 0;
    for (int trial = 0; trial < 300; ++trial) {
        DeckReader deck = DeckReader::fromText(damaged(original, random));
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
