#include "fea/engine/control_program.h"

#include "fea/engine/input_file_failure.h"
#include "fea/engine/macro_program.h"
#include "fea/engine/mesh_input.h"
#include "fea/engine/profile_solver.h"
#include "fea/engine/storage_plan.h"

#include <string>
#include <string_view>

namespace kav::fea {

namespace {

constexpr int cardsPerPage = 40;
constexpr const char* rule = "            --------      ----------------------------------------"
                             "----------------------------------------";
constexpr const char* columnDigits = "12345678901234567890123456789012345678901234567890"
                                     "123456789012345678901234567890";
constexpr const char* columnTens = "         1         2         3         4         5"
                                   "         6         7         8";

void printPageHeader(ListingPrinter& listing) {
    listing.line("                                                  C O L U M N   N U M B E R");
    listing.text("             CARD      ").text("   ").text(columnTens).endLine();
    listing.text("            NUMBER        ").text(columnDigits).endLine();
    listing.line(rule);
}

void printPageFooter(ListingPrinter& listing) {
    listing.line(rule);
    listing.text("             CARD         ").text(columnDigits).endLine();
    listing.text("            NUMBER        ").text(columnTens).endLine();
    listing.text(std::string(50, ' ')).text("C O L U M N  N U M B E R").endLine();
}

} // namespace

void RunControlProgram(Engine& engine) {
    static const std::string_view words[10] = {"MESH", "LINE", "NONL", "IMAG", "    ",
                                               "JOB",  "    ", "    ", "    ", "STOP"};
    // An echo resumes at the deck's second line, so a second "IMAG" in one pass means the
    // first was not the deck's first line and the echo would repeat without end.
    bool echoed = false;
    while (true) {
        std::string_view word = commandWord(engine.deck.readLine());
        int slot = 0;
        while (slot < 10 && words[slot] != word) {
            ++slot;
        }
        if (slot == 10) {
            continue; // no such word: the line is skipped
        }
        std::string_view matched = words[slot];
        if (matched == "MESH") {
            ReadMesh(engine);
        } else if (matched == "LINE") {
            RunLinearAnalysis(engine);
        } else if (matched == "IMAG") {
            if (echoed) {
                throw InputFileFailure("\"IMAG\" is not the first line of the deck: its echo "
                                       "would repeat without end");
            }
            echoed = true;
            EchoDeck(engine);
        } else if (matched == "JOB") {
            engine.deck.readLine(); // the job title is not used
        } else if (matched == "STOP") {
            return;
        }
    }
}

void EchoDeck(Engine& engine) {
    ListingPrinter& listing = engine.listing;
    listing.emptyLines(3);
    listing.line(" IMAGE OF DATA CARDS");
    listing.line(" ============================");
    listing.emptyLines(2);
    printPageHeader(listing);

    int card = 0;
    int onPage = 0;
    while (!engine.deck.atEnd()) {
        const std::string& line = engine.deck.readLine();
        ++card;
        // The first page holds 40 cards, every later one 41: the counter restarts at 0.
        if (++onPage > cardsPerPage) {
            printPageFooter(listing);
            listing.line("1");
            listing.emptyLines(3);
            printPageHeader(listing);
            onPage = 0;
        }
        listing.text("          ").number(card).text("      ").text(line).endLine();
    }
    printPageFooter(listing);
    listing.emptyLines(3);
    listing.text(std::string(51, ' ')).text("E N D  O F  D A T A").endLine();
    listing.line("1");

    engine.deck.rewind();
    engine.deck.readLine(); // the IMAG line itself
}

void RunLinearAnalysis(Engine& engine) {
    prepareLinearAnalysis(engine);
    ReadMacroCards(engine);
    RunMacroProgram(engine);
}

void prepareLinearAnalysis(Engine& engine) {
    EngineState& state = engine.state;
    const ProblemSize& size = state.size;
    state.factorNeeded = true;
    state.rightHandSideFormed = true;

    CheckStorage(engine, mStorageBeforeProfile(size), StorageArray::M);
    ComputeProfile(state);
    CheckStorage(engine, mStorageWithProfile(size, state.NEQ), StorageArray::M);
    CheckStorage(engine, rStorage(size, state.NAD, state.NEQ), StorageArray::R);

    const auto equations = static_cast<std::size_t>(state.NEQ) + 1;
    state.profileMatrix.assign(static_cast<std::size_t>(state.NAD) + 1, 0.0);
    state.rightHandSide.assign(equations, 0.0);
    state.nodalSolution.assign(equations, 0.0);
}

} // namespace kav::fea
