#include "windows/report/frm_calculation_sheet.h"

#include "report/calculation_sheet.h"
#include "shell/kav_application.h"
#include "shell/qt_text.h"
#include "windows/window_growth.h"
#include "windows/window_support.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kav::app {

FrmCalculationSheet::FrmCalculationSheet(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmCalculationSheet"));
    setFixedSizeInTwips(this, 12000, 8400);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    placeInTwips(m_text, 120, 120, 11760, 7500);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    placeInTwips(close, 10560, 7800, 1320, 420);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    keepInView({close});
    letGrow(this, {{m_text, GrowRight | GrowDown}, {close, FollowRight | FollowBottom}});
}

void FrmCalculationSheet::showMember(int member) {
    const CalculationSheet sheet =
        calculationSheet(m_application.document(), m_application.designState(), member);
    setWindowTitle(QStringLiteral("Calculation Sheet - Member %1").arg(member));
    m_text->setPlainText(qtText(calculationSheetText(sheet)));
    centreOnScreen(this);
    show();
    raise();
}

} // namespace kav::app
