#pragma once
// What the floor loading window does to the model: its two counts, the rules applied when a
// cell is left, "Create Load" (panels and walls into one uniform load per beam, in the beam
// load table) and "OK" (those loads handed to the force window).

#include "model/document.h"

#include <string_view>

namespace kav {

/// What showing the window does: both counts applied as when their boxes are left, and the
/// beam load table given one row per member row, column 0 the member numbers ("Load" kept).
void prepareFloorLoadingWindow(Document& document);

/// Leaving "No. Floor Load": a count not above 0 becomes "4"; the floor load table gets the
/// integer part of the count in data rows, the texts of the remaining rows kept.
void applyFloorLoadCount(Document& document);
/// The same for "No.Wall Load" and the wall load table.
void applyWallLoadCount(Document& document);

/// Leaving a cell of the floor load table: every complete row (columns 1 to 7 filled) whose
/// "Direction" is not exactly "90" gets "0" there.
void settleFloorLoadDirections(Document& document);

/// Leaving a cell of the wall load table: the first complete wall whose Height is above the
/// floor wizard's "Level Height" gets that Level Height (the box reads 0 while empty).
void limitWallHeight(Document& document);

/// The double click on "No. Floor Load": three sample panels and the count "3".
void loadSampleFloorPanels(Document& document);

/// What "Create Load" did.
struct FloorLoadCreation {
    int panelsDistributed = 0; ///< complete rectangles whose loads reached their edge beams
    int panelsNotRectangles = 0;
    int edgesWithoutMember = 0; ///< edges of rectangles that no member joins
    int wallsPlaced = 0;
    int wallsWithoutMember = 0;
    int loadedBeams = 0; ///< "Load" cells that read below 0 at the end
};

/// "Create Load": the beam load table emptied, then every complete panel and wall, in row
/// order, subtracted from the "Load" of its beams, each term rounded to whole kg/m (halves away
/// from zero) as it is added.
FloorLoadCreation createFloorLoads(Document& document);

/// What "OK" did.
struct FloorLoadAcceptance {
    /// True when some beam carries a downward load: the force window is shown, this window
    /// hidden. False: the window stays (the point loads are cleared all the same).
    bool handedOver = false;
    int uniformLoads = 0; ///< rows written into the uniform load table
};

/// "OK": the point loads emptied; every beam whose "Load" is below 0 (integer part) becomes a
/// row of the uniform load table, which then holds those rows only.
FloorLoadAcceptance acceptFloorLoads(Document& document);

/// Why "OK" handed nothing over, for the user.
inline constexpr std::string_view noBeamLoadMessage =
    "no beam carries a downward load: \"OK\" hands nothing to the force window";

} // namespace kav
