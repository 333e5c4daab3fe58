#pragma once
// What the main window's project and workflow buttons decide and do to the model.

#include "model/document.h"

#include <filesystem>
#include <optional>

namespace kav {

/// What "Project" does to the model: view boxes and "Grouping" cleared, the geometry, the
/// point and uniform loads, the section choices, the chosen sections and the results emptied,
/// the description back to its new-project texts. The kind, the lock, the generator and
/// floor wizard fields, the floor span tables, the floor and wall loads and the grade stay.
void newProject(Document& document);

enum class LoadingTarget { ForceWindow, FloorLoadingWindow, MainWindow };

/// Where "2. Loading" goes.
LoadingTarget loadingTarget(const Document& document);

/// True when the view boxes may redraw: the node and support tables are complete.
bool viewRedrawAllowed(const Document& document);

/// The member to highlight when a row of the member/section table becomes current: the whole
/// number of its "Member" cell, when the row has a section, the three geometry counts are above
/// 0 and the node and support tables are complete; nothing otherwise.
std::optional<int> memberToHighlight(const Document& document, int row);

/// A row of the member/section table becomes current: its member is highlighted in the view
/// on show, when memberToHighlight names one.
void highlightMemberOfRow(Document& document, int row);

/// What "Open" does with the chosen file: the project read into the model, then drawn.
/// Throws ProjectFileError, the model unchanged, when the file cannot be read.
void openProjectFile(Document& document, const std::filesystem::path& path);

/// "Save" with the chosen file: the project written, the file the project's own from now on.
/// Throws ProjectFileError, nothing changed, when the file cannot be written.
void saveProjectFile(Document& document, const std::filesystem::path& path);

/// What the main window's title says: the caption, the project's file name, and " *" while
/// there are unsaved changes ("Kav Building design software  - truss.SDS *").
std::string mainWindowTitle(const Document& document);

/// The model drawn afresh in the plain view ("2D", and every command that redraws).
void drawModel(Document& document);

/// A click on a view box ("Node", "Member", "Load", "Support"): the model is drawn again
/// when viewRedrawAllowed.
void setViewBoxes(Document& document, bool nodes, bool members, bool loads, bool supports);

/// The main window's status line says what a command that did nothing needs first ("" clears
/// it).
void showHint(Document& document, std::string_view hint);

/// What the status line says of sections in the member/section table that no design of the
/// model as it is now chose (Document::sectionsOfEarlierModel).
inline constexpr std::string_view earlierSectionsHint =
    "The sections shown belong to an earlier model: 4. Run to design it again";

/// What the main window's status line shows: the last hint given for the model as it is, or,
/// when there is none, why the member/section table is shown as not current (a hint given
/// before the model changed gives way to that).
std::string statusLine(const Document& document);

/// A click on "Grouping": a change to save, which leaves the design current.
void setGrouping(Document& document, bool grouping);

/// "3D": the floor seen obliquely, with its uniform loads.
void showFloor3D(Document& document);

} // namespace kav
