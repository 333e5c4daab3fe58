#include "fea/engine/macro_program.h"

#include "fea/engine/element_loop.h"
#include "fea/engine/input_file_failure.h"
#include "fea/engine/listing_masks.h"
#include "fea/engine/mesh_input.h"
#include "fea/engine/profile_solver.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace kav::fea {

namespace {

constexpr const char* instructionText =
    " CURRENT LINEAR MACRO-COMMAND INSTRUCTION >>>>>>>>>>>>>>> ";

void printTableBorder(ListingPrinter& listing) {
    listing.text(" *").text(std::string(53, ' ')).text("*").endLine();
}

/// Prints count items of an array, itemsPerLine to a line; each item is printItem(k).
template <typename PrintItem>
void printItems(ListingPrinter& listing, long long count, int itemsPerLine, PrintItem printItem) {
    for (long long k = 1; k <= count; ++k) {
        if (k > 1 && (k - 1) % itemsPerLine == 0) {
            listing.endLine();
        }
        printItem(k);
        listing.zone();
    }
}

void writeArray(Engine& engine, const MacroCard& card) {
    EngineState& state = engine.state;
    ListingPrinter& listing = engine.listing;
    auto printValue = [&](const std::vector<double>& values) {
        return [&listing, &values](long long k) {
            listing.text("        ").number(static_cast<double>(k)).text(":  ");
            listing.masked(values[static_cast<std::size_t>(k)], "#.0000E+00");
        };
    };
    if (card.second == "TANG") {
        listing.endLine();
        listing.line(" STIFFNESS MATRIX >>>>>>>>>>>>>>>>>>>>>>>");
        printItems(listing, state.NAD, 4, printValue(state.profileMatrix));
    } else if (card.second == "FORM") {
        listing.line(" R.H.S. FORCE >>>>>>>>>>>>>>>>>>>>>>>>>>>");
        printItems(listing, state.NEQ, 4, printValue(state.rightHandSide));
        listing.endLine();
    } else if (card.second == "PROF") {
        listing.line(" PROFILE  >>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>");
        printItems(listing, state.NEQ, 5, [&](long long k) {
            listing.text("        ").number(static_cast<double>(k)).text(":    ");
            listing.masked(state.diagonalPointers[static_cast<std::size_t>(k)], "####0");
        });
        listing.endLine();
    } else {
        const char* lines[] = {
            " ERROR IN INPUTING LINEAR MACRO-COMMAND : ",
            " MACRO-COMMAND RITE SHOULD BE FOLLOWED BY :TANG,FORM,PROF ",
            " CURRENT MACRO-COMMAND IS IGNORED ",
        };
        for (const char* line : lines) {
            engine.progress.addLine(line);
            listing.line(line);
        }
        engine.progress.addLine("");
        listing.endLine();
    }
}

/// b := F at every free equation, then the elements' residuals are added.
void formRightHandSide(Engine& engine) {
    EngineState& state = engine.state;
    const double loadFactor = 1.0;
    for (int n = 1; n <= state.size.NUMNP; ++n) {
        for (int j = 1; j <= state.size.NDF; ++j) {
            if (int e = state.equation(j, n); e > 0) {
                state.rightHandSide[e] = state.F(j, n) * loadFactor;
            }
        }
    }
    ElementLoop(engine, 6, false, true);
    state.rightHandSideFormed = true;
}

void solve(Engine& engine) {
    EngineState& state = engine.state;
    SolveProfile(state.profileMatrix, state.rightHandSide, state.diagonalPointers, state.NEQ,
                 state.factorNeeded, state.rightHandSideFormed, engine.progress);
    state.factorNeeded = false;
    std::copy(state.rightHandSide.begin(), state.rightHandSide.end(), state.nodalSolution.begin());
}

void reportInstruction(Engine& engine, const MacroCard& card, int j, int total) {
    ProgressSink& progress = engine.progress;
    for (int i = 0; i < 8; ++i) {
        progress.addLine("");
    }
    progress.addLine(" " + engine.state.title);
    progress.addLine("");
    progress.addLine(" CURRENT LINEAR MACRO-COMMAND CARD NOS .................." +
                     std::to_string(j));
    progress.addLine(" TOTAL   LINEAR MACRO-COMMAND CARD NOS .................." +
                     std::to_string(total));
    const std::string instruction = instructionText + card.command + " " + card.second;
    progress.addLine(instruction);
    engine.listing.emptyLines(2);
    engine.listing.line(instruction);
}

} // namespace

void ReadMacroCards(Engine& engine) {
    ListingPrinter& listing = engine.listing;
    EngineState& state = engine.state;
    listing.emptyLines(2);
    listing.text("*******************").text(" MACRO COMMANDS ").text("********************");
    listing.endLine();
    printTableBorder(listing);
    state.macroCards.clear();
    while (true) {
        const std::string& line = engine.deck.readLine();
        if (static_cast<int>(state.macroCards.size()) == macroCardLimit) {
            throw InputFileFailure("more than 25 macro cards");
        }
        MacroCard card{std::string(columns(line, 1, 4)), std::string(columns(line, 6, 4)),
                       std::string(columns(line, 11, 5)), std::string(columns(line, 16, 5))};
        listing.text(" *         ").text(card.command).text(" ").text(card.second).text(" ");
        listing.zone().text(card.third).text(card.fourth).text("*").endLine();
        state.macroCards.push_back(card);
        if (card.command == "END") {
            break;
        }
    }
    printTableBorder(listing);
    listing.line(" *******************************************************");
}

void RunMacroProgram(Engine& engine) {
    static const std::string_view slots[15] = {"TANG", "FORM", "SOLV", "DISP", "STRE",
                                               "    ", "    ", "RITE", "    ", "MESH",
                                               "    ", "    ", "    ", "    ", "    "};
    EngineState& state = engine.state;
    const int total = static_cast<int>(state.macroCards.size()) - 1;
    for (int j = 1; j <= total; ++j) {
        // Copied: a MESH card may read a new macro table later on.
        const MacroCard card = state.macroCards[static_cast<std::size_t>(j - 1)];
        const auto* slot = std::find(std::begin(slots), std::end(slots), card.command);
        if (slot == std::end(slots)) {
            engine.progress.addLine("");
            return;
        }
        reportInstruction(engine, card, j, total);
        const std::string_view command = *slot;
        if (command == "TANG") {
            ElementLoop(engine, 3, true, false);
            state.factorNeeded = true;
        } else if (command == "FORM") {
            formRightHandSide(engine);
        } else if (command == "SOLV") {
            solve(engine);
        } else if (command == "DISP") {
            PrintDisplacements(engine);
        } else if (command == "STRE") {
            ElementLoop(engine, 4, false, false);
        } else if (command == "RITE") {
            writeArray(engine, card);
        } else if (command == "MESH") {
            ReadMesh(engine);
        }
    }
}

void PrintDisplacements(Engine& engine) {
    EngineState& state = engine.state;
    ListingPrinter& listing = engine.listing;
    const int NDF = state.size.NDF;
    listing.number(pageMarker).endLine();
    listing.text(" ").text(state.title).endLine();
    listing.endLine();
    listing.line("     NODAL DISPLACEMENTS AT TIME");
    listing.emptyLines(2);
    listing.text("  NODE    ");
    for (int i = 1; i <= NDF; ++i) {
        listing.plain(i).text("  DIS").text("PL   ").text(std::string(7, ' ')).zone();
    }
    listing.endLine();
    // A reader of the listing takes the first section's X, Y and Z of every node.
    AnalysisResults* taken = engine.displacementsTaken ? nullptr : engine.results;
    engine.displacementsTaken = true;
    for (int n = 1; n <= state.size.NUMNP; ++n) {
        listing.text(std::string(8, ' ')).text(" ").plain(n).text("    ").zone();
        std::array<double, 6> moved{};
        for (int j = 1; j <= NDF; ++j) {
            int e = state.equation(j, n);
            double v = e > 0 ? state.nodalSolution[e] : state.F(j, n);
            listing.text(v < 0 ? "    " : "     ").masked(v, listingMasks::displacement).zone();
            if (j <= 6) {
                moved[static_cast<std::size_t>(j - 1)] =
                    ListingPrinter::printedValue(v, listingMasks::displacement);
            }
        }
        listing.endLine();
        if (taken != nullptr && NDF >= 3) {
            taken->displacements.insert_or_assign(
                n, NodeDisplacement{moved[0], moved[1], moved[2], moved[3], moved[4], moved[5]});
        }
    }
}

} // namespace kav::fea
