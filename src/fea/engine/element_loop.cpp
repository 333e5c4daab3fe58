#include "fea/engine/element_loop.h"

#include "fea/engine/beam3d.h"
#include "fea/engine/profile_solver.h"
#include "fea/engine/truss2d.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace kav::fea {

namespace {

constexpr int highestElementClass = 40;

void visitElement(Engine& engine, ElementCall& call, int e, bool assembleMatrix,
                  bool assembleVector) {
    EngineState& state = engine.state;
    gatherElement(state, call, e);
    const int set = call.materialSet;
    std::copy_n(state.properties.begin() + (set - 1) * propertiesPerSet, propertiesPerSet,
                engine.propertyBuffer.begin());
    ElementLibrary(engine, call, state.elementClasses[set - 1]);
    if (assembleMatrix || assembleVector) {
        AssembleElement(state, call.S, call.P, call.LD, call.NEL, assembleMatrix, assembleVector);
    }
}

void reportLoopStart(Engine& engine, const char* heading) {
    engine.progress.addLine("");
    engine.progress.addLine(heading);
    engine.progress.addLine(" TOTAL NUMBER OF ELEMENT  ===> " +
                            std::to_string(engine.state.size.NUMEL));
    engine.progress.addLine("");
}

} // namespace

void gatherElement(EngineState& state, ElementCall& call, int e) {
    const ProblemSize& size = state.size;
    call.element = e;
    call.materialSet = state.materialOf(e);
    call.NEL = 0;
    for (int k = 1; k <= size.NEN; ++k) {
        int stored = state.IX(k, e);
        call.nodes[k - 1] = stored;
        int n = std::abs(stored);
        double* xl = call.XL.data() + (k - 1) * localCoordinates;
        int* ld = call.LD.data() + (k - 1) * size.NDF;
        double* ul = call.UL.data() + (k - 1) * size.NDF;
        std::fill(xl, xl + localCoordinates, 0.0);
        if (n == 0) {
            std::fill(ld, ld + size.NDF, 0);
            std::fill(ul, ul + size.NDF, 0.0);
            continue;
        }
        for (int i = 1; i <= std::min(size.NDM, localCoordinates); ++i) {
            xl[i - 1] = state.X(i, n);
        }
        for (int j = 1; j <= size.NDF; ++j) {
            int equation = state.equation(j, n);
            ld[j - 1] = equation;
            ul[j - 1] = equation > 0 ? state.nodalSolution[equation] : state.F(j, n);
        }
        call.NEL = k;
    }
}

void ElementCall::resize(const ProblemSize& size) {
    nodes.assign(static_cast<std::size_t>(size.NEN), 0);
    XL.assign(static_cast<std::size_t>(size.NEN) * localCoordinates, 0.0);
    UL.assign(static_cast<std::size_t>(size.NST()), 0.0);
    LD.assign(static_cast<std::size_t>(size.NST()), 0);
    S.assign(static_cast<std::size_t>(size.NST()) * static_cast<std::size_t>(size.NST()), 0.0);
    P.assign(static_cast<std::size_t>(size.NST()), 0.0);
}

void ElementLoop(Engine& engine, int switchValue, bool assembleMatrix, bool assembleVector) {
    EngineState& state = engine.state;
    const ProblemSize& size = state.size;
    RequireElementNodes(state); // a "MESH" among the macros may have read fewer nodes
    ElementCall call;
    call.resize(size);
    call.switchValue = switchValue;
    CounterLine elementCounter(engine.progress, "+CURRENT ELEMENT NOS.     ===> ");
    // Elements left without a material set by a mesh error are not analysed.
    auto hasSet = [&](int e) {
        int set = state.materialOf(e);
        return set >= 1 && set <= size.NUMMAT;
    };

    if (switchValue == FormStiffness) {
        reportLoopStart(engine, " <<<<<<<<<<<<<<<<<<  FORMING STIFFNESS MATRIX    >>>>>>>>>>>>>");
        std::fill(state.profileMatrix.begin(), state.profileMatrix.end(), 0.0);
        for (int e = 1; e <= size.NUMEL; ++e) {
            elementCounter.report(e);
            if (hasSet(e)) {
                visitElement(engine, call, e, assembleMatrix, assembleVector);
            }
        }
        return;
    }

    if (switchValue == FormResidual) {
        reportLoopStart(engine, " <<<<<<<<<<<<<<<<  FORMING UNBLANCE R.H.S. FORCE >>>>>>>>>>>>>");
    }
    // Visited set by set, so elements print grouped by material.
    for (int set = 1; set <= size.NUMMAT; ++set) {
        for (int e = 1; e <= size.NUMEL; ++e) {
            if (switchValue == FormResidual) {
                elementCounter.report(e);
            }
            if (state.materialOf(e) == set) {
                visitElement(engine, call, e, assembleMatrix, assembleVector);
            }
        }
    }
}

void ElementLibrary(Engine& engine, ElementCall& call, int elementClass) {
    // Cleared whatever the class: an element of an unknown class must not hand the previous
    // element's matrix and vector to the assembly.
    if (call.switchValue >= FormStiffness) {
        std::fill(call.S.begin(), call.S.end(), 0.0);
        std::fill(call.P.begin(), call.P.end(), 0.0);
    }
    if (elementClass < 1 || elementClass > highestElementClass) {
        engine.listing.text("     **FATAL ERROR 04** ELEMENT CLASS NUMBER")
            .number(elementClass)
            .text(" INPUT")
            .endLine();
        return;
    }
    switch (elementClass) {
    case 1:
        Beam3D(engine, call);
        break;
    case 2:
        Truss2D(engine, call);
        break;
    default:
        break; // classes 3 to 40 have no routine
    }
}

} // namespace kav::fea
