#include "windows/frm_about.h"

#include "artwork/artwork.h"
#include "shell/kav_application.h"
#include "windows/frm_input.h"
#include "windows/window_support.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kav::app {

FrmAbout::FrmAbout(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSizeInTwips(this, 9948, 5988);

    auto* picture = new QLabel(this);
    placeInTwips(picture, 120, 120, 4200, 5520);
    picture->setPixmap(startupPicture(picture->size()));

    auto* logo = new QLabel(this);
    placeInTwips(logo, 4560, 180, 600, 600);
    logo->setPixmap(glyphPixmap(Glyph::Logo, logo->size()));

    const char* lines[] = {"Kav Design Kit",
                           "Version : 1.00",
                           "Design and Verification of Steel Structure",
                           "Based on AISC - ASD",
                           "For Windows Me, Windows XP System",
                           "A product of :"};
    int top = 180;
    for (const char* text : lines) {
        auto* label = new QLabel(QString::fromUtf8(text), this);
        placeInTwips(label, 5280, top, 4440, 285);
        if (top == 180) {
            QFont bold = label->font();
            bold.setBold(true);
            bold.setPointSize(bold.pointSize() + 2);
            label->setFont(bold);
        }
        top += 330;
    }
    auto* maker = new QListWidget(this);
    maker->setObjectName(QStringLiteral("List1"));
    placeInTwips(maker, 4560, 2280, 5160, 2880);
    maker->addItems({QStringLiteral("KAV Design Kit"),
                     QStringLiteral("Steel structure design on the desktop"),
                     QStringLiteral("Analysis: linear three-dimensional frame engine"),
                     QStringLiteral("Design: AISC allowable stress design"),
                     QStringLiteral("Sections: TIS 1227 / JIS G3192 hot-rolled"),
                     QStringLiteral("Developed by the KAV Design Kit team")});

    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    placeInTwips(close, 8520, 5340, 1200, 420);
    connect(close, &QPushButton::clicked, this, &FrmAbout::returnToMainWindow);
}

void FrmAbout::returnToMainWindow() {
    m_application.showInstead(this, m_application.mainWindow());
}

void FrmAbout::closeEvent(QCloseEvent* event) {
    event->ignore();
    returnToMainWindow();
}

} // namespace kav::app
