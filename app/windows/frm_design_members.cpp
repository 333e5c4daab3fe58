#include "windows/frm_design_members.h"

#include "shell/kav_application.h"
#include "windows/design_members_model.h"
#include "windows/window_growth.h"
#include "windows/window_support.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace kav::app {

namespace {

constexpr int windowWidth = 15600;
constexpr int windowHeight = 7200;
constexpr int margin = 120;
constexpr int noteHeight = 480;
constexpr int columnRoom = 10; ///< pixels

} // namespace

FrmDesignMembers::FrmDesignMembers(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmDesignMembers"));
    setWindowTitle(QStringLiteral("Design Members"));
    setFixedSizeInTwips(this, windowWidth, windowHeight);
    createFocusSink(this);

    auto* note = new QLabel(
        QStringLiteral(
            "The complete checks take these lengths, factors and connections. Type into a "
            "cell of Members, Kx, Lx, Ky, Ly, Lb, Cb (1 or moments), Holes (0 for welded), "
            "Hole (mm) or U to set it; blank or \"auto\" gives the default back. Rows with "
            "settings of their own are tinted."),
        this);
    note->setObjectName(QStringLiteral("LabelDesignMembers"));
    note->setWordWrap(true);
    placeInTwips(note, margin, margin, windowWidth - 2 * margin, noteHeight);

    m_model = new DesignMembersModel(m_application.document(), this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("GridDesignMembers"));
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    // Rows as high as a line of text, as in the program's other tables; the last column
    // takes what width is left.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(DesignMembersModel::ColumnCount - 1,
                                                      QHeaderView::Stretch);
    const int tableTop = margin + noteHeight + margin;
    placeInTwips(m_table, margin, tableTop, windowWidth - 2 * margin,
                 windowHeight - tableTop - 420 - 2 * margin);

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("CommandCloseDesignMembers"));
    placeInTwips(close, windowWidth - margin - 1215, windowHeight - margin - 420, 1215, 420);
    connect(close, &QPushButton::clicked, this, [this] {
        moveFocusToSink(this);
        hide();
    });
    keepInView({close});
    letGrow(
        this,
        {{note, GrowRight}, {m_table, GrowRight | GrowDown}, {close, FollowRight | FollowBottom}});

    // The message box waits until the cell editor has closed on the old value.
    connect(
        m_model, &DesignMembersModel::refused, this,
        [this](const QString& reason) {
            m_application.prompts().message(this, QStringLiteral("KAV"), reason);
        },
        Qt::QueuedConnection);
    // Any change of the model may change the design members (their chains, roles, lengths,
    // bending); a hidden window reads them when it shows again. They are read once the change
    // is over: once for a burst of notices, and never while a cell editor commits its text
    // (a new chain changes the rows, which would pull the view from under its editor).
    connect(&m_application.documentSignals(), &DocumentSignals::changed, this, [this] {
        if (isVisible() && !m_rereadDue) {
            m_rereadDue = true;
            QMetaObject::invokeMethod(this, &FrmDesignMembers::showDocument, Qt::QueuedConnection);
        }
    });
}

void FrmDesignMembers::showDocument() {
    m_rereadDue = false;
    m_model->reread();
    m_table->resizeColumnsToContents();
    // A little room either side of the widest text, so the columns do not run together.
    for (int column = 0; column < DesignMembersModel::ColumnCount - 1; ++column) {
        m_table->setColumnWidth(column, m_table->columnWidth(column) + columnRoom);
    }
}

void FrmDesignMembers::showEvent(QShowEvent* event) {
    showDocument();
    QWidget::showEvent(event);
}

} // namespace kav::app
