#pragma once
// What the floor wizard window does to the model: its defaults when shown, "Create" (equal bay
// spans), "Apply" (the floor framing generated into the geometry tables and the floor-level
// caption of the main window).

#include "floor/floor_wizard_captions.h"
#include "model/document.h"

#include <array>
#include <string>

namespace kav {

/// The box defaults the window applies when shown.
inline constexpr std::string_view defaultFirstFloorLevel = "1";
inline constexpr std::string_view defaultLastFloorLevel = "5";
inline constexpr std::string_view defaultLevelHeight = "3";
inline constexpr std::string_view defaultFloorDatabase = "C:\\Floor01.FLO";

/// What showing the window does: a bay table whose cell (1, 1) is empty gets 20 empty bays;
/// "Apply to Floor Level", "To" and "Level Height" that are not a number other than 0 take
/// "1", "5" and "3", and an empty "Floor DataBase" "C:\Floor01.FLO".
void prepareFloorWizard(Document& document);

/// What "Create" made of the two pairs of boxes, "Length" and "No. Bay", "Width" and "No Bay".
struct EqualSpansCreation {
    struct Pair {
        bool typed = false;  ///< either box of the pair holds text
        std::string refusal; ///< why the pair filled no table; "" when it filled it or is blank
    };
    std::array<Pair, 2> pairs; ///< the Length pair, then the Width pair (FloorBayTable order)

    const Pair& of(FloorBayTable table) const {
        return pairs[table == FloorBayTable::Length ? 0 : 1];
    }
    /// What the window says: the refusals, one a line, or that nothing was typed to create
    /// bays from; "" when a table was filled and nothing refused.
    std::string message() const;
};

/// "Create": each pair whose total is one number above 0 and whose number of bays is a whole
/// number above 0 gives its bay table that many rows of equal spans ("0.00"). A pair left
/// blank is not used; any other pair is refused, naming the box and its text, and its table
/// stays as it was.
EqualSpansCreation createEqualSpans(Document& document);

/// What "Apply" did.
struct FloorWizardApplication {
    bool generated = false; ///< the geometry tables now hold the floor framing
    int nodes = 0;
    int members = 0;
    std::string caption; ///< the main window's floor-level caption, shown in every case
    std::string refusal; ///< why nothing was generated, for the user; empty when generated
};

/// The floor-level caption: "Floor Level " + first when first >= last, otherwise
/// "Floor Level " + first + " To " + last, both as the integer parts of their values.
std::string floorLevelCaption(const FloorWizardFields& wizard);

/// "Apply": when every data cell of the length bay table is filled, "No. Bay" and "No Bay" are
/// whole numbers above 0, and the levels, the level height and the spans of the bays are
/// blank or one number, the floor framing of "No. Bay" x "No Bay" bays replaces the node,
/// member and support tables (every node supported); in every case the main window shows the
/// floor-level caption.
FloorWizardApplication applyFloorWizard(Document& document);

} // namespace kav
