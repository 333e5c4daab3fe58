#pragma once
// The element loop and the element library: the loop gathers each element's local data,
// calls the routine of its material set's class and hands the results to the assembly.

#include "fea/engine/engine.h"

#include <vector>

namespace kav::fea {

/// What an element routine is asked to do.
enum ElementSwitch : int {
    ReadProperties = 1,
    CheckElement = 2,
    FormStiffness = 3,
    PrintResultants = 4,
    FormMass = 5,
    FormResidual = 6,
};

/// Coordinates per local node in XL, whatever NDM is (missing coordinates are 0).
inline constexpr int localCoordinates = 3;

/// The local data of one element call; the loop owns it and reuses it from element to element.
struct ElementCall {
    int switchValue = 0;
    int element = 0;
    int materialSet = 0;
    int NEL = 0;
    std::vector<int> nodes; ///< the NEN node numbers as stored
    std::vector<double> XL; ///< XL(i, k) at (k - 1) x 3 + i - 1
    std::vector<double> UL; ///< UL(j, k) at (k - 1) x NDF + j - 1
    std::vector<int> LD;    ///< LD(j, k) at (k - 1) x NDF + j - 1
    std::vector<double> S;  ///< NST x NST, row-major
    std::vector<double> P;  ///< NST

    void resize(const ProblemSize& size);
    double xl(int i, int k) const { return XL[(k - 1) * localCoordinates + i - 1]; }
};

/// Fills the call with element e's nodes, coordinates, equations and displacements.
void gatherElement(EngineState& state, ElementCall& call, int e);

/// Visits the elements for a switch (3 stiffness, 4 resultants, 6 residual) and assembles the
/// matrix and/or the vector of each.
void ElementLoop(Engine& engine, int switchValue, bool assembleMatrix, bool assembleVector);

/// Calls the routine of an element class; an unknown class prints FATAL ERROR 04.
void ElementLibrary(Engine& engine, ElementCall& call, int elementClass);

} // namespace kav::fea
