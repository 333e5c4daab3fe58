#pragma once
// How the cell editors move from cell to cell: the keys and the move they make.

#include "model/grid_table.h"

namespace kav {

enum class EditorKey { Left, Up, Right, Down, Enter, Home, End, F2, Other };

/// Moves the table's current cell by one key (Left/Up stop at the first data cell, Right/Down
/// and Enter at the last, Home to the first data cell, End to the last cell). True if it moved.
bool NavigateCell(GridTable& table, EditorKey key);

/// What a key going down in a cell editor does to the table and the navigation flag (the
/// document's cellNavigation: on, Left and Right move to the neighbouring cell; off, they move
/// the caret). Returns true when the editor must be placed again over the current cell (which
/// turns the flag on); false when the key is left to the text box (typing, moving the caret).
bool editorKeyDown(GridTable& table, EditorKey key, bool& navigation);

/// True when the key coming up must select the editor's whole text.
bool editorKeyUpSelectsAll(EditorKey key, bool navigation);

} // namespace kav
