#include "fea/engine/mesh_input.h"

#include "fea/engine/element_loop.h"
#include "fea/engine/input_file_failure.h"
#include "fea/engine/storage_plan.h"
#include "model/numbers.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace kav::fea {

namespace {

constexpr int valueWidth = 10;
constexpr int wholeWidth = 5;
constexpr int recordsPerPage = 50;
/// Local nodes printed on the first line of an element; the rest go on continuation lines.
constexpr int nodesPerElementLine = 14;

void readControlRecord(Engine& engine) {
    EngineState& state = engine.state;
    state.title = engine.deck.readLine();
    const std::string& record = engine.deck.readLine();
    ProblemSize& size = state.size;
    int* fields[] = {&size.NUMNP, &size.NUMEL, &size.NUMMAT,       &size.NDM,
                     &size.NDF,   &size.NEN,   &size.extraDegrees, &size.loadSteps};
    for (int i = 0; i < 8; ++i) {
        *fields[i] = wholeField(record, 1 + wholeWidth * i, wholeWidth);
    }

    ListingPrinter& listing = engine.listing;
    listing.number(pageMarker).endLine();
    listing.text(" ").text(state.title).endLine();
    const char* labels[] = {
        "     NUMBER OF NODAL POINTS       =", "     NUMBER OF ELEMENTS           =",
        "     NUMBER OF MATERIAL SETS      =", "     DIMENSION OF COORDINATE SPACE=",
        "     DEGREE OF FREEDOMS / NODE    =", "     NODES PER ELEMENT (MAXIMUM)  =",
        "     EXTRA DEGREE OF FREEDOM      =", "     NUMBER OF STEP LOAD          =",
    };
    for (int i = 0; i < 8; ++i) {
        listing.text(labels[i]).number(*fields[i]).endLine();
    }
}

} // namespace

void allocateMeshTables(Engine& engine) {
    requireMeshFits(engine);
    EngineState& state = engine.state;
    const ProblemSize& size = state.size;
    auto count = [](long long n) { return static_cast<std::size_t>(n); };
    state.coordinates.resize(count(1LL * size.NDM * size.NUMNP));
    state.temperatures.resize(count(size.NUMNP));
    state.properties.resize(count(1LL * propertiesPerSet * size.NUMMAT));
    state.forces.resize(count(1LL * size.NDF * size.NUMNP));
    state.connectivity.resize(count(1LL * size.NEN1() * size.NUMEL));
    state.boundaryCodes.resize(count(1LL * size.NDF * size.NUMNP));
    state.equationNumbers.resize(state.boundaryCodes.size());
    state.elementClasses.resize(count(size.NUMMAT));
}

namespace {

// ---- nodal values ------------------------------------------------------------------------

std::string joinedNames(const NodalBlock& block) {
    return block.nameWords[0] + block.nameWords[1] + block.nameWords[2];
}

/// The next FORC record of the current load step; false when a later step's marker ends the
/// block (its lines up to the next empty line are passed over).
bool nextStepRecord(Engine& engine, const std::string*& record) {
    while (!record->empty() && (*record)[0] == 'S') {
        int step = wholeField(*record, 2, 4);
        if (step <= engine.currentLoadStep) {
            record = &engine.deck.readLine();
            continue;
        }
        while (!engine.deck.readLine().empty()) {
        }
        return false;
    }
    return true;
}

void printNodalHeader(Engine& engine, const NodalBlock& block) {
    ListingPrinter& listing = engine.listing;
    engine.printBlockHeading();
    listing.endLine();
    listing.text("     NODAL").text(joinedNames(block)).endLine();
    listing.endLine();
    listing.text("      NODE").zone();
    for (int i = 1; i <= block.valuesPerNode; ++i) {
        listing.text("      ").number(i).text(block.nameWords[0]);
        listing.text(block.nameWords[1].substr(0, 2)).zone();
    }
    listing.endLine();
}

void printNodeValues(ListingPrinter& listing, const double* values, int node, int count) {
    listing.text("      ").number(node).zone();
    for (int i = 0; i < count; ++i) {
        listing.text("        ").masked(values[i], "#######0.0000").zone();
    }
    listing.endLine();
}

void printNodalBlock(Engine& engine, const NodalBlock& block) {
    const int m = block.valuesPerNode;
    const int NUMNP = engine.state.size.NUMNP;
    ListingPrinter& listing = engine.listing;
    const std::vector<double>& values = *block.target;

    if (block.printout == NodalBlock::Printout::Temperatures) {
        int& counter = engine.lineCounter;
        counter = 0;
        for (int n = 1; n <= NUMNP; ++n) {
            if (values[n - 1] == 0) {
                continue;
            }
            if (--counter <= 0) {
                counter = recordsPerPage;
                listing.endLine();
                engine.printBlockHeading();
                listing.endLine();
                listing.line("     NODAL TEMPERATURE DATA");
                listing.endLine();
                listing.text("      NODE").zone().text("      ").number(1).text(" TEMP").zone();
                listing.endLine();
            }
            printNodeValues(listing, &values[n - 1], n, 1);
        }
        return;
    }

    int counter = 0;
    for (int n = 1; n <= NUMNP; ++n) {
        // data() + offset, not &values[offset]: a mesh without values per node has none.
        const double* nodeValues = values.data() + static_cast<std::size_t>(n - 1) * m;
        if (block.printout == NodalBlock::Printout::NonZeroNodes) {
            bool nonZero = false;
            for (int i = 0; i < m; ++i) {
                nonZero = nonZero || nodeValues[i] != 0;
            }
            if (!nonZero) {
                continue;
            }
        }
        if (counter <= 1) {
            printNodalHeader(engine, block);
            counter = recordsPerPage;
        } else {
            --counter;
        }
        printNodeValues(listing, nodeValues, n, m);
    }
}

// ---- elements ----------------------------------------------------------------------------

void printElementHeader(Engine& engine) {
    ListingPrinter& listing = engine.listing;
    const int NEN = engine.state.size.NEN;
    listing.endLine();
    engine.printBlockHeading();
    listing.endLine();
    listing.line("      ELEMENTS");
    listing.endLine();
    listing.text("   ELEMENT  MATERIAL").zone();
    for (int k = 1; k <= NEN; ++k) {
        if (k == nodesPerElementLine + 1) {
            listing.endLine();
            listing.text(std::string(20, ' ')).zone();
        }
        listing.text("   ").masked(k, "0#").text(" NODE").zone();
    }
    listing.endLine();
}

void printElement(Engine& engine, int e) {
    EngineState& state = engine.state;
    ListingPrinter& listing = engine.listing;
    listing.text("      ").masked(e, "0000").number(state.materialOf(e)).zone();
    for (int k = 1; k <= state.size.NEN; ++k) {
        if (k == nodesPerElementLine + 1) {
            listing.endLine();
            listing.text(std::string(20, ' ')).zone();
        }
        listing.text("   ").masked(state.IX(k, e), "00000000").zone();
    }
    listing.endLine();
}

struct ElementRecord {
    int number = 0; ///< 0 before the first record
    int materialSet = 0;
    std::vector<int> nodes;
    int increment = 1;
};

ElementRecord readElementRecord(Engine& engine) {
    const ProblemSize& size = engine.state.size;
    const std::string& line = engine.deck.readLine();
    ElementRecord record;
    record.number = wholeField(line, 1, wholeWidth);
    if (record.number == 0) {
        record.number = size.NUMEL + 1;
    }
    record.materialSet = wholeField(line, 6, wholeWidth);
    record.nodes.resize(static_cast<std::size_t>(size.NEN));
    for (int k = 0; k < size.NEN; ++k) {
        record.nodes[k] = wholeField(line, 11 + wholeWidth * k, wholeWidth);
    }
    record.increment = wholeField(line, wholeWidth * size.NEN + 11, wholeWidth);
    if (record.increment == 0) {
        record.increment = 1;
    }
    return record;
}

void requireMaterialSet(const ProblemSize& size, int set, const char* where) {
    if (set < 1 || set > size.NUMMAT) {
        throw InputFileFailure(std::string("material set ") + std::to_string(set) + " of " + where +
                               " is not between 1 and NUMMAT");
    }
}

/// Stores the nodes of element e one by one; false (after ERROR 04) at the first illegal one.
template <typename NodeOf>
bool storeNodes(Engine& engine, int e, NodeOf nodeOf) {
    EngineState& state = engine.state;
    for (int k = 1; k <= state.size.NEN; ++k) {
        int node = nodeOf(k);
        if (node < 0 || node > state.size.NUMNP) {
            engine.listing.text("     **ERROR 04** ELEMENT").number(e);
            engine.listing.text(" HAS ILLEGAL NODES").endLine();
            return false;
        }
        state.IX(k, e) = node;
    }
    return true;
}

// ---- boundary codes ----------------------------------------------------------------------

void requireNode(const ProblemSize& size, int node) {
    if (node < 1 || node > size.NUMNP) {
        throw InputFileFailure("boundary code for node " + std::to_string(node) +
                               ", beyond the table of nodes");
    }
}

void readCodes(EngineState& state, const std::string& line, int node) {
    requireNode(state.size, node);
    for (int j = 1; j <= state.size.NDF; ++j) {
        state.code(j, node) = wholeField(line, 11 + wholeWidth * (j - 1), wholeWidth);
    }
}

void printBoundaryCodes(Engine& engine) {
    EngineState& state = engine.state;
    ListingPrinter& listing = engine.listing;
    const int NDF = state.size.NDF;
    listing.endLine();
    listing.line("     Nodal Boundary Codes Data");
    listing.text("     NODE     ").zone();
    for (int i = 1; i <= NDF; ++i) {
        listing.plain(i).text("  B.C.     ").zone();
    }
    listing.endLine();
    for (int n = 1; n <= state.size.NUMNP; ++n) {
        bool restrained = false;
        for (int j = 1; j <= NDF; ++j) {
            restrained = restrained || state.code(j, n) != 0;
        }
        if (!restrained) {
            continue;
        }
        listing.text("        ").plain(n).text("     ").zone();
        for (int j = 1; j <= NDF; ++j) {
            listing.text("   ").plain(state.code(j, n)).text("     ").zone();
        }
        listing.endLine();
    }
}

} // namespace

void ReadMesh(Engine& engine) {
    readControlRecord(engine);
    EngineState& state = engine.state;
    allocateMeshTables(engine);
    const ProblemSize& size = state.size;

    static const std::string_view slots[20] = {
        "COOR", "ELEM", "MATE", "BOUN", "FORC", "TEMP", "    ", "END",  "",     "    ",
        "PRIN", "    ", "    ", "    ", "    ", "    ", "    ", "    ", "    ", "    ",
    };
    while (true) {
        std::string_view word = commandWord(engine.deck.readLine());
        int slot = 0;
        while (slot < 20 && slots[slot] != word) {
            ++slot;
        }
        std::string_view matched = slot < 20 ? slots[slot] : std::string_view("?");
        if (matched == "COOR") {
            ReadNodalValues(engine, {size.NDM,
                                     &state.coordinates,
                                     {" COO", "RDIN", "ATES"},
                                     " COORDINATES",
                                     NodalBlock::Printout::EveryNode,
                                     false});
        } else if (matched == "ELEM") {
            ReadElements(engine);
        } else if (matched == "MATE") {
            ReadMaterials(engine);
        } else if (matched == "BOUN") {
            ReadBoundaryCodes(engine);
        } else if (matched == "FORC") {
            if (size.loadSteps > 1) {
                engine.deck.readLine(); // the step header of a deck with load steps
            }
            ReadNodalValues(engine, {size.NDF,
                                     &state.forces,
                                     {" FOR", "CE/D", "ISPL"},
                                     " FORCE/DISPL",
                                     NodalBlock::Printout::NonZeroNodes,
                                     true});
        } else if (matched == "TEMP") {
            ReadNodalValues(engine, {1,
                                     &state.temperatures,
                                     {" TEM", "PERA", "TURE"},
                                     "   Temperature",
                                     NodalBlock::Printout::Temperatures,
                                     false});
        } else if (matched == "END") {
            return;
        }
        // "PRIN", blank and empty lines and unknown words do nothing.
    }
}

void ReadNodalValues(Engine& engine, const NodalBlock& block) {
    EngineState& state = engine.state;
    const int NUMNP = state.size.NUMNP;
    const int m = block.valuesPerNode;
    std::vector<double>& values = *block.target;
    auto value = [&](int node, int i) -> double& {
        return values[static_cast<std::size_t>(node - 1) * m + i];
    };
    std::vector<double> step(static_cast<std::size_t>(m));
    int previous = 0;  // l
    int increment = 0; // h

    while (true) {
        const std::string* record = &engine.deck.readLine();
        if (block.stepMarkers && !nextStepRecord(engine, record)) {
            break;
        }
        const int n = wholeField(*record, 1, wholeWidth);
        const int g = wholeField(*record, 6, wholeWidth);
        if (n < 1 || n > NUMNP) {
            break;
        }
        for (int i = 0; i < m; ++i) {
            value(n, i) = realField(*record, 11 + valueWidth * i, valueWidth);
        }
        if (increment != 0) {
            int h = n - previous >= 0 ? std::abs(increment) : -std::abs(increment);
            /// k = int((|n - l + h| - 1) / |h|), step = (v(n) - v(l)) / k
            int intervals = integerPart((std::abs(n - previous + h) - 1.0) / std::abs(h));
            if (intervals == 0) {
                throw InputFileFailure("node " + std::to_string(n) +
                                       " repeats a node with an increment: no intervals");
            }
            for (int i = 0; i < m; ++i) {
                step[i] = (value(n, i) - value(previous, i)) / intervals;
            }
            for (int p = previous + h; 1LL * (n - p) * h > 0; p += h) {
                if (p < 1 || p > NUMNP) {
                    engine.listing.number(p).text(block.generationError).endLine();
                    break;
                }
                for (int i = 0; i < m; ++i) {
                    value(p, i) = value(p - h, i) + step[i];
                }
            }
        }
        previous = n;
        increment = g;
    }
    printNodalBlock(engine, block);
}

void ReadElements(Engine& engine) {
    EngineState& state = engine.state;
    const ProblemSize& size = state.size;
    ElementRecord record;
    int increment = 1;
    for (int e = 1; e <= size.NUMEL; ++e) {
        if ((e - 1) % recordsPerPage == 0) {
            printElementHeader(engine);
        }
        if (record.number < e) {
            record = readElementRecord(engine);
            if (record.number < e) {
                engine.listing.text("     **ERROR 03** ELEMENT").number(record.number);
                engine.listing.text(" APPEARS AFTER ELEMENT").number(e).endLine();
                continue;
            }
        }
        if (record.number == e) {
            if (!storeNodes(engine, e, [&](int k) { return record.nodes[k - 1]; })) {
                continue;
            }
            requireMaterialSet(size, record.materialSet, "an element");
            state.materialOf(e) = record.materialSet;
            increment = record.increment;
        } else {
            // Generated from element e - 1: the same set, every node that is not 0 moved on.
            auto generated = [&](int k) {
                int before = e > 1 ? state.IX(k, e - 1) : 0;
                return before == 0 ? 0 : before + increment;
            };
            if (!storeNodes(engine, e, generated)) {
                continue;
            }
            state.materialOf(e) = e > 1 ? state.materialOf(e - 1) : 0;
        }
        printElement(engine, e);
    }
}

void ReadMaterials(Engine& engine) {
    EngineState& state = engine.state;
    ListingPrinter& listing = engine.listing;
    listing.endLine();
    engine.printBlockHeading();
    ElementCall call;
    call.resize(state.size);
    call.switchValue = ReadProperties;
    for (int i = 1; i <= state.size.NUMMAT; ++i) {
        const std::string& header = engine.deck.readLine();
        const int set = wholeField(header, 1, wholeWidth);
        if (set == 0) {
            return;
        }
        const int elementClass = wholeField(header, 6, wholeWidth);
        std::string label(columns(header, 11, 40));
        listing.text("     MATERIAL SET").number(set).text(" FOR ELEMENT TYPE");
        listing.number(elementClass).text("     ").text(label).endLine();
        listing.line(" ");
        requireMaterialSet(state.size, set, "a MATE header");
        state.elementClasses[set - 1] = elementClass;
        call.materialSet = set;
        ElementLibrary(engine, call, elementClass);
        std::copy(engine.propertyBuffer.begin(), engine.propertyBuffer.end(),
                  state.properties.begin() + (set - 1) * propertiesPerSet);
    }
}

void ReadBoundaryCodes(Engine& engine) {
    EngineState& state = engine.state;
    std::fill(state.boundaryCodes.begin(), state.boundaryCodes.end(), 0);
    engine.listing.endLine();
    engine.printBlockHeading();
    while (true) {
        const std::string& first = engine.deck.readLine();
        const int n = wholeField(first, 1, wholeWidth);
        if (n == 0) {
            break;
        }
        const int g = wholeField(first, 6, wholeWidth);
        readCodes(state, first, n);
        if (g == 0) {
            continue;
        }
        const std::string& second = engine.deck.readLine();
        const int p = wholeField(second, 1, wholeWidth);
        readCodes(state, second, p);
        if (n + g > p - g) {
            continue;
        }
        // A negative code on the first node restrains the nodes in between.
        for (int q = n + g; g > 0 ? q <= p - g : q >= p - g; q += g) {
            requireNode(state.size, q);
            for (int j = 1; j <= state.size.NDF; ++j) {
                state.code(j, q) = state.code(j, n) < 0 ? 1 : 0;
            }
        }
    }
    printBoundaryCodes(engine);
}

} // namespace kav::fea
