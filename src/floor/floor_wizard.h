#pragma once
// What the floor wizard window does to the model: its defaults when shown, "Create" (equal bay
// spans), "Apply" (the floor framing generated into the geometry tables and the floor-level
// caption of the main window).

#include "model/document.h"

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

/// "Create": each bay table whose total and number of bays are both above 0 gets that many
/// rows of equal spans ("0.00").
void createEqualSpans(Document& document);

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

/// "Apply": when every data cell of the length bay table is filled, the floor framing of
/// "No. Bay" x "No Bay" bays replaces the node, member and support tables (every node
/// supported); in every case the main window shows the floor-level caption.
FloorWizardApplication applyFloorWizard(Document& document);

} // namespace kav
