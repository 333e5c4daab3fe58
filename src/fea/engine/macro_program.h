#pragma once
// The macro program of a linear analysis: the cards after "LINE" up to "END", and what each
// command does (TANG, FORM, SOLV, DISP, STRE, RITE, MESH).

#include "fea/engine/engine.h"

namespace kav::fea {

/// Cards the macro table holds, the closing "END" included.
inline constexpr int macroCardLimit = 25;

/// Reads and prints the macro cards up to "END"; a 26th card is an InputFileFailure.
void ReadMacroCards(Engine& engine);

/// Runs the cards before "END" in order; a card that matches no command ends the program.
void RunMacroProgram(Engine& engine);

/// Prints the displacements of every node (prescribed values at restrained freedoms).
void PrintDisplacements(Engine& engine);

} // namespace kav::fea
