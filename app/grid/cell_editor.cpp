#include "grid/cell_editor.h"

#include "input/cell_navigation.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>

namespace kav::app {

namespace {

EditorKey editorKey(int key) {
    switch (key) {
    case Qt::Key_Left:
        return EditorKey::Left;
    case Qt::Key_Up:
        return EditorKey::Up;
    case Qt::Key_Right:
        return EditorKey::Right;
    case Qt::Key_Down:
        return EditorKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EditorKey::Enter;
    case Qt::Key_Home:
        return EditorKey::Home;
    case Qt::Key_End:
        return EditorKey::End;
    case Qt::Key_F2:
        return EditorKey::F2;
    default:
        return EditorKey::Other;
    }
}

bool isMovingKey(EditorKey key) {
    return key != EditorKey::F2 && key != EditorKey::Other;
}

} // namespace

CellEditor::CellEditor(GridView* view, const QString& objectName, QWidget* window)
    : QObject(window), m_view(view), m_editor(new QLineEdit(window)) {
    m_editor->setObjectName(objectName);
    m_editor->setFrame(false);
    m_editor->setStyleSheet("QLineEdit { background: #FFFFE1; color: black; }");
    m_editor->hide();
    m_editor->installEventFilter(this);
    view->setEditable(true);
    connect(view, &GridView::cellClicked, this, [this](int, int) { open(); });
    // The rules that run when the editor leaves a cell run for pasted cells too.
    connect(view, &GridView::cellsPasted, this, [this] {
        if (m_editor->isVisible()) {
            place();
            m_editor->selectAll();
        }
        emit cellLeft();
    });
    connect(m_editor, &QLineEdit::textChanged, this, &CellEditor::copyTextIntoCell);
    auto follow = [this] {
        if (m_editor->isVisible()) {
            place();
        }
    };
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
}

void CellEditor::open() {
    if (!m_view->isEnabled() || !m_view->table().enabled()) {
        return;
    }
    if (m_editor->isVisible()) {
        emit cellLeft();
    }
    m_editor->show();
    m_editor->raise();
    m_editor->setFocus(Qt::MouseFocusReason);
    place();
    // As after a move with the keys, typing replaces the clicked cell's text.
    m_editor->selectAll();
}

void CellEditor::close() {
    const bool wasOpen = m_editor->isVisible();
    m_editor->hide();
    if (wasOpen) {
        emit cellLeft();
    }
}

void CellEditor::place(bool stretchSelection) {
    GridTable& table = m_view->table();
    m_view->showCurrentCell(stretchSelection);
    QModelIndex index = m_view->gridModel()->indexOfCell(table.row(), table.col());
    QRect cell = m_view->visualRect(index);
    QPoint topLeft = m_view->viewport()->mapTo(m_editor->parentWidget(), cell.topLeft());
    m_editor->setGeometry(QRect(topLeft, cell.size()));
    QString text = QString::fromStdString(table.text());
    if (m_editor->text() != text) {
        m_editor->setText(text);
    }
    navigation() = true;
}

bool& CellEditor::navigation() {
    return m_view->gridModel()->document().cellNavigation;
}

void CellEditor::copyTextIntoCell(const QString& text) {
    GridTable& table = m_view->table();
    if (!m_editor->isVisible() || table.row() < table.fixedRows() ||
        table.col() < table.fixedCols()) {
        return;
    }
    QModelIndex index = m_view->gridModel()->indexOfCell(table.row(), table.col());
    m_view->gridModel()->setData(index, text, Qt::EditRole);
}

bool CellEditor::clipboardKey(const QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        // Part of the text, chosen with the caret, is the line's to copy; else the cells are.
        const bool partOfText =
            m_editor->hasSelectedText() && m_editor->selectedText() != m_editor->text();
        if (!partOfText) {
            m_view->copySelection();
        }
        return !partOfText;
    }
    if (event->matches(QKeySequence::Paste)) {
        const CellBlock block = cellBlockOfText(QGuiApplication::clipboard()->text().toStdString());
        if (block.size() == 1 && block.front().size() == 1) {
            m_editor->insert(QString::fromStdString(block.front().front())); // typed in
        } else {
            m_view->pasteClipboard();
        }
        return true;
    }
    return false;
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_editor) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (clipboardKey(keyEvent)) {
            return true;
        }
        EditorKey key = editorKey(keyEvent->key());
        const GridTable& table = m_view->table();
        const int row = table.row();
        const int col = table.col();
        if (!editorKeyDown(m_view->table(), key, navigation())) {
            return false; // the key types or moves the caret
        }
        if (table.row() != row || table.col() != col) {
            emit cellLeft();
        }
        // With Shift the move stretches the selection of cells, as in a spreadsheet.
        place((keyEvent->modifiers() & Qt::ShiftModifier) != 0);
        return isMovingKey(key);
    }
    case QEvent::KeyRelease:
        if (editorKeyUpSelectsAll(editorKey(static_cast<QKeyEvent*>(event)->key()), navigation())) {
            m_editor->selectAll();
        }
        return false;
    case QEvent::FocusOut:
        close();
        return false;
    default:
        return false;
    }
}

} // namespace kav::app
