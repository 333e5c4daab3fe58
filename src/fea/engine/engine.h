#pragma once
// The state of one finite-element run: the problem sizes, the mesh tables, the profile system
// and the macro program, together with the deck, the listing and the progress display the
// engine works on.
//
// The tables are held as separate arrays, each sized for its own region; the storage plan of
// the analysis (see storage_plan.h) still counts and limits them as two shared arrays. Tables
// indexed by equation or profile position (diagonal pointers, profile matrix, right-hand side,
// nodal solution) are 1-based: slot 0 is unused.

#include "fea/engine/deck_reader.h"
#include "fea/engine/listing_printer.h"
#include "fea/engine/progress_sink.h"
#include "model/analysis_results.h"

#include <array>
#include <string>
#include <vector>

namespace kav::fea {

/// The page marker that heads every block of the listing.
inline constexpr int pageMarker = 0;
/// Property values kept per material set.
inline constexpr int propertiesPerSet = 10;

struct ProblemSize {
    int NUMNP = 0;
    int NUMEL = 0;
    int NUMMAT = 0;
    int NDM = 0;
    int NDF = 0;
    int NEN = 0;
    int extraDegrees = 0;
    int loadSteps = 0;

    int NEN1() const { return NEN + 1; }
    /// Size of an element matrix.
    int NST() const { return NEN * NDF; }
};

struct MacroCard {
    std::string command; ///< columns 1 to 4
    std::string second;  ///< columns 6 to 9
    std::string third;   ///< columns 11 to 15
    std::string fourth;  ///< columns 16 to 20
};

/// Everything that is cleared before each run and each load step.
struct EngineState {
    ProblemSize size;
    std::string title;

    std::vector<double> coordinates;  ///< X(i, n) at (n - 1) x NDM + i - 1
    std::vector<double> temperatures; ///< T(n) at n - 1
    std::vector<double> properties;   ///< D(i, s) at (s - 1) x 10 + i - 1
    std::vector<double> forces;       ///< F(j, n) at (n - 1) x NDF + j - 1
    std::vector<int> connectivity;    ///< IX(k, e) at (e - 1) x NEN1 + k - 1, set at k = NEN1
    std::vector<int> boundaryCodes;   ///< code of (j, n) at (n - 1) x NDF + j - 1
    std::vector<int> elementClasses;  ///< class of set s at s - 1

    std::vector<int> equationNumbers; ///< equation of (j, n) at (n - 1) x NDF + j - 1, 0 if fixed
    int NEQ = 0;
    long long NAD = 0;
    std::vector<int> diagonalPointers; ///< JD(e), 1-based
    std::vector<double> profileMatrix; ///< A(k), 1-based
    std::vector<double> rightHandSide; ///< b(e), 1-based
    std::vector<double> nodalSolution; ///< solution by equation, 1-based

    bool factorNeeded = true;
    bool rightHandSideFormed = true;
    std::vector<MacroCard> macroCards;

    double& X(int i, int n) { return coordinates[(n - 1) * size.NDM + i - 1]; }
    double& F(int j, int n) { return forces[(n - 1) * size.NDF + j - 1]; }
    double& D(int i, int set) { return properties[(set - 1) * propertiesPerSet + i - 1]; }
    int& IX(int k, int e) { return connectivity[(e - 1) * size.NEN1() + k - 1]; }
    int& code(int j, int n) { return boundaryCodes[(n - 1) * size.NDF + j - 1]; }
    int& equation(int j, int n) { return equationNumbers[(n - 1) * size.NDF + j - 1]; }
    int& materialOf(int e) { return IX(size.NEN1(), e); }
};

/// One run of the engine. The deck, the listing and the progress display belong to the caller
/// and outlive the engine.
struct Engine {
    Engine(DeckReader& deckReader, ListingPrinter& listingPrinter, ProgressSink& progressSink)
        : deck(deckReader), listing(listingPrinter), progress(progressSink) {}

    DeckReader& deck;
    ListingPrinter& listing;
    ProgressSink& progress;
    /// Where the run also hands its results over typed, as a reader of its listing would find
    /// them: the member end forces of every STRE, the displacements of the first DISP. None for
    /// a run whose results are read back from its listing.
    AnalysisResults* results = nullptr;
    bool displacementsTaken = false;
    /// 0 when the deck has no load steps, else the step being run.
    int currentLoadStep = 0;
    EngineState state;

    // Kept for the whole run, over all load steps.
    std::array<double, propertiesPerSet> propertyBuffer{};
    /// Decides where the element printouts put their headers.
    int lineCounter = 0;

    /// The block heading: the page marker free-format, then the mesh title, on one line.
    void printBlockHeading() { listing.number(pageMarker).text(state.title).endLine(); }
};

} // namespace kav::fea
