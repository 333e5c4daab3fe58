// Every window opens inside the available area of its screen with its title bar on it; a
// window larger than the area is shrunk to it and its controls scroll. The checks hold on any
// screen; ctest runs them again at QT_SCALE_FACTOR=2 on the 1920 x 1080 test screen, where the
// larger windows no longer fit.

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

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>

namespace kav::app::testing {
namespace {

class WindowsOnTheScreen : public AppTest {
protected:
    void SetUp() override {
        QSettings(QStringLiteral("kav"), QStringLiteral("kav-design")).clear();
    }

    static QRect area(const QWidget* window) { return window->screen()->availableGeometry(); }

    /// Shows a window as the program does and checks that it can be reached whole.
    void expectReachable(QWidget* window) {
        const std::string name = window->objectName().toStdString();
        application.showInstead(nullptr, window);
        ASSERT_TRUE(window->isVisible()) << name;
        EXPECT_TRUE(area(window).contains(window->frameGeometry()))
            << name << ": frame " << text(window->frameGeometry()) << " on " << text(area(window));
        const QSize needed = laidOutSize(window);
        if (needed.width() > window->width() || needed.height() > window->height()) {
            auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("windowScroll"));
            ASSERT_NE(scroll, nullptr) << name << " is smaller than its controls: they scroll";
            const QWidget* content = scroll->widget();
            EXPECT_GE(scroll->viewport()->width() + scroll->horizontalScrollBar()->maximum(),
                      content->width())
                << name;
            EXPECT_GE(scroll->viewport()->height() + scroll->verticalScrollBar()->maximum(),
                      content->height())
                << name;
            EXPECT_GE(content->width(), needed.width()) << name;
            EXPECT_GE(content->height(), needed.height()) << name;
        }
        window->hide();
    }

    static std::string text(const QRect& rect) {
        return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " +
               std::to_string(rect.width()) + "x" + std::to_string(rect.height());
    }
};

TEST_F(WindowsOnTheScreen, EveryWindowOpensWhereItCanBeReachedWhole) {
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

TEST_F(WindowsOnTheScreen, AWindowLeftOffTheScreenComesBackWhole) {
    FrmInput* main = application.mainWindow();
    application.showInstead(nullptr, main);
    const QRect screen = area(main);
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
    EXPECT_LE(main->minimumWidth(), room.width()) << "the window can be as wide as the screen";
    EXPECT_LE(main->minimumHeight(), room.height()) << "and as high";
    EXPECT_TRUE(eventually([&] { return area(main).contains(main->frameGeometry()); }))
        << text(main->frameGeometry());
}

} // namespace
} // namespace kav::app::testing
