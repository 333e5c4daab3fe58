#include "windows/floor/frm_column_design.h"

#include "grid/grid_view.h"
#include "shell/kav_application.h"
#include "shell/qt_text.h"
#include "windows/floor/floor_database_consent.h"
#include "windows/frm_input.h"
#include "windows/report/frm_report.h"
#include "windows/window_growth.h"
#include "windows/window_support.h"
#include "workflow/floor_steps.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace kav::app {

FrmColumnDesign::FrmColumnDesign(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmColumnDesign"));
    setWindowTitle(QStringLiteral("Column Design"));
    setFixedSizeInTwips(this, 11400, 7200);
    createFocusSink(this);

    auto* caption = new QLabel(QStringLiteral("Floor DataBase"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    placeInTwips(caption, 240, 180, 1500, 285);
    m_database = new QLabel(this);
    m_database->setObjectName(QStringLiteral("Label2"));
    m_database->setStyleSheet(QStringLiteral("color: #0000C0;"));
    placeInTwips(m_database, 1800, 180, 9360, 285);

    m_grid = new GridView(m_application.model(m_application.columnDesign().columnTable),
                          QStringLiteral("MSFlexGrid1"), this);
    placeInTwips(m_grid, 240, 600, 10920, 5700);
    m_chooser = new QComboBox(this);
    m_chooser->setObjectName(QStringLiteral("Combo1"));
    m_chooser->hide();
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &FrmColumnDesign::openChooser);
    connect(m_chooser, &QComboBox::activated, this, [this](int index) {
        const GridTable& table = m_application.columnDesign().columnTable;
        chooseColumnSection(m_application.columnDesign(), table.row(), table.col(),
                            m_chooser->itemText(index).toStdString());
        m_application.document().shown(DocumentPart::Report);
    });
    onFocusLost(m_chooser, [this] { m_chooser->hide(); });
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, m_chooser, &QWidget::hide);
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, m_chooser, &QWidget::hide);

    struct Button {
        const char* name;
        const char* caption;
        int left;
        QPushButton** button;
    };
    QPushButton* back = nullptr;
    const Button buttons[] = {{"Command1", "Column Design", 240, &m_design},
                              {"Command2", "Column Load", 1920, &m_loads},
                              {"Command3", "Report", 3600, &m_report},
                              {"Command4", "Back", 9720, &back}};
    for (const Button& entry : buttons) {
        *entry.button = new QPushButton(QString::fromLatin1(entry.caption), this);
        (*entry.button)->setObjectName(QString::fromLatin1(entry.name));
        placeInTwips(*entry.button, entry.left, 6540, 1560, 420);
    }
    connect(m_design, &QPushButton::clicked, this, [this] {
        moveFocusToSink(this);
        design(this);
    });
    connect(m_loads, &QPushButton::clicked, this, &FrmColumnDesign::showColumnLoads);
    connect(m_report, &QPushButton::clicked, this, &FrmColumnDesign::openReport);
    connect(back, &QPushButton::clicked, this, [this] {
        moveFocusToSink(this);
        returnToMainWindow();
    });
    keepInView({m_design, m_loads, m_report, back});
    letGrow(this, {{m_grid, GrowRight | GrowDown},
                   {m_database, GrowRight},
                   {m_design, FollowBottom},
                   {m_loads, FollowBottom},
                   {m_report, FollowBottom},
                   {back, FollowRight | FollowBottom}});
    showState();
}

bool FrmColumnDesign::design(QWidget* messageParent) {
    const std::optional<std::filesystem::path> database =
        floorDatabaseToUse(m_application, messageParent);
    if (!database) {
        return false;
    }
    const ColumnDesignOutcome outcome =
        designColumnsOfWizard(m_application.document(), m_application.columnDesign(), *database);
    showState();
    if (!outcome.succeeded()) {
        showStop(messageParent, outcome);
        return false;
    }
    return true;
}

void FrmColumnDesign::showStop(QWidget* messageParent, const ColumnDesignOutcome& outcome) {
    const QString detail =
        outcome.detail.empty() ? QString() : QStringLiteral("\n") + qtText(outcome.detail);
    m_application.prompts().message(messageParent, QStringLiteral("KAV"),
                                    qtText(outcome.message) + detail);
}

void FrmColumnDesign::showColumnLoads() {
    moveFocusToSink(this);
    const std::optional<std::filesystem::path> database = floorDatabaseToUse(m_application, this);
    if (!database) {
        return;
    }
    const ColumnDesignOutcome outcome =
        showColumnLoadsOfWizard(m_application.document(), m_application.columnDesign(), *database);
    showState();
    if (!outcome.succeeded()) {
        showStop(this, outcome);
    }
}

void FrmColumnDesign::openReport() {
    moveFocusToSink(this);
    switch (OpenColumnReport(m_application.document(), m_application.columnDesign(),
                             m_application.designReport())) {
    case ReportOpening::Refused:
        m_application.prompts().message(this, QStringLiteral("KAV"),
                                        qtText(membersNotPassingMessage));
        return;
    case ReportOpening::NoDesign:
        return;
    case ReportOpening::Opened:
        break;
    }
    m_application.reportWindow()->showOpenedReport(this);
}

void FrmColumnDesign::showState() {
    const ColumnDesign& design = m_application.columnDesign();
    m_database->setText(qtText(design.databaseLabel));
    m_design->setEnabled(!design.showsSections);
    m_loads->setEnabled(design.showsSections);
    m_report->setEnabled(design.showsSections);
}

void FrmColumnDesign::openChooser() {
    const GridTable& table = m_application.columnDesign().columnTable;
    const std::vector<std::string> passing =
        PassingColumnCandidates(m_application.columnDesign(), table.row(), table.col());
    if (!m_application.columnDesign().showsSections || passing.empty()) {
        return;
    }
    QModelIndex cell = m_grid->gridModel()->indexOfCell(table.row(), table.col());
    QRect area = m_grid->visualRect(cell);
    QPoint topLeft = m_grid->viewport()->mapTo(m_chooser->parentWidget(), area.topLeft());
    m_chooser->setGeometry(topLeft.x(), topLeft.y(), area.width(), m_chooser->sizeHint().height());
    m_chooser->clear();
    for (const std::string& name : passing) {
        m_chooser->addItem(qtText(name));
    }
    m_chooser->setCurrentIndex(m_chooser->findText(qtText(table.text())));
    m_chooser->show();
    m_chooser->raise();
    m_chooser->setFocus();
}

void FrmColumnDesign::returnToMainWindow() {
    m_application.showInstead(this, m_application.mainWindow());
}

void FrmColumnDesign::closeEvent(QCloseEvent* event) {
    event->ignore();
    returnToMainWindow();
}

} // namespace kav::app
