#pragma once
// The mesh input: the title and control record, then the blocks COOR, ELEM, MATE, BOUN, FORC
// and TEMP up to "END", each read into its table and printed into the listing.

#include "fea/engine/engine.h"

#include <string>
#include <vector>

namespace kav::fea {

/// How a block of nodal values is read and printed.
struct NodalBlock {
    enum class Printout { EveryNode, NonZeroNodes, Temperatures };

    int valuesPerNode = 1;
    std::vector<double>* target = nullptr; ///< m values per node, node after node
    std::string nameWords[3];              ///< e.g. " COO", "RDIN", "ATES"
    std::string generationError;           ///< printed after a node generated out of range
    Printout printout = Printout::EveryNode;
    bool stepMarkers = false; ///< FORC: lines "S k" select load steps
};

/// Reads the mesh data; the deck is on the line after "MESH" and ends up after its "END".
void ReadMesh(Engine& engine);

/// Sizes the mesh tables for the problem size the control record gave (ERROR 01 when they do
/// not fit); values already read stay where they are.
void allocateMeshTables(Engine& engine);

/// Reads records "node, increment, values" with generation of the nodes in between.
void ReadNodalValues(Engine& engine, const NodalBlock& block);
void ReadElements(Engine& engine);
void ReadMaterials(Engine& engine);
void ReadBoundaryCodes(Engine& engine);

} // namespace kav::fea
