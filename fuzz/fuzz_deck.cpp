// Any bytes as an analysis deck, through the whole engine; the listing is counted, not kept,
// and bounded so that a deck of many load steps ends.

#include "fuzz_input.h"

#include "fea/engine/analysis_run.h"
#include "fea/engine/deck_reader.h"
#include "fea/engine/progress_sink.h"

#include <ostream>
#include <streambuf>

namespace {

constexpr std::uint64_t listingBound = 1 << 20;

class DiscardBuffer : public std::streambuf {
protected:
    int_type overflow(int_type character) override { return traits_type::not_eof(character); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kav::fea::DeckReader deck = kav::fea::DeckReader::fromText(kav::fuzzing::inputText(data, size));
    DiscardBuffer discarded;
    std::ostream listing(&discarded);
    kav::fea::SilentProgress progress;
    kav::fea::RunAnalysis(deck, listing, progress, listingBound);
    return 0;
}
