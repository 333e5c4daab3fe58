#pragma once
// A deck's mesh and loads as numbers: what its records give the engine field by field, for a
// run that neither reads nor prints text. A run on it is the run of the deck it stands for.
//
// Only decks of the plain form the deck writer gives are held this way: no generation of
// nodes, elements or codes, elements numbered 1 to NUMEL in order, every node and material set
// within the tables, no load steps. Anything else is the deck's own reading to handle (with
// its listing's messages): loadsTyped() says which.

#include "fea/engine/analysis_run.h"
#include "fea/engine/engine.h"
#include "fea/engine/progress_sink.h"
#include "model/analysis_results.h"

#include <array>
#include <string>
#include <vector>

namespace kav::fea {

struct AnalysisInput {
    /// Values of 3-D beam decks: coordinates, freedoms, nodes of an element.
    static constexpr int dimensions = 3;
    static constexpr int freedoms = 6;
    static constexpr int elementNodes = 3;

    struct Node {
        int number = 0;
        std::array<double, dimensions> coordinates{};
    };
    struct Element {
        int number = 0;
        int materialSet = 0;
        std::array<int, elementNodes> nodes{};
    };
    struct Material {
        int set = 0;
        int elementClass = 0;
        std::array<double, 8> properties{};
        double loadDirection = 0.0; ///< read only when the uniform load (property 7) is not 0
    };
    struct Codes {
        int node = 0;
        std::array<int, freedoms> codes{};
    };
    struct Force {
        int node = 0;
        std::array<double, freedoms> values{};
    };

    std::string title;
    int nodeCount = 0;     ///< NUMNP
    int elementCount = 0;  ///< NUMEL
    int materialCount = 0; ///< NUMMAT
    std::vector<Node> nodes;
    std::vector<Element> elements;
    std::vector<Material> materials;
    std::vector<Codes> supports;
    std::vector<Force> forces;
    /// False once a value was met that only the deck's own reading handles (a whole number
    /// beyond 16 bits, a record of a form the writer does not give).
    bool plain = true;
};

/// True when the engine can take the input typed: the plain form described above.
bool loadsTyped(const AnalysisInput& input);

/// The run of the deck the input stands for (TANG, FORM, SOLV, STRE, DISP), its results typed
/// as runAnalysisInMemory gives them. Only for an input that loadsTyped.
AnalysisOutcome runAnalysisInMemory(const AnalysisInput& input, ProgressSink& progress,
                                    AnalysisResults& results);

/// True when the two inputs stand for the same structure and differ at most in their loads:
/// the nodal forces and each material set's uniform load and its direction.
bool differOnlyInLoads(const AnalysisInput& a, const AnalysisInput& b);

/// The runs of several sets of loads on one structure, one outcome and one result per input,
/// each what runAnalysisInMemory gives for it. When every input loadsTyped and differs from
/// the first only in its loads, the stiffness is formed and factored once and every further
/// set only formed, reduced and back-substituted; otherwise each is run alone (an input that
/// is not of the plain form fails). After a failure on the shared factors the later sets fail
/// alike.
std::vector<AnalysisOutcome> runLoadSetsInMemory(const std::vector<AnalysisInput>& inputs,
                                                 ProgressSink& progress,
                                                 std::vector<AnalysisResults>& results);

} // namespace kav::fea
