#pragma once
// The floor wizard's boxes by the captions shown beside them, and its bay tables typed span by
// span: how the command-line tool fills the window before "Create" and "Apply".

#include "model/document.h"

#include <span>
#include <string>
#include <string_view>

namespace kav {

/// A box of the floor wizard: its caption exactly as shown beside it and the text it holds.
struct FloorWizardBox {
    std::string_view caption; ///< "No. Bay"
    std::string FloorWizardFields::*text;
};

/// "Length", "No. Bay", "Width", "No Bay", "Apply to Floor Level", "To", "Level Height" and
/// "Floor DataBase", in the window's order.
std::span<const FloorWizardBox> floorWizardBoxes();

/// Sets the box whose caption is exactly the given one; false, the document unchanged, for a
/// caption the window does not show.
bool setFloorWizardBoxByCaption(Document& document, std::string_view caption, std::string text);

/// The two bay tables of the window.
enum class FloorBayTable {
    Length, ///< bays along X, counted by "No. Bay"
    Width,  ///< bays along Y, counted by "No Bay"
};

/// The caption of the box that counts the table's bays: "No. Bay" or "No Bay".
std::string_view bayCountCaption(FloorBayTable table);

/// The bay table laid out with exactly one data row per span, row i reading i and the i-th
/// text, as "Create" lays it out for equal spans; its count box then reads the number of bays,
/// so that "Apply" frames exactly those bays.
void typeFloorBays(Document& document, FloorBayTable table, std::span<const std::string> spans);

} // namespace kav
