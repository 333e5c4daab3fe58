#include "windows/frm_logo.h"

#include "artwork/artwork.h"
#include "design/section_catalog.h"
#include "shell/kav_application.h"
#include "windows/frm_input.h"
#include "windows/generators/frm_advisor.h"
#include "windows/recent_projects_menu.h"
#include "windows/window_support.h"

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace kav::app {

FrmLogo::FrmLogo(KavApplication& application) : m_application(application) {
    setObjectName(QStringLiteral("frmLogo"));
    setFixedSizeInTwips(this, 6072, 7800);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    sectionCatalog(); // built once, when the program starts

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    placeInTwips(picture, 0, 0, 6072, 6480);
    picture->setPixmap(startupPicture(picture->size()));

    auto* strip = new QWidget(this);
    // Option circles drawn light on the dark strip, so the choice is seen.
    strip->setStyleSheet(
        QStringLiteral("QWidget { background: #1A1E26; color: white; }"
                       "QRadioButton::indicator { width: 10px; height: 10px; border-radius: 7px;"
                       " border: 2px solid #D0D8E8; background: #1A1E26; }"
                       "QRadioButton::indicator:checked { background: #D0D8E8; }"));
    placeInTwips(strip, 0, 6480, 6072, 1320);
    m_advisor = new QRadioButton(QStringLiteral("Using Advisor"), strip);
    m_advisor->setObjectName(QStringLiteral("Option1"));
    placeInTwips(m_advisor, 480, 240, 2400, 330);
    m_program = new QRadioButton(QStringLiteral("Go to Program"), strip);
    m_program->setObjectName(QStringLiteral("Option2"));
    placeInTwips(m_program, 480, 660, 2400, 330);
    m_advisor->setChecked(true);
    m_advisor->setFocus();

    auto* recent = new QToolButton(strip);
    recent->setObjectName(QStringLiteral("recentProjects"));
    recent->setText(QStringLiteral("Recent Projects"));
    recent->setToolTip(QStringLiteral("Open one of the last projects in the program"));
    recent->setStyleSheet(QStringLiteral("QToolButton { color: white; border: 1px solid #5A6A80;"
                                         " padding: 2px 6px; }"));
    placeInTwips(recent, 2700, 420, 1860, 420);
    RecentProjectsMenu* recentMenu = attachRecentProjectsMenu(recent, m_application.settings());
    connect(recentMenu, &RecentProjectsMenu::projectChosen, this, [this](const QString& path) {
        m_application.start(path);
        close();
    });

    auto* go = new QToolButton(strip);
    go->setObjectName(QStringLiteral("Command1"));
    go->setIcon(glyphIcon(Glyph::Go));
    go->setIconSize(QSize(32, 32));
    go->setStyleSheet(QStringLiteral("QToolButton { background: #224E8C; border: none; }"));
    placeInTwips(go, 4680, 300, 840, 720);
    connect(go, &QToolButton::clicked, this, &FrmLogo::go);
    centreOnScreen(this);
}

void FrmLogo::go() {
    QWidget* next = m_advisor->isChecked() ? static_cast<QWidget*>(m_application.advisorWindow())
                                           : m_application.mainWindow();
    m_application.showInstead(this, next);
    close();
}

} // namespace kav::app
