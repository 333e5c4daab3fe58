#include "input/cell_navigation.h"

namespace kav {

bool NavigateCell(GridTable& table, EditorKey key) {
    int row = table.row();
    int col = table.col();
    switch (key) {
    case EditorKey::Left:
        if (col > 1) {
            --col;
        }
        break;
    case EditorKey::Up:
        if (row > 1) {
            --row;
        }
        break;
    case EditorKey::Right:
        if (col < table.cols() - 1) {
            ++col;
        }
        break;
    case EditorKey::Down:
    case EditorKey::Enter:
        if (row < table.rows() - 1) {
            ++row;
        }
        break;
    case EditorKey::Home:
        row = table.fixedRows();
        col = table.fixedCols();
        break;
    case EditorKey::End:
        row = table.rows() - 1;
        col = table.cols() - 1;
        break;
    case EditorKey::F2:
    case EditorKey::Other:
        return false;
    }
    if (row < 0 || col < 0 || row >= table.rows() || col >= table.cols() ||
        (row == table.row() && col == table.col())) {
        return false;
    }
    table.setRow(row);
    table.setCol(col);
    return true;
}

bool editorKeyDown(GridTable& table, EditorKey key, bool& navigation) {
    if (key == EditorKey::F2) {
        navigation = !navigation;
    }
    bool alwaysMoves = key == EditorKey::Up || key == EditorKey::Down || key == EditorKey::Enter;
    if (!alwaysMoves && !navigation) {
        return false;
    }
    NavigateCell(table, key);
    navigation = true;
    return true;
}

bool editorKeyUpSelectsAll(EditorKey key, bool navigation) {
    bool movingKey = key == EditorKey::Left || key == EditorKey::Up || key == EditorKey::Right ||
                     key == EditorKey::Down || key == EditorKey::Enter;
    return movingKey && navigation;
}

} // namespace kav
