#pragma once
// The dead and live load cases of a generated truss or portal: the tributary loads of Dead
// Load and of Live Load, each alone, where the generator put the loads of their sum.

#include "generators/generated_model.h"

namespace kav {

/// The cases "D" and liveCase ("L" or "Lr") of the model from the roof loads of the fields, on
/// the chords its generator loaded: w = single(Dead Load x Bay Spancing) and single(Live Load x Bay
/// Spancing), each by the tributary rule of addTributaryLoads. A load of 0 gives its case the
/// same nodes with no force, so the case can still be typed into. Fails, leaving the model
/// without cases, when a load goes beyond 32767 kg.
GeneratorCheck addDeadAndLiveCases(GeneratedModel& model, const GeneratorFields& fields,
                                   const char* liveCase = "L");

/// The generation with its loads as asked: a model to write gets its dead and live cases, or
/// is refused when they fail; anything else passes through.
Generation withLoads(Generation generation, const GeneratorFields& fields, GeneratedLoads loads);

} // namespace kav
