#pragma once
// What the structure kind switches on and off in the windows.

#include "model/document.h"

namespace kav {

struct KindEffects {
    bool trussGenerators = false; ///< "Lattice Truss", "Howe Roof", "Arch Truss"
    bool portal = false;
    bool floor = false;
    bool bracing = false;      ///< a truss whose analysis results are complete
    bool pointLoads = false;   ///< the force window's point load count and table
    bool uniformLoads = false; ///< its uniform load count and table
    bool floorViews = false;   ///< the main window's "3D" and "2D" buttons
};

/// True when the document holds the analysis results of its current model.
bool analysisResultsComplete(const Document& document);

KindEffects kindEffects(const Document& document);

} // namespace kav
