#include "windows/frm_project.h"

#include "shell/kav_application.h"
#include "windows/frm_input.h"
#include "windows/window_support.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace kav::app {

namespace {

std::array<std::string*, 6> descriptionTexts(Document& document) {
    ProjectDescription& description = document.description;
    return {&description.project, &description.title,    &description.jobNumber,
            &description.revise,  &description.engineer, &description.checkBy};
}

} // namespace

FrmProject::FrmProject(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmProject"));
    setWindowTitle(QStringLiteral("Project Description"));
    setFixedSizeInTwips(this, 4536, 2904);
    const char* captions[6] = {"Project :", "Title :",    "Job No.",
                               "Revise",    "Engineer :", "Check by :"};
    for (int index = 0; index < 6; ++index) {
        int top = 180 + index * 330;
        auto* label = new QLabel(QString::fromUtf8(captions[index]), this);
        placeInTwips(label, 240, top, 1080, 285);
        auto* text = new QLineEdit(this);
        text->setObjectName(QStringLiteral("Text%1").arg(index + 1));
        placeInTwips(text, 1320, top, 2955, 285);
        connect(text, &QLineEdit::textEdited, this, [this, index](const QString& value) {
            Document& document = m_application.document();
            typeText(document, *descriptionTexts(document)[static_cast<std::size_t>(index)],
                     value.toStdString(), DocumentPart::Description);
        });
        m_texts[static_cast<std::size_t>(index)] = text;
    }
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    placeInTwips(ok, 3240, 2220, 1035, 375);
    connect(ok, &QPushButton::clicked, this, &FrmProject::returnToMainWindow);
    // An undo made from another window while this one is open.
    connect(&m_application.documentSignals(), &DocumentSignals::changed, this,
            [this](DocumentPart part) {
                if (part == DocumentPart::Description || part == DocumentPart::Whole) {
                    showTexts();
                }
            });
}

void FrmProject::showTexts() {
    auto texts = descriptionTexts(m_application.document());
    for (std::size_t index = 0; index < m_texts.size(); ++index) {
        const QString text = QString::fromStdString(*texts[index]);
        // Setting a box's text clears its own undo: only a box that differs is set.
        if (m_texts[index]->text() != text) {
            m_texts[index]->setText(text);
        }
    }
}

void FrmProject::showEvent(QShowEvent* event) {
    showTexts();
    QWidget::showEvent(event);
}

void FrmProject::returnToMainWindow() {
    m_application.showInstead(this, m_application.mainWindow());
}

void FrmProject::closeEvent(QCloseEvent* event) {
    // Closing by the frame keeps the texts, as "&OK" does.
    event->ignore();
    returnToMainWindow();
}

} // namespace kav::app
