/*
 * Runs the engine on a deck, either printing a listing to a stream or file or printing nothing and
 * handing back typed results. Every path goes through runOnPrinter: it adds the banner, counts the
 * deck's load steps, runs the control program on one engine per step, and turns input failures,
 * number overflows and exhausted memory into an InputFileFailure outcome. Printer stops are caught
 * one level up and become a FileError. The file form reads the whole deck first, writes the
 * listing through a FileReplacement and commits it unless the listing was stopped with the stream
 * still good.
 */
#include "fea/engine/analysis_run.h"

#include "fea/engine/control_program.h"
#include "fea/engine/engine.h"
#include "fea/engine/input_file_failure.h"
#include "model/file_replacement.h"
#include "model/numbers.h"

#include <new>

namespace kav::fea {

void addAnalysisBanner(ProgressSink& progress) {
    progress.addLine("");
    progress.addLine("                             KAV DESIGN KIT - 2009     ");
    progress.addLine(" **************************************************************************"
                     "**");
    progress.addLine(" *                  KAV DESIGN KIT - 2009 IS ANNLYSISED BY"
                     "                  *");
    progress.addLine(" *                        AN EXTENDED VERSION OF FEAP"
                     "                       *");
    progress.addLine(" **************************************************************************"
                     "**");
}

namespace {

/// Runs the control program once per load step (once when there are none).
void runSteps(DeckReader& deck, ListingPrinter& listing, ProgressSink& progress, int steps,
              AnalysisResults* results) {
    Engine engine(deck, listing, progress);
    engine.results = results;
    // With no load steps the run uses the state as constructed, prints no step line and leaves the
    // deck unrewound.
    if (steps <= 0) {
        RunControlProgram(engine);
        return;
    }
    for (int step = 1; step <= steps; ++step) {
        const std::string stepLine =
            "Current of Step Load          >>>>>>>>     " + std::to_string(step);
        listing.emptyLines(2);
        listing.line(stepLine);
        progress.addLine(stepLine);
        // Each step starts from a fresh state, and the deck is rewound afterwards so the next step
        // reads it again from its start.
        engine.state = EngineState{};
        engine.currentLoadStep = step;
        RunControlProgram(engine);
        deck.rewind();
    }
}

} // namespace

int loadStepCount(DeckReader& deck) {
    // Rewound before and after, so the caller always gets the deck back at its start.
    deck.rewind();
    int steps = 0;
    while (!deck.atEnd()) {
        if (deck.readLine() == "MESH") {
            if (!deck.atEnd()) {
                deck.readLine(); // the mesh title
            }
            if (!deck.atEnd()) {
                // Columns 36 to 40 of the record after the title; if MESH is the last or
                // second-to-last line, the count stays 0.
                steps = wholeField(deck.readLine(), 36, 5);
            }
            break;
        }
    }
    deck.rewind();
    return steps;
}

namespace {

/// The run on a printer the caller made; the printer's own failures are the caller's.
AnalysisOutcome runOnPrinter(DeckReader& deck, ListingPrinter& listing, ProgressSink& progress,
                             AnalysisResults* results) {
    using Status = AnalysisOutcome::Status;
    addAnalysisBanner(progress);
    try {
        runSteps(deck, listing, progress, loadStepCount(deck), results);
        // Reached only when every step returned; a failure skips the NORMAL EXIT line.
        listing.line(" ");
        listing.text(" ").text("*********** NORMAL EXIT FROM MAIN PROGRAM *********");
        listing.endLine();
    } catch (const InputFileFailure& failure) {
        // Flushed so that what was printed before the failure reaches the stream.
        listing.flush();
        return {Status::InputFileFailure, failure.what()};
    } catch (const NumberOverflow& overflow) {
        listing.flush();
        return {Status::InputFileFailure, overflow.what()};
    } catch (const std::bad_alloc&) {
        listing.flush();
        return {Status::InputFileFailure, "out of memory"};
    }
    return {};
}

} // namespace

AnalysisOutcome RunAnalysis(DeckReader& deck, std::ostream& listingStream, ProgressSink& progress,
                            std::uint64_t limit) {
    // A ListingStopped raised while the printer is made or while it prints ends up here, outside
    // runOnPrinter's handlers, so it becomes a FileError rather than an input failure.
    try {
        ListingPrinter listing(listingStream, limit);
        return runOnPrinter(deck, listing, progress, nullptr);
    } catch (const ListingStopped& stopped) {
        return {AnalysisOutcome::Status::FileError, stopped.what()};
    }
}

AnalysisOutcome runAnalysisInMemory(DeckReader& deck, ProgressSink& progress,
                                    AnalysisResults& results) {
    ListingPrinter nothingPrinted;
    results = {};
    AnalysisOutcome outcome = runOnPrinter(deck, nothingPrinted, progress, &results);
    if (!outcome.succeeded()) {
        results = {}; // a failed run leaves no result
    }
    return outcome;
}

AnalysisOutcome RunAnalysis(const std::filesystem::path& deckPath,
                            const std::filesystem::path& listingPath, ProgressSink& progress,
                            std::uint64_t limit) {
    using Status = AnalysisOutcome::Status;

    DeckReader deck;
    try {
        // A deck that cannot be read is a FileError; the listing file is never opened.
        deck = DeckReader::fromFile(deckPath);
    } catch (const InputFileFailure& failure) {
        return {Status::FileError, failure.what()};
    }
    FileReplacement file(listingPath, "the listing", SpecialFiles::WriteInto);
    if (!file.openFailure().empty()) {
        return {Status::FileError, file.openFailure()};
    }
    AnalysisOutcome outcome = RunAnalysis(deck, file.stream(), progress, limit);
    // When the stream itself has failed, the code goes on to commit, and a failure text from
    // commit replaces the outcome.
    if (outcome.status == Status::FileError && file.stream()) {
        return outcome; // the limit: the old listing stays
    }
    if (std::string failure = file.commit(); !failure.empty()) {
        return {Status::FileError, failure};
    }
    return outcome;
}

} // namespace kav::fea
