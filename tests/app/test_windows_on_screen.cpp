// Every window opens inside the available area of its screen with its title bar on it; a
// window larger than the area is shrunk to it and its controls scroll. The checks hold on any
// screen; ctest runs them again at QT_SCALE_FACTOR=2 on the 1920 x 1080 test screen, where the
// larger windows no longer fit: there the closing row of each window (OK, Cancel, Close, Back,
// the main window's status line) stays in view below the scrolled controls.

#include "app_fixture.h"

#include "windows/floor/frm_column_design.h"
#include "windows/floor/frm_floor_load.h"
#include "windows/floor/frm_wizard_floor.h"
#include "windows/frm_about.h"
#include "windows/frm_design_members.h"
#include "windows/frm_dud.h"
#include "windows/frm_force.h"
#include "windows/frm_input.h"
#include "windows/frm_logo.h"
#include "windows/frm_manual.h"
#include "windows/frm_node.h"
#include "windows/frm_project.h"
#include "windows/frm_sect.h"
#include "windows/generators/frm_advisor.h"
#include "windows/generators/frm_bracing.h"
#include "windows/generators/frm_generator.h"
#include "windows/report/frm_calculation_sheet.h"
#include "windows/report/frm_data_base.h"
#include "windows/report/frm_file.h"
#include "windows/report/frm_report.h"
#include "windows/window_growth.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <functional>

namespace kav::app::testing {
namespace {

// Each test shows windows through showInstead, as the program does, and checks their frame, size
// and scrolling against the available area of the window's own screen.
class WindowsOnTheScreen : public AppTest {
protected:
    void SetUp() override {
        // Clears the stored settings under this organisation and application name, so no setting
        // stored by an earlier test or run is read when the windows open.
        QSettings(QStringLiteral("kav"), QStringLiteral("kav-design")).clear();
    }

    // Qt's available geometry is the screen minus areas the desktop reserves, such as a task bar,
    // so a window inside it is not covered by them.
    static QRect area(const QWidget* window) { return window->screen()->availableGeometry(); }

    /// Shows a window as the program does and checks that it can be reached whole.
    void expectReachable(QWidget* window) {
        const std::string name = window->objectName().toStdString();
        application.showInstead(nullptr, window);
        ASSERT_TRUE(window->isVisible()) << name;
        // The frame geometry includes the title bar, so this also checks that the title bar can be
        // grabbed.
        EXPECT_TRUE(area(window).contains(window->frameGeometry()))
            << name << ": frame " << text(window->frameGeometry()) << " on " << text(area(window));
        const QSize needed = laidOutSize(window);
        // Scrolling is checked only when the laid-out controls need more room than the window got.
        if (needed.width() > window->width() || needed.height() > window->height()) {
            auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("windowScroll"));
            ASSERT_NE(scroll, nullptr) << name << " is smaller than its controls: they scroll";
            const QWidget* content = scroll->widget();
            // Every part of the content can be scrolled into view when the viewport plus the bar's
            // maximum covers it. For example, a 500 px viewport with a maximum of 300 reaches 800
            // px of content.
            EXPECT_GE(scroll->viewport()->width() + scroll->horizontalScrollBar()->maximum(),
                      content->width())
                << name;
            EXPECT_GE(scroll->viewport()->height() + scroll->verticalScrollBar()->maximum(),
                      content->height())
                << name;
            EXPECT_GE(content->width(), needed.width()) << name;
            const auto* band = window->findChild<QWidget*>(QStringLiteral("windowFooter"));
            // The footer band lies outside the scroll area, so the content's height plus the
            // band's must together cover the height the layout needs.
            EXPECT_GE(content->height() + band->height(), needed.height()) << name;
        }
        window->hide();
    }

    /// The window's closing row: OK, Cancel, Close and Back, and the main window's status line.
    static QWidgetList closingRow(QWidget* window) {
        QWidgetList row;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            // Removing '&' lets "&OK" and "OK" match alike, whichever letter is underlined as the
            // shortcut.
            const QString caption = button->text().remove(QLatin1Char('&'));
            if (caption == QLatin1String("OK") || caption == QLatin1String("Cancel") ||
                caption == QLatin1String("Close") || caption == QLatin1String("Back")) {
                row.push_back(button);
            }
        }
        // The main window's status label belongs to its closing row, though it is not a button.
        if (window->objectName() == QLatin1String("frmInput")) {
            row.push_back(window->findChild<QLabel*>(QStringLiteral("Label3")));
        }
        return row;
    }

    /// Shows a window as the program does and checks that its closing row is in view whole,
    /// with no scrolling.
    void expectClosingRowInView(QWidget* window) {
        const std::string name = window->objectName().toStdString();
        application.showInstead(nullptr, window);
        ASSERT_TRUE(window->isVisible()) << name;
        for (QWidget* control : closingRow(window)) {
            const std::string what = name + " " + control->objectName().toStdString();
            if (control->isHidden()) {
                continue; // a row that the window shows only at times
            }
            const auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("windowScroll"));
            // A control inside the scroll area could be scrolled out of sight, so each closing-row
            // control must lie outside it.
            EXPECT_FALSE(scroll != nullptr && scroll->isAncestorOf(control)) << what;
            // Maps the control's top-left corner into the window's coordinates, so the window's
            // own rect can be used to test it against.
            const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
            EXPECT_TRUE(window->rect().contains(place))
                << what << " at " << text(place) << " in " << text(window->rect());
        }
        window->hide();
    }

    // Formats a rectangle as "x,y wxh", for example "10,20 300x200", for the failure messages.
    static std::string text(const QRect& rect) {
        return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " +
               std::to_string(rect.width()) + "x" + std::to_string(rect.height());
    }
};

TEST_F(WindowsOnTheScreen, EveryWindowOpensWhereItCanBeReachedWhole) {
    // Each window sits behind a lambda, so it is created only when its turn in the loop comes,
    // after the one before has been checked and hidden.
    const std::function<QWidget*()> windows[] = {
        [this] { return application.startupWindow(); },
        [this] { return application.mainWindow(); },
        [this] { return application.geometryWindow(); },
        [this] { return application.forceWindow(); },
        [this] { return application.sectionWindow(); },
        [this] { return application.designMembersWindow(); },
        [this] { return application.analysisWindow(); },
        [this] { return application.reportWindow(); },
        [this] { return application.generatorWindow(GeneratorWindow::LatticeTruss); },
        [this] { return application.generatorWindow(GeneratorWindow::HoweRoof); },
        [this] { return application.generatorWindow(GeneratorWindow::ArchTruss); },
        [this] { return application.generatorWindow(GeneratorWindow::Portal); },
        [this] { return application.bracingWindow(); },
        [this] { return application.advisorWindow(); },
        [this] { return application.floorLoadWindow(); },
        [this] { return application.floorWizardWindow(); },
        [this] { return application.columnDesignWindow(); },
        [this] { return application.dataBaseWindow(); },
        [this] { return application.calculationSheetWindow(); },
        [this] { return application.fileWindow(); },
        [this] { return application.projectWindow(); },
        [this] { return application.aboutWindow(); },
        [this] { return application.manualWindow(); },
    };
    for (const auto& window : windows) {
        expectReachable(window());
    }
}

TEST_F(WindowsOnTheScreen, EveryClosingRowAndTheStatusLineStayInView) {
    application.mainWindow(); // the report opens from the main window
    QWidget* const windows[] = {
        application.mainWindow(),        application.forceWindow(),
        application.sectionWindow(),     application.designMembersWindow(),
        application.analysisWindow(),    application.reportWindow(),
        application.bracingWindow(),     application.generatorWindow(GeneratorWindow::LatticeTruss),
        application.advisorWindow(),     application.floorLoadWindow(),
        application.floorWizardWindow(), application.columnDesignWindow(),
        application.dataBaseWindow(),    application.calculationSheetWindow(),
        application.fileWindow(),        application.projectWindow(),
        application.aboutWindow(),
    };
    for (QWidget* window : windows) {
        expectClosingRowInView(window);
    }
}

TEST_F(WindowsOnTheScreen, AListAtItsEndPassesTheWheelToTheWindow) {
    // A window made to scroll, whatever the screen: the section window, its list of sections
    // within it.
    FrmSect* window = application.sectionWindow();
    application.showInstead(nullptr, window);
    letShrink(window);
    // Half the laid-out height makes the window scroll on any screen.
    window->resize(window->width(), laidOutSize(window).height() / 2);
    auto* scroll = child<QScrollArea>(window, "windowScroll");
    QScrollBar* windowBar = scroll->verticalScrollBar();
    // The check is retried through eventually until the scroll bar's range is greater than zero.
    ASSERT_TRUE(eventually([&] { return windowBar->maximum() > 0; }));
    auto* list = window->findChild<QAbstractItemView*>(QStringLiteral("List1"));
    ASSERT_NE(list, nullptr);
    QScrollBar* listBar = list->verticalScrollBar();
    // Sends a wheel event with an angle delta of (0, delta) straight to the list's viewport, at
    // its centre. In Qt, 120 is one notch, and a negative value turns the wheel down.
    const auto turn = [&](int delta) {
        const QPointF at(list->viewport()->rect().center());
        QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
    };
    // Down while the list has rows to show moves the list only; at its end, the window.
    listBar->setValue(listBar->minimum());
    windowBar->setValue(0);
    // A list with no range of its own has no rows left to show, so the list-only check is skipped.
    if (listBar->maximum() > 0) {
        turn(-120);
        EXPECT_GT(listBar->value(), listBar->minimum());
        EXPECT_EQ(windowBar->value(), 0) << "the list had rows left to show";
    }
    listBar->setValue(listBar->maximum());
    turn(-120);
    EXPECT_GT(windowBar->value(), 0) << "the list was at its end";
    // Up from the list's end first scrolls the list back, while it can.
    const int down = windowBar->value();
    if (listBar->maximum() > 0) {
        turn(120);
        EXPECT_EQ(windowBar->value(), down);
    }
    listBar->setValue(listBar->minimum());
    turn(120);
    EXPECT_LT(windowBar->value(), down) << "the list was at its top";
}

TEST_F(WindowsOnTheScreen, AWindowLeftOffTheScreenComesBackWhole) {
    FrmInput* main = application.mainWindow();
    application.showInstead(nullptr, main);
    const QRect screen = area(main);
    // The three positions are: the top-left fully off the screen, nearly off at the bottom-right
    // with only 40 by 10 px left on it, and the title bar above the top edge.
    for (const QPoint off : {QPoint(-600, -400), QPoint(screen.right() - 40, screen.bottom() - 10),
                             QPoint(screen.left() + 10, screen.top() - 300)}) {
        main->move(off);
        main->hide();
        application.showInstead(nullptr, main);
        EXPECT_TRUE(screen.contains(main->frameGeometry()))
            << "left at " << off.x() << "," << off.y() << ": " << text(main->frameGeometry());
    }
}

TEST_F(WindowsOnTheScreen, AWindowLargerThanTheScreenIsShrunkToIt) {
    FrmInput* main = application.mainWindow();
    application.showInstead(nullptr, main);
    // Makes the window 600 by 400 px larger than the area, so the next show has to shrink it.
    main->resize(area(main).size() + QSize(600, 400)); // it may grow past the screen
    main->hide();
    application.showInstead(nullptr, main);
    EXPECT_TRUE(area(main).contains(main->frameGeometry())) << text(main->frameGeometry());
}

TEST_F(WindowsOnTheScreen, AMaximisedWindowFitsItsScreen) {
    FrmInput* main = application.mainWindow();
    application.showInstead(nullptr, main);
    main->showMaximized();
    main->hide();
    application.showInstead(nullptr, main);
    EXPECT_TRUE(main->isMaximized());
    const QSize room = area(main).size();
    // A minimum size larger than the area would keep a maximised window from fitting it.
    EXPECT_LE(main->minimumWidth(), room.width()) << "the window can be as wide as the screen";
    EXPECT_LE(main->minimumHeight(), room.height()) << "and as high";
    EXPECT_TRUE(eventually([&] { return area(main).contains(main->frameGeometry()); }))
        << text(main->frameGeometry());
}

} // namespace
} // namespace kav::app::testing
