#include "grid/grid_view.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

namespace kav::app {

GridView::GridView(GridTableModel* model, const QString& objectName, QWidget* parent)
    : QTableView(parent), m_model(model) {
    setObjectName(objectName);
    setModel(model);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    QFont gridFont = font();
    gridFont.setPixelSize(11);
    setFont(gridFont);
    QFont captionFont = gridFont;
    captionFont.setPixelSize(10);
    horizontalHeader()->setFont(captionFont);
    setCornerButtonEnabled(false);
    verticalHeader()->setDefaultSectionSize(18);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    // Uniform rows keep tables of thousands of rows cheap to show.
    verticalHeader()->setMinimumSectionSize(16);
    m_corner = findChild<QAbstractButton*>();
    if (m_corner != nullptr) {
        m_corner->installEventFilter(this);
    }
    connect(model, &QAbstractItemModel::modelReset, this, &GridView::applyTableLayout);
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                    for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
                        widenForCell(m_model->index(row, column));
                    }
                }
            });
    applyTableLayout();
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    // The corner above the running numbers shows the caption of column 0 ("No", "Member").
    if (watched == m_corner && event->type() == QEvent::Paint) {
        QStyleOptionHeader option;
        option.initFrom(m_corner);
        option.state |= QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Active);
        option.rect = m_corner->rect();
        option.text = QString::fromStdString(
            table().rows() > 0 && table().cols() > 0 ? table().textMatrix(0, 0) : std::string());
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::OnlyOneSection;
        QPainter painter(m_corner);
        m_corner->style()->drawControl(QStyle::CE_Header, &option, &painter, m_corner);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void GridView::setTableEnabled(bool enabled) {
    table().setEnabled(enabled);
    setEnabled(enabled);
}

void GridView::applyTableLayout() {
    const GridTable& grid = table();
    horizontalHeader()->setVisible(grid.fixedRows() > 0);
    verticalHeader()->setVisible(grid.fixedCols() > 0);
    applyColumnWidths();
    setEnabled(grid.enabled());
}

namespace {

constexpr int cellPadding = 8;     // pixels around a cell's text
constexpr int captionPadding = 14; // a caption's margins and frame in the header

} // namespace

int GridView::textWidth(const QString& text, bool caption) const {
    const QFontMetrics metrics(caption ? horizontalHeader()->font() : font());
    return metrics.horizontalAdvance(text) + (caption ? captionPadding : cellPadding);
}

// The table's widths are the least a column gets; a column whose texts are longer grows to
// its longest, so no number is cut to "8...." and no caption to "Membe".
void GridView::applyColumnWidths() {
    const GridTable& grid = table();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const int tableCol = column + grid.fixedCols();
        int width = pixelsOfTwips(grid.colWidth(tableCol));
        if (grid.fixedRows() > 0) {
            width = std::max(width,
                             textWidth(QString::fromStdString(grid.textMatrix(0, tableCol)), true));
        }
        for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
            const std::string& text = grid.textMatrix(row, tableCol);
            if (!text.empty()) {
                width = std::max(width, textWidth(QString::fromStdString(text), false));
            }
        }
        setColumnWidth(column, width);
    }
    if (grid.fixedCols() > 0 && grid.cols() > 0) {
        int numbers = pixelsOfTwips(grid.colWidth(0));
        numbers = std::max(numbers, textWidth(QString::fromStdString(grid.textMatrix(0, 0)), true));
        for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
            numbers = std::max(numbers,
                               textWidth(QString::fromStdString(grid.textMatrix(row, 0)), false));
        }
        verticalHeader()->setFixedWidth(numbers);
    }
}

QSize GridView::sizeShowingAll() const {
    const int frame = 2 * frameWidth();
    // The headers' sizes as the view lays them out, shown or not yet.
    const QHeaderView* side = verticalHeader();
    const QHeaderView* top = horizontalHeader();
    const auto laidOut = [](int hint, int least, int most) {
        return std::clamp(hint, least, std::max(least, most));
    };
    const int numbers = side->isHidden() ? 0
                                         : laidOut(side->sizeHint().width(), side->minimumWidth(),
                                                   side->maximumWidth());
    const int captions = top->isHidden() ? 0
                                         : laidOut(top->sizeHint().height(), top->minimumHeight(),
                                                   top->maximumHeight());
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return {frame + numbers + top->length() + bar, frame + captions + side->length()};
}

void GridView::widenForCell(const QModelIndex& index) {
    const int needed = textWidth(index.data().toString(), false);
    if (needed > columnWidth(index.column())) {
        setColumnWidth(index.column(), needed);
    }
}

void GridView::showCurrentCell(bool stretchSelection) {
    QModelIndex index = m_model->indexOfCell(table().row(), table().col());
    if (!index.isValid()) {
        return;
    }
    const QModelIndex anchor = m_model->indexOfCell(m_anchor.first, m_anchor.second);
    if (stretchSelection && anchor.isValid()) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        selectionModel()->select(QItemSelection(anchor, index),
                                 QItemSelectionModel::ClearAndSelect);
    } else if (index != currentIndex()) {
        setCurrentIndex(index);
        m_anchor = {table().row(), table().col()};
    }
    scrollTo(index);
}

QString GridView::selectedText() const {
    const QModelIndexList cells = selectionModel()->selectedIndexes();
    if (cells.isEmpty()) {
        return currentIndex().data().toString();
    }
    QRect block(cells.first().column(), cells.first().row(), 1, 1);
    for (const QModelIndex& cell : cells) {
        block |= QRect(cell.column(), cell.row(), 1, 1);
    }
    CellBlock texts;
    for (int row = block.top(); row <= block.bottom(); ++row) {
        std::vector<std::string>& line = texts.emplace_back();
        for (int column = block.left(); column <= block.right(); ++column) {
            const QModelIndex cell = m_model->index(row, column);
            line.push_back(selectionModel()->isSelected(cell) ? cell.data().toString().toStdString()
                                                              : std::string());
        }
    }
    return QString::fromStdString(tabSeparatedText(texts));
}

void GridView::copySelection() const {
    QGuiApplication::clipboard()->setText(selectedText());
}

bool GridView::pasteClipboard() {
    const QModelIndex start = currentIndex();
    if (!m_editable || !isEnabled() || !start.isValid()) {
        return false;
    }
    const PastedCells pasted = m_model->pasteCells(
        start, cellBlockOfText(QGuiApplication::clipboard()->text().toStdString()));
    if (pasted.rowCount == 0) {
        return false;
    }
    const QModelIndex last =
        m_model->index(start.row() + pasted.rowCount - 1, start.column() + pasted.colCount - 1);
    selectionModel()->select(QItemSelection(start, last), QItemSelectionModel::ClearAndSelect);
    emit cellsPasted();
    return true;
}

void GridView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid()) {
        table().setRow(m_model->tableRow(current));
        table().setCol(m_model->tableCol(current));
        table().setRowSel(m_model->tableRow(current));
    }
}

void GridView::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton) {
        // The selection is the click's (a Shift click stretches it); the cell becomes current.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        if ((event->modifiers() & Qt::ShiftModifier) == 0) {
            m_anchor = {m_model->tableRow(index), m_model->tableCol(index)};
        }
        emit cellClicked(m_model->tableRow(index), m_model->tableCol(index));
    }
}

} // namespace kav::app
