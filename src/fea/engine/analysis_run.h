#pragma once
// One analysis run as the analysis window performs it: the banner, the load steps, the engine
// on the deck, the NORMAL EXIT line; any failure of the run ends it with the input-file
// failure while the listing keeps what was printed.

#include "fea/engine/deck_reader.h"
#include "fea/engine/listing_printer.h"
#include "fea/engine/progress_sink.h"
#include "model/analysis_results.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace kav::fea {

struct AnalysisOutcome {
    enum class Status {
        NormalExit,       ///< the listing ends with the NORMAL EXIT line
        InputFileFailure, ///< shown to the user as inputFileFailureMessage
        FileError,        ///< the deck could not be read or the listing not written, or the listing
                          ///< would have passed its size limit
    };
    Status status = Status::NormalExit;
    std::string reason; ///< why the run failed, for logs; empty after a normal exit

    bool succeeded() const { return status == Status::NormalExit; }
};

/// The largest listing a run writes, 1 GiB: a deck of many load steps stops there rather than
/// fill the disk.
inline constexpr std::uint64_t listingLimit = std::uint64_t{1} << 30;

/// Runs the engine on the deck at deckPath, writing the listing to listingPath and the
/// progress lines to progress. The listing replaces the old one only when the run ends (in
/// NORMAL EXIT or the input-file failure); when it cannot be written, or would pass the
/// limit, the old one stays and the outcome is a FileError.
AnalysisOutcome RunAnalysis(const std::filesystem::path& deckPath,
                            const std::filesystem::path& listingPath, ProgressSink& progress,
                            std::uint64_t limit = listingLimit);

/// The same run on a deck already read, printing the listing to a stream the caller owns.
/// A FileError then says that the stream failed or the listing reached the limit.
AnalysisOutcome RunAnalysis(DeckReader& deck, std::ostream& listing, ProgressSink& progress,
                            std::uint64_t limit = ListingPrinter::unlimited);

/// The same run without a listing: its results handed over typed, each number the value its
/// printed text would read, so that a design from them equals one read from the listing. No
/// text is printed or read back. After a run that fails, results holds nothing.
AnalysisOutcome runAnalysisInMemory(DeckReader& deck, ProgressSink& progress,
                                    AnalysisResults& results);

/// The progress lines every run starts with.
void addAnalysisBanner(ProgressSink& progress);

/// The number of load steps of a deck: columns 36 to 40 of the record two lines after the
/// first line that is exactly "MESH"; 0 when there is none.
int loadStepCount(DeckReader& deck);

} // namespace kav::fea
