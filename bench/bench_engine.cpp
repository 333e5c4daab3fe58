// The finite-element engine on a long lattice truss with columns, written as the system writes
// its decks: 92 panels, 188 nodes and the reference node, 371 members, 1,128 equations.

#include "fea/engine/analysis_run.h"
#include "fea/engine/control_program.h"
#include "fea/engine/deck_reader.h"
#include "fea/engine/engine.h"
#include "fea/engine/profile_solver.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using kav::fea::DeckReader;

// Pads on the left to the width; text that is longer is kept whole. For example, "12" at width 5
// becomes "   12".
std::string rightJustified(const std::string& text, std::size_t width) {
    return std::string(text.size() < width ? width - text.size() : 0, ' ') + text;
}

// Joins fixed-width fields: {"1", "0"} at width 5 gives "    1    0".
std::string fields(std::initializer_list<std::string> texts, std::size_t width) {
    std::string line;
    for (const std::string& text : texts) {
        line += rightJustified(text, width);
    }
    return line;
}

/// Chords at 4 m and 5.5 m, 1 m panels, verticals and diagonals, columns down to two fixed
/// bases, 1000 kg down at every top node.
std::string latticeTrussDeck(int panels, const std::vector<std::string>& macros) {
    struct Member {
        int first, second;
    };
    // With 92 panels there are 186 chord nodes. The bases are nodes 187 and 188, and the reference
    // node is 189.
    const int chordNodes = 2 * (panels + 1);
    const int firstBase = chordNodes + 1;
    const int secondBase = chordNodes + 2;
    const int reference = chordNodes + 3;
    // Bottom nodes are odd and top nodes are even, so panel point 0 has nodes 1 and 2.
    auto bottom = [](int i) { return 2 * i + 1; };
    auto top = [](int i) { return 2 * i + 2; };
    std::vector<Member> members;
    // Each panel adds a bottom chord, a top chord, a vertical and a diagonal. With the closing
    // vertical and the two columns, 92 panels give 92 × 4 + 3 = 371 members.
    for (int i = 0; i < panels; ++i) {
        members.push_back({bottom(i), bottom(i + 1)});
        members.push_back({top(i), top(i + 1)});
        members.push_back({bottom(i), top(i)});
        members.push_back({bottom(i), top(i + 1)});
    }
    members.push_back({bottom(panels), top(panels)});
    members.push_back({firstBase, bottom(0)});
    members.push_back({secondBase, bottom(panels)});
    const std::string memberCount = std::to_string(members.size());

    std::ostringstream deck;
    // Each line of the deck ends in "\r\n".
    auto line = [&deck](const std::string& text) { deck << text << "\r\n"; };
    for (const char* text : {"IMAG", "JOB", "3DBEAM", "MESH", "KAV STEEL DESIGNER"}) {
        line(text);
    }
    // The control record gives its fields five columns each. The first field is the reference
    // node, which is the highest node number.
    line(fields({std::to_string(reference), memberCount, memberCount, "3", "6", "3"}, 5));
    line("");
    line("COOR");
    for (int i = 0; i <= panels; ++i) {
        // A node line has its number and a 0 in 5-wide fields, then x, y and z in 10-wide fields.
        // Bottom nodes sit at y 4, top nodes at y 5.5, and x is the panel index in metres.
        line(fields({std::to_string(bottom(i)), "0"}, 5) +
             fields({std::to_string(i), "4", "0"}, 10));
        line(fields({std::to_string(top(i)), "0"}, 5) +
             fields({std::to_string(i), "5.5", "0"}, 10));
    }
    // The bases sit at y 0, under the first and last bottom nodes.
    line(fields({std::to_string(firstBase), "0"}, 5) + fields({"0", "0", "0"}, 10));
    line(fields({std::to_string(secondBase), "0"}, 5) +
         fields({std::to_string(panels), "0", "0"}, 10));
    // The reference node stands at x panels + 1, beyond the last panel, at y 6.5.
    line(fields({std::to_string(reference), "0"}, 5) +
         fields({std::to_string(panels + 1), "6.5", "0"}, 10));
    line("");
    line("ELEM");
    for (std::size_t e = 1; e <= members.size(); ++e) {
        const std::string number = std::to_string(e);
        // The element line repeats the member number, then gives both end nodes, the reference
        // node and zeros.
        line(fields({number, number, std::to_string(members[e - 1].first),
                     std::to_string(members[e - 1].second), std::to_string(reference), "0", "0",
                     "0", "0", "0", "0", "0"},
                    5));
    }
    line("");
    line("MATE");
    // Every element gets the same two-line property record.
    for (std::size_t e = 1; e <= members.size(); ++e) {
        line(fields({std::to_string(e), "1"}, 5));
        line(fields({"0.1", "0.000008", "0.000008", "0.000008", "2.04E10", "0", "7800"}, 10));
    }
    line("");
    line("BOUN");
    for (int base : {firstBase, secondBase}) {
        line(fields({std::to_string(base), "0", "1", "1", "0", "0", "0", "1"}, 5));
    }
    line("");
    line("FORC");
    // Each of the panels + 1 top nodes gets −1000 in the second of its six force fields.
    for (int i = 0; i <= panels; ++i) {
        line(fields({std::to_string(top(i)), "0"}, 5) +
             fields({"0", "-1000", "0", "0", "0", "0"}, 10));
    }
    line("");
    line("END");
    line("LINE");
    for (const std::string& macro : macros) {
        line(macro);
    }
    line("END");
    line("STOP");
    return deck.str();
}

constexpr int panels = 92;

void wholeRun(benchmark::State& state) {
    // The deck text is built once. Every iteration parses it again and runs the whole analysis.
    const std::string text = latticeTrussDeck(panels, {"TANG", "FORM", "SOLV", "STRE", "DISP"});
    std::size_t listingBytes = 0;
    for (auto _ : state) {
        DeckReader deck = DeckReader::fromText(text);
        std::ostringstream listing;
        kav::fea::SilentProgress progress;
        auto outcome = kav::fea::RunAnalysis(deck, listing, progress);
        // A failed run stops the benchmark and reports the engine's reason.
        if (!outcome.succeeded()) {
            state.SkipWithError(outcome.reason.c_str());
            break;
        }
        listingBytes = listing.str().size();
        benchmark::DoNotOptimize(listingBytes);
    }
    // Reports the listing size from the last iteration.
    state.counters["listing_kB"] = static_cast<double>(listingBytes) / 1024;
}
BENCHMARK(wholeRun)->Unit(benchmark::kMillisecond);

/// Factorisation, reduction and back substitution of the assembled lattice system alone.
void solveProfile(benchmark::State& state) {
    // Only TANG and FORM run here, with no SOLV, so the solving is left to the loop below.
    DeckReader deck = DeckReader::fromText(latticeTrussDeck(panels, {"TANG", "FORM"}));
    std::ostringstream listingStream;
    kav::fea::ListingPrinter listing(listingStream);
    kav::fea::SilentProgress progress;
    kav::fea::Engine engine(deck, listing, progress);
    kav::fea::RunControlProgram(engine);
    const kav::fea::EngineState& system = engine.state;
    for (auto _ : state) {
        // Fresh copies each iteration make every solve start from the assembled system, not from
        // the previous result.
        std::vector<double> A = system.profileMatrix;
        std::vector<double> b = system.rightHandSide;
        kav::fea::SolveProfile(A, b, system.diagonalPointers, system.NEQ, true, true, progress);
        benchmark::DoNotOptimize(b.data());
    }
    state.counters["NEQ"] = system.NEQ;
    state.counters["NAD"] = static_cast<double>(system.NAD);
}
BENCHMARK(solveProfile)->Unit(benchmark::kMillisecond);

/// Decks whose element matrix cannot fit the R array (NEN 5000 by 6 degrees of freedom, and
/// the largest fields): refused at the control record, in microseconds and without sizing any
/// table from them. The peak memory of the process shows that nothing large was allocated.
void oversizedElementDeck(benchmark::State& state) {
    // With 5000 the record holds "6" and then 5000. With 32767 both fields hold 32767.
    const std::string size = std::to_string(state.range(0));
    const std::string text =
        "MESH\r\nBIG\r\n" +
        fields({"1", "1", "1", "3", state.range(0) > 5000 ? size : "6", size}, 5) +
        "\r\nCOOR\r\nEND\r\nLINE\r\nEND\r\nSTOP\r\n";
    for (auto _ : state) {
        DeckReader deck = DeckReader::fromText(text);
        std::ostringstream listing;
        kav::fea::SilentProgress progress;
        auto outcome = kav::fea::RunAnalysis(deck, listing, progress);
        // A deck that runs to success counts as an error of this benchmark.
        if (outcome.succeeded()) {
            state.SkipWithError("an oversized deck ran");
            break;
        }
    }
}
BENCHMARK(oversizedElementDeck)->Arg(5000)->Arg(32767)->Unit(benchmark::kMicrosecond);

} // namespace
