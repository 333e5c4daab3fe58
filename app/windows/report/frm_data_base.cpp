#include "windows/report/frm_data_base.h"

#include "grid/grid_view.h"
#include "shell/kav_application.h"
#include "shell/qt_text.h"
#include "windows/report/frm_report.h"
#include "windows/window_growth.h"
#include "windows/window_support.h"
#include "workflow/report_database_steps.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kav::app {

FrmDataBase::FrmDataBase(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmDataBase"));
    setWindowTitle(QStringLiteral("Data Base"));
    setFixedSizeInTwips(this, 9660, 8520);
    createFocusSink(this);
    ReportDatabase& database = m_application.reportDatabase();

    auto* pathCaption = new QLabel(QStringLiteral("DataBase Name"), this);
    placeInTwips(pathCaption, 240, 180, 1500, 285);
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("Text1"));
    m_path->setReadOnly(true);
    placeInTwips(m_path, 1800, 150, 7620, 315);

    m_lines = new GridView(m_application.model(database.reportDatabaseTable),
                           QStringLiteral("MSFlexGrid1"), this);
    placeInTwips(m_lines, 240, 600, 9180, 3600);
    auto* summaryCaption = new QLabel(QStringLiteral("Summary"), this);
    placeInTwips(summaryCaption, 240, 4320, 2400, 285);
    m_summary = new GridView(m_application.model(database.projectSummaryTable),
                             QStringLiteral("MSFlexGrid2"), this);
    placeInTwips(m_summary, 240, 4620, 5400, 3180);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("Label3"));
    m_state->setWordWrap(true);
    placeInTwips(m_state, 5880, 4620, 3540, 1500);

    struct Button {
        const char* name;
        const char* caption;
        int top;
    };
    const Button buttons[] = {{"Command1", "Refresh", 6240},
                              {"Command2", "Delete", 6720},
                              {"Command3", "Update", 7200},
                              {"Command4", "Back", 7200}};
    for (const Button& entry : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(entry.caption), this);
        button->setObjectName(QString::fromLatin1(entry.name));
        const bool back = QLatin1String(entry.name) == QLatin1String("Command4");
        placeInTwips(button, back ? 8100 : 5880, entry.top, 1320, 420);
    }
    auto connectButton = [this](const char* name, auto action) {
        connect(findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::clicked, this,
                [this, action] {
                    moveFocusToSink(this);
                    action();
                });
    };
    connectButton("Command1", [this] {
        refreshReportDatabase(m_application.document(), m_application.reportDatabase());
        showState({});
    });
    connectButton("Command2", [this] {
        deleteCurrentReportDatabaseRow(m_application.document(), m_application.reportDatabase());
        showState({});
    });
    connectButton("Command3", [this] {
        showState(qtText(
            updateReportDatabaseFile(m_application.document(), m_application.reportDatabase())));
    });
    connectButton("Command4", [this] { returnToReport(); });
    keepInView({findChild<QPushButton*>(QStringLiteral("Command1")),
                findChild<QPushButton*>(QStringLiteral("Command4"))});
    letGrow(this, {{m_lines, GrowRight}});
}

void FrmDataBase::openFromReport() {
    const Document& document = m_application.document();
    const QString problem = qtText(openReportDatabase(document, m_application.reportDatabase()));
    m_path->setText(QString::fromStdString(reportDatabaseFile(document.reportDatabase).string()));
    showState(problem);
    m_application.showInstead(m_application.reportWindow(), this);
}

void FrmDataBase::showState(const QString& problem) {
    m_state->setText(problem.isEmpty()
                         ? qtText(reportDatabaseStateLine(m_application.reportDatabase()))
                         : problem);
}

bool FrmDataBase::settleUnwrittenDeletions() {
    ReportDatabase& database = m_application.reportDatabase();
    const std::string question = unwrittenDeletionsQuestion(m_application.document(), database);
    if (question.empty()) {
        return true;
    }
    switch (m_application.prompts().askToSave(this, qtText(question))) {
    case SaveChoice::Save: {
        const QString problem =
            qtText(updateReportDatabaseFile(m_application.document(), database));
        showState(problem);
        if (!problem.isEmpty()) {
            m_application.prompts().message(this, QStringLiteral("KAV"), problem);
        }
        return problem.isEmpty();
    }
    case SaveChoice::Discard:
        return true; // the next "Data Base" reads the file afresh
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

void FrmDataBase::returnToReport() {
    if (settleUnwrittenDeletions()) {
        m_application.showInstead(this, m_application.reportWindow());
    }
}

void FrmDataBase::closeEvent(QCloseEvent* event) {
    event->ignore();
    returnToReport();
}

} // namespace kav::app
