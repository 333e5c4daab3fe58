#pragma once
// The in-cell editor: a light yellow line edit laid over the current cell of one table. Every
// keystroke goes straight into the cell; arrows, Enter, Home and End walk the cells; F2 lets
// Left and Right move the caret instead; with Shift a move stretches the selection of cells.
// Ctrl+C copies the selected cells and Ctrl+V pastes a block of cells from this one on (a
// single cell's text is typed in). Hidden again when it loses the focus.

#include "grid/grid_view.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

namespace kav::app {

class CellEditor : public QObject {
    Q_OBJECT
public:
    /// Creates the editor, named as the window names it ("Text4"), as a child of the window.
    CellEditor(GridView* view, const QString& objectName, QWidget* window);

    QLineEdit* lineEdit() const { return m_editor; }

    /// Shows the editor over the table's current cell, focused, with the cell's text.
    void open();
    /// Hides the editor (nothing is pending: the cell already holds every keystroke).
    void close();

signals:
    /// The editor left the cell it was over: it moved to another cell or closed.
    void cellLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Lays the editor over the current cell, the selection stretched to it when asked.
    void place(bool stretchSelection = false);
    void copyTextIntoCell(const QString& text);
    /// Ctrl+C and Ctrl+V; true when the key was taken.
    bool clipboardKey(const QKeyEvent* event);

    /// The navigation flag every editor shares, held by the document.
    bool& navigation();

    GridView* m_view;
    QLineEdit* m_editor;
};

} // namespace kav::app
