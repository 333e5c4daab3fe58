#include "grid/grid_view.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace kav::app {

GridView::GridView(GridTableModel* model, const QString& objectName, QWidget* parent)
    : QTableView(parent), m_model(model) {
    setObjectName(objectName);
    setModel(model);
    setSelectionMode(QAbstractItemView::SingleSelection);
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
    if (grid.fixedCols() > 0 && grid.cols() > 0) {
        verticalHeader()->setFixedWidth(pixelsOfTwips(grid.colWidth(0)));
    }
    applyColumnWidths();
    setEnabled(grid.enabled());
}

void GridView::applyColumnWidths() {
    const GridTable& grid = table();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        setColumnWidth(column, pixelsOfTwips(grid.colWidth(column + grid.fixedCols())));
    }
}

void GridView::showCurrentCell() {
    QModelIndex index = m_model->indexOfCell(table().row(), table().col());
    if (index.isValid()) {
        setCurrentIndex(index);
        scrollTo(index);
    }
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
        setCurrentIndex(index);
        emit cellClicked(m_model->tableRow(index), m_model->tableCol(index));
    }
}

} // namespace kav::app
