// The control program, the storage checks, the macro program and whole runs.

#include "engine_test_support.h"

#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace kav::fea::testing {
namespace {

// Counts whole-line matches only, so any trailing blanks in the expected text must match too.
long countLines(const std::vector<std::string>& lines, const std::string& text) {
    return std::count(lines.begin(), lines.end(), text);
}

// Printed before each macro card runs; the tests append the card padded to five characters, as in
// "TANG " or five blanks for a blank card.
const std::string instruction = " CURRENT LINEAR MACRO-COMMAND INSTRUCTION >>>>>>>>>>>>>>> ";

// Columns 1-2 up 3 m and beam 2-3 across 4 m, fixed at 1 in X, Y and Z rotation and pinned at 3,
// with 1000 in X at node 2. The writer adds reference node 4.
FrameDeck portal() {
    FrameDeck deck;
    deck.nodes = {{0, 0}, {0, 3}, {4, 3}};
    deck.members = {{1, 2}, {2, 3}};
    deck.supports = {{1, {1, 1, 0, 0, 0, 1}}, {3, {1, 1, 0, 0, 0, 0}}};
    deck.loads = {{2, 1000, 0}};
    return deck;
}

/// A mesh without elements: NUMNP nodes of NDF free freedoms, then the macro cards.
std::string bareDeck(const std::string& NUMNP, const std::string& NDF,
                     std::initializer_list<std::string> macros) {
    // NUMNP is the control record's first field and NDF its fifth; with no COOR or ELEM blocks the
    // mesh goes straight to END and LINE.
    std::string deck =
        lines({"MESH", "BARE", record(5, {NUMNP, "0", "0", "1", NDF, "2"}), "END", "LINE"});
    return deck + lines(macros) + lines({"END", "STOP"});
}

// The same written deck runs twice: once through RunAnalysis for its exit line and progress, and
// once through EngineRun for the order of the listing blocks.
TEST(RunAnalysis, WrittenDeckPrintsItsBlocksInOrder) {
    DeckReader deck = DeckReader::fromText(portal().text());
    std::ostringstream out;
    ProgressLog progress;
    AnalysisOutcome outcome = RunAnalysis(deck, out, progress);
    ASSERT_TRUE(outcome.succeeded()) << outcome.reason;

    EngineRun run(portal().text());
    auto listing = run.listing();
    // NUMBER OF NODAL POINTS = 4 counts the three portal nodes plus the reference node. The lines
    // are listed in the order they must appear.
    std::vector<std::string> order = {
        " IMAGE OF DATA CARDS",
        "           1       JOB",
        "     NUMBER OF NODAL POINTS       = 4 ",
        "     NODAL COORDINATES",
        "      ELEMENTS",
        "     Nodal Boundary Codes Data",
        "     NODAL FORCE/DISPL",
        std::string(51, ' ') + "M-STORAGE = 83 (Max = 100,000)",
        std::string(51, ' ') + "M-STORAGE = 54 (Max = 100,000)",
        "******************* MACRO COMMANDS ********************",
        instruction + "TANG ",
        instruction + "FORM ",
        instruction + "SOLV ",
        instruction + "STRE ",
        "03-D BEAM ELEMENT (RESULTANTS + IN + LOCAL DIRECTION)",
        instruction + "DISP ",
        "     NODAL DISPLACEMENTS AT TIME",
    };
    // previous keeps the greatest index seen so far. A missing line (-1) fails its own check but
    // cannot lower the bar for the lines after it.
    int previous = -1;
    for (const std::string& text : order) {
        int at = findLine(listing, text);
        EXPECT_GT(at, previous) << text;
        previous = std::max(previous, at);
    }
    // TANG, FORM and SOLV print nothing but their instruction lines.
    int tang = findLine(listing, instruction + "TANG ");
    // Offsets from TANG's instruction line: a blank line after it, FORM two lines later and SOLV
    // three after that, so these macros print nothing else.
    EXPECT_EQ(listing[tang + 1], "");
    EXPECT_EQ(listing[tang + 3], instruction + "FORM ");
    EXPECT_EQ(listing[tang + 6], instruction + "SOLV ");

    // out holds the listing written by RunAnalysis; the normal exit line must follow a line
    // holding a single blank.
    const std::string text = out.str();
    EXPECT_NE(text.find("\r\n \r\n *********** NORMAL EXIT FROM MAIN PROGRAM *********\r\n"),
              std::string::npos);
    // The second progress line is the banner. Storage lines must appear in the listing only, never
    // in progress.
    EXPECT_EQ(progress.lines()[1], "                             KAV DESIGN KIT - 2009     ");
    for (const std::string& line : progress.lines()) {
        EXPECT_EQ(line.find("STORAGE"), std::string::npos) << "progress stays out of the listing";
    }
    EXPECT_EQ(text.find("WARNING"), std::string::npos);
}

// The deck runs once per load step. Each step line must follow a blank line in the listing and
// appear exactly once in progress.
TEST(RunAnalysis, LoadStepsRunTheDeckOncePerStep) {
    std::string deck =
        lines({"MESH", "STEPS", record(5, {"2", "0", "0", "1", "1", "2", "0", "2"}), "FORC",
               "HEADER", "S   1", record(5, {"1", "0"}) + record(10, {"5"}), "", "END", "STOP"});
    DeckReader reader = DeckReader::fromText(deck);
    std::ostringstream out;
    ProgressLog progress;
    ASSERT_TRUE(RunAnalysis(reader, out, progress).succeeded());
    for (const char* step : {"1", "2"}) {
        std::string line = std::string("Current of Step Load          >>>>>>>>     ") + step;
        EXPECT_NE(out.str().find("\r\n\r\n" + line + "\r\n"), std::string::npos) << step;
        EXPECT_EQ(std::count(progress.lines().begin(), progress.lines().end(), line), 1);
    }
}

TEST(RunAnalysis, FilesAndFailures) {
    ProgressLog progress;
    const std::string listingPath = ::testing::TempDir() + "kav_fea_listing.out";
    // A deck path that cannot be opened gives FileError rather than an input failure.
    EXPECT_EQ(RunAnalysis("/nonexistent/kav.dat", listingPath, progress).status,
              AnalysisOutcome::Status::FileError);

    // A deck that ends before STOP fails; the listing keeps what was printed.
    const std::string deckPath = ::testing::TempDir() + "kav_fea_deck.dat";
    // Through LINE the deck is 6 + 6 + 32 + 5 + 6 = 55 characters, and 61 through DISP. The first
    // 60 characters therefore end inside the DISP line and drop END and STOP.
    std::ofstream(deckPath, std::ios::binary) << bareDeck("2", "1", {"DISP"}).substr(0, 60);
    AnalysisOutcome outcome = RunAnalysis(deckPath, listingPath, progress);
    EXPECT_EQ(outcome.status, AnalysisOutcome::Status::InputFileFailure);
    std::ifstream listing(listingPath, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(listing)), {});
    // The echoed title shows that what was printed before the failure reached the listing file.
    EXPECT_NE(text.find(" BARE\r\n"), std::string::npos);
    EXPECT_EQ(text.find("NORMAL EXIT"), std::string::npos);
    // Both temporary files are removed so that later runs start without them.
    std::remove(deckPath.c_str());
    std::remove(listingPath.c_str());
}

TEST(RunAnalysis, AListingPastItsLimitStopsTheRunAndKeepsTheOldOne) {
    kav::testing::ScratchFolder folder("listing-limit");
    ProgressLog progress;
    std::ofstream(folder / "kav.dat", std::ios::binary) << bareDeck("2", "1", {"DISP"});
    std::ofstream(folder / "kav.out", std::ios::binary) << "old";
    // The fifth argument caps the listing at 500 bytes, too few for this run.
    AnalysisOutcome outcome = RunAnalysis(folder / "kav.dat", folder / "kav.out", progress, 500);
    EXPECT_EQ(outcome.status, AnalysisOutcome::Status::FileError);
    EXPECT_EQ(outcome.reason,
              "the listing would pass its limit of 500 bytes; the analysis stopped");
    // The earlier kav.out keeps its bytes untouched after the refused run.
    EXPECT_EQ(kav::testing::readBytes(folder / "kav.out"), "old");
    // Exactly two entries remain, the deck and the old listing, so no partial listing is left
    // beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);

    // Without the cap, the same deck and paths run to a normal exit and replace the old listing.
    EXPECT_TRUE(RunAnalysis(folder / "kav.dat", folder / "kav.out", progress).succeeded());
    EXPECT_NE(kav::testing::readBytes(folder / "kav.out").find("NORMAL EXIT"), std::string::npos);
}

TEST(CheckStorage, BeyondTheLimitPrintsErrorOneAndFails) {
    // 9000 nodes of 6 freedoms need 162001 words of M against 100000 available. The REQUIRED line
    // starts at column 1, while the AVAILABLE line is indented.
    EngineRun run(bareDeck("9000", "6", {"TANG"}));
    EXPECT_TRUE(run.failed());
    auto listing = run.listing();
    int at = findLine(listing, "     **ERROR 01** INSUFFICIENT STORAGE IN BLANK COMMON M ARRAY");
    ASSERT_GE(at, 0);
    EXPECT_EQ(listing[at + 1], "REQUIRED  = 162001 ");
    EXPECT_EQ(listing[at + 2], "                 AVAILABLE = 100000 ");
}

TEST(CheckStorage, MeshBeyondTheArraysFailsAtOnce) {
    // Node counts too large for the arrays, negative counts and counts beyond 16 bits all fail
    // while the mesh is read, with no macro cards needed.
    EXPECT_TRUE(EngineRun(bareDeck("30000", "6", {})).failed());
    EXPECT_TRUE(EngineRun(bareDeck("-3", "6", {})).failed());
    EXPECT_TRUE(EngineRun(bareDeck("99999", "1", {})).failed()); // beyond 16 bits
}

// Sizes whose element matrix (NEN x NDF squared) is beyond the R array are refused right
// after the control record, with the storage error, before any table is sized from them.
TEST(CheckStorage, ElementMatrixBeyondTheRArrayFailsBeforeTheMesh) {
    struct Case {
        const char* NUMNP;
        const char* NEN;
        const char* NDF;
        const char* required;
    };
    const Case cases[] = {
        {"1", "592", "1", "REQUIRED  = 350480 "},       // 1 + 15 mesh slots + 592^2
        {"1", "5000", "6", "REQUIRED  = 900000021 "},   // 1 + 20 + 30000^2
        {"0", "32767", "32767", "REQUIRED  = 350012 "}, // the matrix counted as the limit + 1
    };
    for (const Case& size : cases) {
        // NUMNP fills the first two fields and COOR follows at once, so the size check must fail
        // before any coordinate is read.
        const std::string control =
            record(5, {size.NUMNP, size.NUMNP, "1", "3", size.NDF, size.NEN});
        EngineRun run(lines({"MESH", "BIG", control, "COOR", "END", "LINE", "END", "STOP"}));
        EXPECT_TRUE(run.failed()) << size.NEN;
        auto listing = run.listing();
        int at =
            findLine(listing, "     **ERROR 01** INSUFFICIENT STORAGE IN BLANK COMMON R ARRAY");
        ASSERT_GE(at, 0) << size.NEN;
        EXPECT_EQ(listing[at + 1], size.required) << size.NEN;
        // The missing NODAL COORDINATES header shows that the refusal came before COOR was
        // handled.
        EXPECT_EQ(findLine(listing, "     NODAL COORDINATES"), -1) << size.NEN;
    }
    EXPECT_FALSE(EngineRun(bareDeck("3", "6", {"TANG"})).failed()) << "NST = 12 fits";
}

TEST(MacroProgram, TwentyFiveCardsAtMost) {
    // 24 DISP cards and END run to a normal end, while one more DISP before END fails the run.
    std::vector<std::string> cards(24, "DISP");
    std::string deck =
        lines({"MESH", "M", record(5, {"1", "0", "0", "1", "1", "2"}), "END", "LINE"});
    for (const std::string& card : cards) {
        deck += card + "\r\n";
    }
    EXPECT_FALSE(EngineRun(deck + lines({"END", "STOP"})).failed());
    EXPECT_TRUE(EngineRun(deck + lines({"DISP", "END", "STOP"})).failed());
}

TEST(MacroProgram, UnknownCardEndsTheProgramAndBlankCardDoesNothing) {
    // The blank card echoes as five blanks and runs nothing. LOOP gets no instruction line, DISP
    // after it never prints, and the last progress line is empty.
    EngineRun run(bareDeck("2", "1", {"    ", "LOOP", "DISP"}));
    ASSERT_FALSE(run.failed()) << run.failure();
    auto listing = run.listing();
    EXPECT_GE(findLine(listing, instruction + "     "), 0);
    EXPECT_EQ(findLine(listing, instruction + "LOOP "), -1);
    EXPECT_EQ(findLine(listing, "     NODAL DISPLACEMENTS AT TIME"), -1);
    EXPECT_EQ(run.progress().back(), "");
}

TEST(MacroProgram, RiteProfileAndRiteErrors) {
    // RITE PROF with three nodes of one freedom prints "1 : 1 2 : 2 3 : 3" under the PROFILE
    // header.
    EngineRun run(bareDeck("3", "1", {"RITE PROF", "RITE XYZ"}));
    ASSERT_FALSE(run.failed()) << run.failure();
    auto listing = run.listing();
    int at = findLine(listing, " PROFILE  >>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>");
    ASSERT_GE(at, 0);
    EXPECT_EQ(words(listing[at + 1]),
              (std::vector<std::string>{"1", ":", "1", "2", ":", "2", "3", ":", "3"}));
    // RITE XYZ prints these three lines once each in both the listing and progress, and the run
    // still ends normally.
    const std::string errors[] = {
        " ERROR IN INPUTING LINEAR MACRO-COMMAND : ",
        " MACRO-COMMAND RITE SHOULD BE FOLLOWED BY :TANG,FORM,PROF ",
        " CURRENT MACRO-COMMAND IS IGNORED ",
    };
    for (const std::string& error : errors) {
        EXPECT_EQ(countLines(listing, error), 1);
        EXPECT_EQ(countLines(run.progress(), error), 1);
    }
}

TEST(MacroProgram, SecondSolveReusesTheFactors) {
    FrameDeck deck = portal();
    // Triangularization is reported once but the equation count twice, so the second SOLV uses the
    // stored factors.
    deck.macros = {"TANG", "FORM", "SOLV", "SOLV"};
    EngineRun run(deck.text());
    ASSERT_FALSE(run.failed()) << run.failure();
    EXPECT_EQ(
        countLines(run.progress(), " << PERFORMING TRIANGULARIZATION AND FORWARD LOAD REDUCTION >"),
        1);
    EXPECT_EQ(std::count_if(run.progress().begin(), run.progress().end(),
                            [](const std::string& line) {
                                return line.rfind(" TOTAL  NOS. EQUATION >>>>>>>>>>>>", 0) == 0;
                            }),
              2);
}

TEST(ElementPrintout, MemberWithoutDisplacementsPrintsZeros) {
    FrameDeck deck = portal();
    // STRE comes straight after TANG, with no SOLV, so every resultant prints as zero.
    deck.macros = {"TANG", "STRE"};
    EngineRun run(deck.text());
    ASSERT_FALSE(run.failed()) << run.failure();
    auto listing = run.listing();
    auto first = std::find_if(listing.begin(), listing.end(), [](const std::string& line) {
        return line.rfind("   1   1 NODE(1) ", 0) == 0;
    });
    ASSERT_NE(first, listing.end());
    std::vector<std::string> zeros(6, "0.0000E+00");
    auto firstWords = words(*first);
    EXPECT_EQ(std::vector<std::string>(firstWords.begin() + 3, firstWords.end()), zeros);
    // The MIDSPAN line's second value prints as .0000E+00, without a leading zero.
    EXPECT_EQ(words(*(first + 1)),
              (std::vector<std::string>{"MIDSPAN", "0.0000E+00", ".0000E+00"}));
    auto third = words(*(first + 2));
    EXPECT_EQ(third[0], "NODE(2)");
    EXPECT_EQ(std::vector<std::string>(third.begin() + 1, third.end()), zeros);
}

TEST(ElementLibrary, UnknownClassContributesNothing) {
    // Bar 1 (E 100, A 2, length 1) from node 1 to 2; element 2 of class 45 from node 2 to 3.
    const std::string deck = lines({"MESH",
                                    "BARS",
                                    record(5, {"3", "2", "2", "2", "2", "2"}),
                                    "COOR",
                                    record(5, {"1", "0"}) + record(10, {"0", "0"}),
                                    record(5, {"2", "0"}) + record(10, {"1", "0"}),
                                    record(5, {"3", "0"}) + record(10, {"2", "0"}),
                                    "",
                                    "ELEM",
                                    record(5, {"1", "1", "1", "2"}),
                                    record(5, {"2", "2", "2", "3"}),
                                    "",
                                    "MATE",
                                    record(5, {"1", "2"}),
                                    record(10, {"100", "2", "0"}),
                                    record(5, {"2", "45"}),
                                    "",
                                    "END",
                                    "LINE",
                                    "TANG",
                                    "END",
                                    "STOP"});
    EngineRun run(deck);
    ASSERT_FALSE(run.failed()) << run.failure();
    EngineState& state = run.state();
    // Columns for u3 and v3 reach back to node 2's freedoms, which only element 2 connects, so
    // class 45 still shapes the profile.
    ASSERT_EQ(state.diagonalPointers, (std::vector<int>{0, 1, 3, 6, 10, 13, 17}));
    // Diagonals of u1, v1, u2, v2, u3, v3: only the bar's E A / L = 200 along X.
    const double diagonal[] = {200, 0, 200, 0, 0, 0};
    for (int e = 1; e <= 6; ++e) {
        EXPECT_EQ(state.profileMatrix[state.diagonalPointers[e]], diagonal[e - 1]) << e;
    }
    // Printed at MATE and again for the element in the stiffness loop.
    EXPECT_EQ(countLines(run.listing(), "     **FATAL ERROR 04** ELEMENT CLASS NUMBER 45  INPUT"),
              2);
}

TEST(ElementGeometry, UndefinedAxesFailTheRun) {
    FrameDeck onAxis; // the member from (0,0) to (4,4) points at the reference node (5,5)
    onAxis.nodes = {{0, 0}, {4, 0}, {0, 4}, {4, 4}};
    onAxis.members = {{1, 2}, {1, 4}};
    onAxis.supports = {{1, {1, 1, 0, 0, 0, 1}}};
    FrameDeck zeroLength = portal();
    // Node 2 moved onto node 1 gives the column zero length.
    zeroLength.nodes[1] = zeroLength.nodes[0];
    for (const FrameDeck& deck : {onAxis, zeroLength}) {
        EngineRun run(deck.text());
        EXPECT_TRUE(run.failed());
        // Both runs print TANG's instruction line before failing, so the undefined axes are caught
        // while the stiffness is formed.
        EXPECT_GE(findLine(run.listing(), instruction + "TANG "), 0);
    }
}

TEST(EchoDeck, PagesOfFortyCardsThenFortyOne) {
    // IMAG, then 79 or 80 NONL cards, then STOP. 81 cards end on two footers and 82 on three,
    // matching a first page of 40 cards and 41 per page after it (40 + 41 = 81).
    for (int cards : {81, 82}) {
        std::string deck = "IMAG\r\n";
        for (int i = 1; i < cards; ++i) {
            deck += "NONL\r\n";
        }
        EngineRun run(deck + "STOP\r\n");
        ASSERT_FALSE(run.failed()) << run.failure();
        auto listing = run.listing();
        long footers = countLines(listing, "             CARD         1234567890123456789012345"
                                           "678901234567890123456789012345678901234567890123456"
                                           "7890");
        EXPECT_EQ(footers, cards == 81 ? 2 : 3) << cards;
        // Card 80 is echoed once, with its number in a four-column field ahead of the card text.
        EXPECT_EQ(countLines(listing, "          " + std::string(" 80 ") + "      NONL"), 1);
        // In both cases the listing's last line is the single character 1.
        EXPECT_EQ(listing.back(), "1");
    }
}

TEST(EchoDeck, AnEchoNotOnTheFirstLineFailsInsteadOfRepeating) {
    // The echo goes on from the deck's second line, which leads back to the same "IMAG".
    EngineRun run(lines({"JOB", "TITLE", "IMAG", "STOP"}));
    EXPECT_TRUE(run.failed());
    EXPECT_EQ(countLines(run.listing(), " IMAGE OF DATA CARDS"), 1);

    // Two IMAG cards in a row also fail the run.
    EngineRun twice(lines({"IMAG", "IMAG", "STOP"}));
    EXPECT_TRUE(twice.failed());
}

} // namespace
} // namespace kav::fea::testing
