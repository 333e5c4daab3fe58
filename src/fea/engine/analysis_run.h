#pragma once
// One analysis run as the analysis window performs it: the banner, the load steps, the engine
// on the deck, the NORMAL EXIT line; any failure of the run ends it with the input-file
// failure while the listing keeps what was printed.

#include "fea/engine/deck_reader.h"
#include "fea/engine/progress_sink.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace kav::fea {

struct AnalysisOutcome {
    enum class Status {
        NormalExit,       ///< the listing ends with the NORMAL EXIT line
        InputFileFailure, ///< shown to the user as inputFileFailureMessage
        FileError,        ///< the deck could not be read or the listing not created
    };
    Status status = Status::NormalExit;
    std::string reason; ///< why the run failed, for logs; empty after a normal exit

    bool succeeded() const { return status == Status::NormalExit; }
};

/// Runs the engine on the deck at deckPath, writing the listing to listingPath (created anew)
/// and the progress lines to progress.
AnalysisOutcome RunAnalysis(const std::filesystem::path& deckPath,
                            const std::filesystem::path& listingPath, ProgressSink& progress);

/// The same run on a deck already read, printing the listing to a stream the caller owns
/// (a FileError is then never returned).
AnalysisOutcome RunAnalysis(DeckReader& deck, std::ostream& listing, ProgressSink& progress);

/// The number of load steps of a deck: columns 36 to 40 of the record two lines after the
/// first line that is exactly "MESH"; 0 when there is none.
int loadStepCount(DeckReader& deck);

} // namespace kav::fea
