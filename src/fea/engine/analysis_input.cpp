/*
 * Fills the engine's mesh and load tables straight from an AnalysisInput and runs the linear
 * analysis on them, with no deck text read and no listing printed. loadMesh sets the problem size,
 * allocates the tables, writes coordinates, connectivity, material sets and boundary codes, then
 * ends in loadLoads for the properties and nodal forces. loadsTyped is the gate that decides
 * whether an input may be loaded this way at all. runLoadSetsInMemory keeps one engine across
 * inputs that differOnlyInLoads: the first gets the full cards, each later one only new loads and
 * the cards from FORM on, so every later set rests on the factors of the first.
 */
#include "fea/engine/analysis_input.h"

#include "fea/engine/control_program.h"
#include "fea/engine/input_file_failure.h"
#include "fea/engine/macro_program.h"
#include "fea/engine/mesh_input.h"
#include "model/numbers.h"

#include <algorithm>
#include <new>

namespace kav::fea {

namespace {

// The only element class loadsTyped accepts for a material set.
constexpr int beamClass = 1;
constexpr std::size_t uniformLoad = 7;   // the beam's property that carries a uniform load
constexpr std::size_t loadDirection = 8; // where the beam keeps the load's direction

/// The macro cards of a deck: the linear analysis and its printouts.
const std::vector<MacroCard>& analysisCards() {
    // Built once and shared by every run; unlike furtherLoadCards it starts with TANG, the card a
    // further load set leaves out.
    static const std::vector<MacroCard> cards = {{"TANG", "", "", ""}, {"FORM", "", "", ""},
                                                 {"SOLV", "", "", ""}, {"STRE", "", "", ""},
                                                 {"DISP", "", "", ""}, {"END", "", "", ""}};
    return cards;
}

// Node numbers run from 1; element nodes are checked separately and may also be 0.
bool withinNodes(const AnalysisInput& input, int node) {
    return node >= 1 && node <= input.nodeCount;
}

// Declared ahead because loadMesh ends by calling it.
void loadLoads(Engine& engine, const AnalysisInput& input);

/// What ReadMesh leaves of the deck the input stands for.
void loadMesh(Engine& engine, const AnalysisInput& input) {
    EngineState& state = engine.state;
    state.title = input.title;
    ProblemSize& size = state.size;
    // The sizes come from the counts, not the vector lengths; nodes may hold fewer entries than
    // nodeCount, and a node with no entry is not written below.
    size.NUMNP = input.nodeCount;
    size.NUMEL = input.elementCount;
    size.NUMMAT = input.materialCount;
    size.NDM = AnalysisInput::dimensions;
    size.NDF = AnalysisInput::freedoms;
    size.NEN = AnalysisInput::elementNodes;
    // Placed after the sizes so the tables it allocates match them.
    allocateMeshTables(engine);

    for (const AnalysisInput::Node& node : input.nodes) {
        for (int i = 1; i <= size.NDM; ++i) {
            // X is indexed from 1 while coordinates are indexed from 0, hence i - 1; a repeated
            // node number overwrites the earlier entry.
            state.X(i, node.number) = node.coordinates[static_cast<std::size_t>(i - 1)];
        }
    }
    for (const AnalysisInput::Element& element : input.elements) {
        for (int k = 1; k <= size.NEN; ++k) {
            state.IX(k, element.number) = element.nodes[static_cast<std::size_t>(k - 1)];
        }
        state.materialOf(element.number) = element.materialSet;
    }
    // Every code starts at 0 (free), so only nodes listed in supports are held; a later row for
    // the same node replaces an earlier one.
    std::fill(state.boundaryCodes.begin(), state.boundaryCodes.end(), 0);
    for (const AnalysisInput::Codes& support : input.supports) {
        for (int j = 1; j <= size.NDF; ++j) {
            state.code(j, support.node) = support.codes[static_cast<std::size_t>(j - 1)];
        }
    }
    loadLoads(engine, input);
}

/// The materials (with their uniform loads) and the nodal forces of the input, over those of
/// an earlier one: what a run on a fresh engine would hold.
void loadLoads(Engine& engine, const AnalysisInput& input) {
    EngineState& state = engine.state;
    const ProblemSize& size = state.size;
    // The property buffer lives through the whole run: a set without a load keeps the
    // direction of the last set that had one, as the deck's reading does.
    auto& D = engine.propertyBuffer;
    // Cleared once per call, so no direction from an earlier input's sets survives; within this
    // call it carries from set to set. Example: set 1 with a load in direction 3, then set 2 with
    // no load, leaves 3 in set 2's slot 8.
    D.fill(0.0);
    for (const AnalysisInput::Material& material : input.materials) {
        // Only the eight properties are copied, so slot 8 keeps its previous value unless the load
        // just copied is non-zero.
        std::copy(material.properties.begin(), material.properties.end(), D.begin());
        if (D[uniformLoad] != 0) {
            D[loadDirection] = material.loadDirection;
        }
        // Sets run from 1 (loadsTyped keeps them within 1 to materialCount); if two entries share
        // a set, the later wins.
        state.elementClasses[static_cast<std::size_t>(material.set - 1)] = material.elementClass;
        // Each set takes propertiesPerSet slots, including the direction in slot 8.
        std::copy(D.begin(), D.end(),
                  state.properties.begin() + (material.set - 1) * propertiesPerSet);
    }
    // Cleared so that forces of an earlier input on the same engine do not add to these; a
    // repeated node replaces the earlier row.
    std::fill(state.forces.begin(), state.forces.end(), 0.0);
    for (const AnalysisInput::Force& force : input.forces) {
        for (int j = 1; j <= size.NDF; ++j) {
            state.F(j, force.node) = force.values[static_cast<std::size_t>(j - 1)];
        }
    }
}

} // namespace

bool loadsTyped(const AnalysisInput& input) {
    // The element and material vectors must match their counts exactly, but the node vector need
    // not.
    if (!input.plain || input.nodeCount < 1 || input.elementCount < 0 || input.materialCount < 0 ||
        static_cast<int>(input.elements.size()) != input.elementCount) {
        return false;
    }
    for (const AnalysisInput::Node& node : input.nodes) {
        if (!withinNodes(input, node.number)) {
            return false;
        }
    }
    // Elements must be numbered 1, 2, 3 in order: with elementCount 2 and numbers 1 and 3, the
    // second fails because expected is 2.
    int expected = 1;
    for (const AnalysisInput::Element& element : input.elements) {
        if (element.number != expected++ || element.materialSet < 1 ||
            element.materialSet > input.materialCount) {
            return false;
        }
        for (int node : element.nodes) {
            if (node < 0 || node > input.nodeCount) {
                return false; // ERROR 04: the listing says so
            }
        }
    }
    if (static_cast<int>(input.materials.size()) != input.materialCount) {
        return false;
    }
    for (const AnalysisInput::Material& material : input.materials) {
        if (material.set < 1 || material.set > input.materialCount ||
            material.elementClass != beamClass) {
            return false;
        }
    }
    // Generic so that one check serves supports and forces alike, which both carry a node; empty
    // lists pass.
    const auto supported = [&input](const auto& entries) {
        return std::all_of(entries.begin(), entries.end(),
                           [&input](const auto& entry) { return withinNodes(input, entry.node); });
    };
    return supported(input.supports) && supported(input.forces);
}

namespace {

/// The cards of a further set of loads on the stiffness already formed and factored.
const std::vector<MacroCard>& furtherLoadCards() {
    // No TANG here: the stiffness formed and factored for the first set is reused, so these cards
    // are valid only on an engine that already ran analysisCards.
    static const std::vector<MacroCard> cards = {{"FORM", "", "", ""},
                                                 {"SOLV", "", "", ""},
                                                 {"STRE", "", "", ""},
                                                 {"DISP", "", "", ""},
                                                 {"END", "", "", ""}};
    return cards;
}

/// Every property of a set but its uniform load and the load's direction.
bool sameStiffness(const AnalysisInput::Material& a, const AnalysisInput::Material& b) {
    // The uniform load at index 7 is the one stored property skipped; the load's direction is a
    // separate field and is not compared at all.
    for (std::size_t i = 0; i < a.properties.size(); ++i) {
        if (i != uniformLoad && i != loadDirection && a.properties[i] != b.properties[i]) {
            return false;
        }
    }
    // Sets are compared in order, so the same materials listed in another order count as a
    // different structure.
    return a.set == b.set && a.elementClass == b.elementClass;
}

} // namespace

bool differOnlyInLoads(const AnalysisInput& a, const AnalysisInput& b) {
    const auto sameNode = [](const AnalysisInput::Node& x, const AnalysisInput::Node& y) {
        return x.number == y.number && x.coordinates == y.coordinates;
    };
    const auto sameElement = [](const AnalysisInput::Element& x, const AnalysisInput::Element& y) {
        return x.number == y.number && x.materialSet == y.materialSet && x.nodes == y.nodes;
    };
    const auto sameCodes = [](const AnalysisInput::Codes& x, const AnalysisInput::Codes& y) {
        return x.node == y.node && x.codes == y.codes;
    };
    // The title, forces and plain flag are not compared; every other list must match entry by
    // entry and in the same order.
    return a.nodeCount == b.nodeCount && a.elementCount == b.elementCount &&
           a.materialCount == b.materialCount &&
           std::equal(a.nodes.begin(), a.nodes.end(), b.nodes.begin(), b.nodes.end(), sameNode) &&
           std::equal(a.elements.begin(), a.elements.end(), b.elements.begin(), b.elements.end(),
                      sameElement) &&
           std::equal(a.materials.begin(), a.materials.end(), b.materials.begin(),
                      b.materials.end(), sameStiffness) &&
           std::equal(a.supports.begin(), a.supports.end(), b.supports.begin(), b.supports.end(),
                      sameCodes);
}

std::vector<AnalysisOutcome> runLoadSetsInMemory(const std::vector<AnalysisInput>& inputs,
                                                 ProgressSink& progress,
                                                 std::vector<AnalysisResults>& results) {
    using Status = AnalysisOutcome::Status;
    // Sized first so that every input has its result slot, empty unless its run succeeds.
    results.assign(inputs.size(), {});
    std::vector<AnalysisOutcome> outcomes;
    if (inputs.empty()) {
        return outcomes;
    }
    const auto shared = [&inputs](const AnalysisInput& input) {
        // The first input is compared with itself, so only loadsTyped can reject it.
        return loadsTyped(input) && differOnlyInLoads(inputs.front(), input);
    };
    if (!std::all_of(inputs.begin(), inputs.end(), shared)) {
        // Fallback: each plain input runs alone on its own engine (with its own banner); a
        // non-plain one fails without running.
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            outcomes.push_back(loadsTyped(inputs[i])
                                   ? runAnalysisInMemory(inputs[i], progress, results[i])
                                   : AnalysisOutcome{Status::InputFileFailure,
                                                     "the deck is not of the plain form"});
        }
        return outcomes;
    }
    // One banner for the whole shared run.
    addAnalysisBanner(progress);
    DeckReader noDeck;
    ListingPrinter nothingPrinted;
    Engine engine(noDeck, nothingPrinted, progress);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // Each set writes into its own result, and the flag is cleared so nothing from the
        // previous set carries over.
        engine.results = &results[i];
        engine.displacementsTaken = false;
        try {
            if (i == 0) {
                // Only the first set loads the mesh and prepares the analysis; the later ones keep
                // its mesh, codes and factored stiffness.
                loadMesh(engine, inputs[i]);
                prepareLinearAnalysis(engine);
                engine.state.macroCards = analysisCards();
            } else {
                // Replaces the properties and forces wholesale, not only the loads that differ.
                loadLoads(engine, inputs[i]);
                // FORM takes the residual of the displacements held: those of no load.
                std::fill(engine.state.nodalSolution.begin(), engine.state.nodalSolution.end(),
                          0.0);
                engine.state.macroCards = furtherLoadCards();
            }
            RunMacroProgram(engine);
            outcomes.push_back({});
        } catch (const InputFileFailure& failure) {
            // A failing set is left with an empty result.
            results[i] = {};
            outcomes.push_back({Status::InputFileFailure, failure.what()});
        } catch (const NumberOverflow& overflow) {
            results[i] = {};
            outcomes.push_back({Status::InputFileFailure, overflow.what()});
        } catch (const std::bad_alloc&) {
            results[i] = {};
            outcomes.push_back({Status::InputFileFailure, "out of memory"});
        }
        if (!outcomes.back().succeeded()) {
            // The factors may be incomplete: the sets not yet run stop here too.
            while (outcomes.size() < inputs.size()) {
                // Example: with four inputs and a failure on the second, the third and fourth get
                // copies of its outcome and keep the empty results assigned at the start.
                outcomes.push_back(outcomes.back());
            }
            break;
        }
    }
    return outcomes;
}

AnalysisOutcome runAnalysisInMemory(const AnalysisInput& input, ProgressSink& progress,
                                    AnalysisResults& results) {
    using Status = AnalysisOutcome::Status;
    addAnalysisBanner(progress);
    DeckReader noDeck;
    ListingPrinter nothingPrinted;
    Engine engine(noDeck, nothingPrinted, progress);
    // Emptied before the run so nothing of a previous call survives, and again on each failure so
    // a partial run leaves nothing.
    results = {};
    engine.results = &results;
    try {
        loadMesh(engine, input);
        prepareLinearAnalysis(engine);
        engine.state.macroCards = analysisCards();
        RunMacroProgram(engine);
    } catch (const InputFileFailure& failure) {
        results = {};
        return {Status::InputFileFailure, failure.what()};
    } catch (const NumberOverflow& overflow) {
        results = {};
        return {Status::InputFileFailure, overflow.what()};
    } catch (const std::bad_alloc&) {
        results = {};
        return {Status::InputFileFailure, "out of memory"};
    }
    return {};
}

} // namespace kav::fea
