/*
 * Adds separate dead and live load cases to a generated model, on the chords its generator
 * recorded in loadedChords. withLoads applies this only for the non-combined choices, and only to
 * a passing generation that has a model.
 */
#include "generators/dead_live_cases.h"

#include <array>
#include <utility>

namespace kav {

GeneratorCheck addDeadAndLiveCases(GeneratedModel& model, const GeneratorFields& fields,
                                   const char* liveCase) {
    FieldReader reader(fields);
    const RoofLoads roof = readRoofLoads(reader);
    if (!reader.ok()) {
        return reader.check();
    }
    struct Part {
        const char* name;
        int control;
        const char* caption;
        float w;
    };
    // Each case takes one load with the other set to 0. Example: Dead Load 100 and spacing 5 give
    // w = 500 kg/m for "D".
    const std::array<Part, 2> parts{{
        {"D", 11, "Dead Load", lineLoad(roof.deadLoad, 0.0, roof.baySpacing)},
        {liveCase, 12, "Live Load", lineLoad(0.0, roof.liveLoad, roof.baySpacing)},
    }};
    std::vector<GeneratedLoadCase> cases;
    for (const Part& part : parts) {
        GeneratedLoadCase loadCase{part.name, {}};
        for (const LoadedChord& chord : model.loadedChords) {
            // A failure returns before model.loadCases is set, so the model keeps no partial
            // cases.
            if (!appendTributaryLoads(model, chord, part.w, loadCase.pointLoads)) {
                return GeneratorCheck::fail(part.control, part.caption,
                                            "with Bay Spancing gives a node load beyond "
                                            "32767 kg");
            }
        }
        cases.push_back(std::move(loadCase));
    }
    model.loadCases = std::move(cases);
    return GeneratorCheck::pass();
}

Generation withLoads(Generation generation, const GeneratorFields& fields, GeneratedLoads loads) {
    // Combined, refused and nothing-to-generate pass through untouched.
    if (loads == GeneratedLoads::Combined || !generation.check || !generation.model) {
        return generation;
    }
    GeneratorCheck check = addDeadAndLiveCases(
        *generation.model, fields, loads == GeneratedLoads::DeadAndRoofLive ? "Lr" : "L");
    if (!check) {
        return {std::move(check), std::nullopt};
    }
    return generation;
}

} // namespace kav
