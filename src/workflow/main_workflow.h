#pragma once
// What the main window's project and workflow buttons decide and do to the model.

#include "model/document.h"

#include <optional>

namespace kav {

/// What "Project" does to the model: view boxes and "Grouping" cleared, the geometry, the
/// point and uniform loads, the section choices, the chosen sections and the results emptied,
/// the description back to its new-project texts. The kind, the lock, the generator and
/// floor wizard fields, the floor span tables, the floor and wall loads and the grade stay.
void NewProject(Document& document);

enum class LoadingTarget { ForceWindow, FloorLoadingWindow, MainWindow };

/// Where "2. Loading" goes.
LoadingTarget loadingTarget(const Document& document);

/// True when the view boxes may redraw: the node and support tables are complete.
bool ViewRedrawAllowed(const Document& document);

/// The member to highlight when a row of the member/section table becomes current: the whole
/// number of its "Member" cell, when the row has a section, the three geometry counts are above
/// 0 and the node and support tables are complete; nothing otherwise.
std::optional<int> memberToHighlight(const Document& document, int row);

} // namespace kav
