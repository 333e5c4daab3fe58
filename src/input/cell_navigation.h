#pragma once
// How the cell editors move from cell to cell: the keys, the move they make, and the one
// navigation flag that every editor of the program shares.

#include "model/grid_table.h"

namespace kav {

enum class EditorKey { Left, Up, Right, Down, Enter, Home, End, F2, Other };

/// Moves the table's current cell by one key (Left/Up stop at the first data cell, Right/Down
/// and Enter at the last, Home to the first data cell, End to the last cell). True if it moved.
bool NavigateCell(GridTable& table, EditorKey key);

/// The navigation flag: on, Left and Right move to the neighbouring cell; off, they move the
/// caret. One flag for all editors, so F2 in one window also affects the next editor used.
bool& cellNavigationFlag();

/// What a key going down in a cell editor does to the table and the flag. Returns true when the
/// editor must be placed again over the current cell (which turns the flag on); false when the
/// key is left to the text box (typing, or moving the caret).
bool EditorKeyDown(GridTable& table, EditorKey key);

/// True when the key coming up must select the editor's whole text.
bool EditorKeyUpSelectsAll(EditorKey key);

} // namespace kav
