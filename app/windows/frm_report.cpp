#include "windows/frm_report.h"

#include "grid/grid_view.h"
#include "shell/kav_application.h"
#include "shell/qt_text.h"
#include "windows/frm_input.h"
#include "windows/window_support.h"
#include "workflow/design_road.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace kav::app {

FrmReport::FrmReport(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral("Report"));
    setFixedSizeInTwips(this, 12180, 6120);
    createFocusSink(this);
    DesignReport& report = m_application.designReport();

    auto* resultsCaption = new QLabel(QStringLiteral("Design Results"), this);
    placeInTwips(resultsCaption, 240, 120, 4200, 285);
    m_results = new GridView(m_application.model(report.designResultsTable),
                             QStringLiteral("MSFlexGrid1"), this);
    placeInTwips(m_results, 240, 420, 4680, 4920);
    auto* summaryCaption = new QLabel(QStringLiteral("Summary"), this);
    placeInTwips(summaryCaption, 5160, 120, 4200, 285);
    m_summary =
        new GridView(m_application.model(report.summaryTable), QStringLiteral("MSFlexGrid2"), this);
    placeInTwips(m_summary, 5160, 420, 6780, 4920);

    struct Button {
        const char* name;
        const char* caption;
        int left;
    };
    const Button buttons[] = {{"Command1", "Sort by Member", 240},
                              {"Command2", "Sort by Section", 2040},
                              {"Command3", "Back", 10260}};
    for (const Button& entry : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(entry.caption), this);
        button->setObjectName(QString::fromUtf8(entry.name));
        placeInTwips(button, entry.left, 5520, 1680, 420);
    }
    connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            [this] { sortResults(0); });
    connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            [this] { sortResults(1); });
    connect(findChild<QPushButton*>(QStringLiteral("Command3")), &QPushButton::clicked, this,
            &FrmReport::goBack);
}

void FrmReport::openFromMainWindow() {
    DesignReport& report = m_application.designReport();
    switch (openReport(m_application.document(), m_application.designState(), report)) {
    case ReportOpening::Refused:
        m_application.prompts().message(m_application.mainWindow(), QStringLiteral("KAV"),
                                        qtText(membersNotPassingMessage));
        return;
    case ReportOpening::NoDesign:
        return;
    case ReportOpening::Opened:
        break;
    }
    report.returnTarget = ReportReturnTarget::MainWindow;
    m_application.showInstead(m_application.mainWindow(), this);
}

void FrmReport::sortResults(int column) {
    moveFocusToSink(this);
    sortReport(m_application.document(), m_application.designReport(), column);
}

void FrmReport::goBack() {
    moveFocusToSink(this);
    // The column design window, the other opener, returns here with its own report.
    m_application.showInstead(this, m_application.mainWindow());
}

void FrmReport::closeEvent(QCloseEvent* event) {
    event->ignore();
    m_application.showInstead(this, m_application.mainWindow());
}

} // namespace kav::app
