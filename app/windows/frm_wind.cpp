#include "windows/frm_wind.h"

#include "input/roof_wind_cases.h"
#include "shell/kav_application.h"
#include "windows/window_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kav::app {

FrmWind::FrmWind(KavApplication& application, QWidget* parent)
    : QDialog(parent), m_application(application) {
    setObjectName(QStringLiteral("frmWind"));
    setWindowTitle(QStringLiteral("Wind"));
    setFixedSizeInTwips(this, 6000, 4560);

    int top = 180;
    auto addField = [this, &top](const QString& caption, const QString& name, int width) {
        auto* label = new QLabel(caption, this);
        placeInTwips(label, 240, top + 30, 2760, 285);
        auto* field = new QLineEdit(this);
        field->setObjectName(name);
        placeInTwips(field, 3060, top, width, 315);
        top += 420;
        return field;
    };
    m_pressure =
        addField(QStringLiteral("Wind pressure q (kg/m^2)"), QStringLiteral("TextPressure"), 1200);
    m_spacing = addField(QStringLiteral("Bay spacing s (m)"), QStringLiteral("TextSpacing"), 1200);
    m_windward = addField(QStringLiteral("Windward Cpe"), QStringLiteral("TextWindward"), 1200);
    m_leeward = addField(QStringLiteral("Leeward Cpe"), QStringLiteral("TextLeeward"), 1200);
    m_internal =
        addField(QStringLiteral("Internal Cpi (taken +/-)"), QStringLiteral("TextInternal"), 1200);
    m_members = addField(QStringLiteral("Roof members"), QStringLiteral("TextMembers"), 2700);

    m_messages = new QLabel(this);
    m_messages->setObjectName(QStringLiteral("LabelMessages"));
    m_messages->setWordWrap(true);
    m_messages->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_messages->setStyleSheet(QStringLiteral("color: #a00000"));
    placeInTwips(m_messages, 240, top, 5520, 900);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("CommandWindOK"));
    ok->setDefault(true);
    placeInTwips(ok, 3240, 3960, 1215, 420);
    connect(ok, &QPushButton::clicked, this, &FrmWind::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CommandWindCancel"));
    placeInTwips(cancel, 4560, 3960, 1215, 420);
    connect(cancel, &QPushButton::clicked, this, &FrmWind::reject);
}

void FrmWind::openOnDocument() {
    const Document& document = m_application.document();
    // What the generators know of the model is the best first guess; typed values stay when
    // it knows nothing.
    if (const std::string spacing = knownBaySpacing(document); !spacing.empty()) {
        m_spacing->setText(QString::fromStdString(spacing));
    }
    if (const std::vector<int> roof = generatedRoofMembers(document); !roof.empty()) {
        m_members->setText(QString::fromStdString(compactMemberList(roof)));
    }
    m_messages->clear();
    show();
    raise();
    activateWindow();
}

void FrmWind::accept() {
    const RoofWindTexts texts{m_pressure->text().toStdString(), m_spacing->text().toStdString(),
                              m_windward->text().toStdString(), m_leeward->text().toStdString(),
                              m_internal->text().toStdString(), m_members->text().toStdString()};
    const RoofWindCasesOutcome outcome = addRoofWindCases(m_application.document(), texts);
    if (!outcome.done()) {
        QStringList lines;
        for (const std::string& message : outcome.messages) {
            lines << QString::fromStdString(message);
        }
        m_messages->setText(lines.join(QLatin1Char('\n')));
        return;
    }
    QDialog::accept();
    m_application.prompts().message(parentWidget(), QStringLiteral("Wind"),
                                    QString::fromStdString(outcome.summary));
}

} // namespace kav::app
