#pragma once
// The engine's top level: the deck's command lines (MESH, LINE, IMAG, JOB, STOP, ...), the
// echo of the deck into the listing and the linear analysis with its storage checks.

#include "fea/engine/engine.h"

namespace kav::fea {

/// Reads top-level lines until "STOP"; the end of the deck before it is an InputFileFailure.
void RunControlProgram(Engine& engine);

/// Prints every remaining line of the deck in pages of 40 cards, then starts the deck again
/// on its second line.
void EchoDeck(Engine& engine);

/// Numbers the equations and checks the storage, then reads and runs the macro program.
void RunLinearAnalysis(Engine& engine);

/// RunLinearAnalysis up to its macro cards: the storage checks, the profile and the arrays of
/// the solution.
void prepareLinearAnalysis(Engine& engine);

} // namespace kav::fea
