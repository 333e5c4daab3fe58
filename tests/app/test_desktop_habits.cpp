// What the program keeps between sessions (recent projects, last folder, window places), the
// keys of the main window and the manual behind "help".

#include "app_fixture.h"

#include "shell/recent_projects.h"
#include "windows/frm_input.h"
#include "windows/frm_logo.h"
#include "windows/frm_manual.h"
#include "windows/frm_node.h"
#include "windows/recent_projects_menu.h"

#include "support/files.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTextBlock>
#include <QTextBrowser>

namespace kav::app::testing {
namespace {

using kav::testing::ScratchFolder;

const QString examples = QStringLiteral(KAV_SOURCE_DIR "/examples/");

QStringList numbered(const QString& stem, int from, int to) {
    QStringList paths;
    for (int number = from; number <= to; ++number) {
        paths << QStringLiteral("/p/%1%2.SDS").arg(stem).arg(number);
    }
    return paths;
}

TEST(RecentProjects, TheLastFirstEachOnceTenAtMost) {
    struct Case {
        const char* what;
        QStringList before;
        QString opened;
        QStringList after;
    };
    const Case cases[] = {
        {"first project", {}, "/p/a.SDS", {"/p/a.SDS"}},
        {"new one heads the list",
         {"/p/a.SDS", "/p/b.SDS"},
         "/p/c.SDS",
         {"/p/c.SDS", "/p/a.SDS", "/p/b.SDS"}},
        {"opened again moves to the head",
         {"/p/a.SDS", "/p/b.SDS", "/p/c.SDS"},
         "/p/b.SDS",
         {"/p/b.SDS", "/p/a.SDS", "/p/c.SDS"}},
        {"the same file by another spelling",
         {"/p/a.SDS", "/p/b.SDS"},
         "/p/x/../b.SDS",
         {"/p/b.SDS", "/p/a.SDS"}},
        {"the oldest goes past ten", numbered("n", 1, 10), "/p/new.SDS",
         QStringList{"/p/new.SDS"} + numbered("n", 1, 9)},
        {"at ten, reopening keeps all ten", numbered("n", 1, 10), "/p/n10.SDS",
         QStringList{"/p/n10.SDS"} + numbered("n", 1, 9)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withRecentProject(c.before, c.opened), c.after) << c.what;
    }
    EXPECT_EQ(withRecentProject({}, QStringLiteral("relative.SDS")),
              QStringList{QDir::current().absoluteFilePath(QStringLiteral("relative.SDS"))});
}

TEST(RecentProjects, FilesThatNoLongerExistAreNotShown) {
    QString kept = examples + QStringLiteral("lattice-truss.SDS");
    EXPECT_EQ(existingProjects({examples + "gone.SDS", kept, examples}), QStringList{kept});
}

class DesktopHabitsTest : public AppTest {
protected:
    void SetUp() override {
        QSettings(QStringLiteral("kav"), QStringLiteral("kav-design")).clear();
        main = application.mainWindow();
        application.showInstead(nullptr, main);
    }

    void openThroughDialog(const QString& path) {
        prompts.fileNames.push_back(path);
        click(main, "Command2");
    }

    /// The paths behind the entries of a window's recent projects menu, as it opens.
    QStringList recentEntries(QWidget* window) {
        auto* menu = child<RecentProjectsMenu>(window, "recentProjectsMenu");
        menu->refresh();
        QStringList paths;
        for (QAction* entry : menu->actions()) {
            paths << entry->data().toString();
        }
        return paths;
    }

    FrmInput* main = nullptr;
};

TEST_F(DesktopHabitsTest, OpenAndSaveFillTheRecentListAndTheLastFolder) {
    ScratchFolder saved("recent-save");
    const QString lattice = examples + "lattice-truss.SDS";
    const QString floor = examples + "two-storey-floor.SDS";
    const QString copy = QString::fromStdString((saved / "copy.SDS").string());

    EXPECT_EQ(recentEntries(main), QStringList{QString()}) << "only 'No recent projects'";
    openThroughDialog(lattice);
    openThroughDialog(floor);
    openThroughDialog(lattice);
    EXPECT_EQ(recentEntries(main), QStringList({lattice, floor}));

    click(main, "Command1"); // a new project is saved into the last folder, then elsewhere
    prompts.fileNames.push_back(copy);
    click(main, "Command3");
    EXPECT_EQ(recentEntries(main), QStringList({copy, lattice, floor}));
    openThroughDialog({});
    const QString examplesFolder = QDir::cleanPath(examples);
    EXPECT_EQ(prompts.dialogFolders, std::vector<QString>({"", examplesFolder, examplesFolder,
                                                           examplesFolder, saved.path().c_str()}));
}

TEST_F(DesktopHabitsTest, ARecentProjectOpensFromTheMainAndTheStartUpWindow) {
    const QString lattice = examples + "lattice-truss.SDS";
    const QString threeNodes = examples + "three-node-truss.SDS";
    openThroughDialog(lattice);
    openThroughDialog(threeNodes);

    auto* menu = child<RecentProjectsMenu>(main, "recentProjectsMenu");
    menu->refresh();
    menu->actions().at(1)->trigger();
    EXPECT_EQ(document().projectFile, lattice.toStdString());

    main->hide();
    application.start();
    QPointer<FrmLogo> startup = application.startupWindow();
    EXPECT_EQ(recentEntries(startup), QStringList({lattice, threeNodes}));
    auto* startupMenu = child<RecentProjectsMenu>(startup, "recentProjectsMenu");
    startupMenu->actions().at(1)->trigger();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(document().projectFile, threeNodes.toStdString());
    EXPECT_TRUE(eventually([&startup] { return startup.isNull(); })) << "the start-up goes";
}

TEST_F(DesktopHabitsTest, AWindowOpensWhereItStoodLast) {
    main->move(60, 40);
    QPoint place = main->pos();
    application.showInstead(main, application.geometryWindow());
    application.showInstead(application.geometryWindow(), main);
    EXPECT_EQ(main->pos(), place);
}

TEST_F(DesktopHabitsTest, TheMainWindowReopensWhereAndAsItWasLeft) {
    const QString project = examples + "three-node-truss.SDS";
    const QRect screen = main->screen()->availableGeometry();
    main->setGeometry(QRect(screen.topLeft() + QPoint(70, 50), screen.size() * 0.75));
    const QRect left = main->geometry();
    main->hide();
    {
        ScriptedPrompts answers;
        KavApplication nextSession(answers);
        nextSession.start(project);
        EXPECT_EQ(nextSession.mainWindow()->geometry(), left);
        nextSession.mainWindow()->showMaximized();
        nextSession.mainWindow()->hide(); // as the program ends: left maximised
    }
    ScriptedPrompts answers;
    KavApplication nextSession(answers);
    nextSession.start(project);
    EXPECT_TRUE(nextSession.mainWindow()->isMaximized());
}

TEST_F(DesktopHabitsTest, TheKeysDoWhatTheToolbarsButtonsDo) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    ScratchFolder folder("keys");
    const QString project = examples + "three-node-truss.SDS";
    const QString copy = QString::fromStdString((folder / "copy.SDS").string());
    const QString fresh = QString::fromStdString((folder / "fresh.SDS").string());

    prompts.fileNames.push_back(project);
    QTest::keyClick(main, Qt::Key_O, Qt::ControlModifier); // "Open"
    EXPECT_EQ(document().projectFile, project.toStdString());

    prompts.fileNames.push_back(copy);
    QTest::keyClick(main, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); // "Save" asks
    EXPECT_EQ(prompts.proposedSaveFiles, std::vector<QString>{project});
    EXPECT_EQ(kav::testing::readBytes(copy.toStdString()),
              kav::testing::readBytes(project.toStdString()));

    typeText(document(), document().description.title, "Roof of hall B", DocumentPart::Description);
    QTest::keyClick(main, Qt::Key_S, Qt::ControlModifier); // to its own file, unasked
    EXPECT_EQ(prompts.proposedSaveFiles.size(), 1u);
    EXPECT_NE(kav::testing::readBytes(copy.toStdString()).find("Roof of hall B"),
              std::string::npos);
    EXPECT_FALSE(document().modified());

    QTest::keyClick(main, Qt::Key_N, Qt::ControlModifier); // "Project": a new one
    EXPECT_EQ(document().projectFile, "");
    EXPECT_EQ(prompts.saveQuestions, 0) << "nothing was left to lose";
    prompts.fileNames.push_back(fresh);
    QTest::keyClick(main, Qt::Key_S, Qt::ControlModifier); // a new project asks for its name
    EXPECT_EQ(prompts.proposedSaveFiles, std::vector<QString>({project, QString()}));
    EXPECT_EQ(document().projectFile, fresh.toStdString());
    EXPECT_TRUE(QFileInfo::exists(fresh));

    QTest::keyClick(main, Qt::Key_F1); // "help"
    EXPECT_TRUE(application.manualWindow()->isVisible());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(DesktopHabitsTest, HelpShowsTheManualWithWorkingLinks) {
    click(main, "Command14");
    FrmManual* manual = application.manualWindow();
    ASSERT_TRUE(manual->isVisible());
    auto* text = child<QTextBrowser>(manual, "manualText");
    QFileInfo page(text->source().toLocalFile());
    EXPECT_EQ(
        page.canonicalFilePath(),
        QFileInfo(QStringLiteral(KAV_SOURCE_DIR "/docs/manual/index.md")).canonicalFilePath());

    // Every link of the contents page leads to a page of the manual.
    int links = 0;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            QString target = fragment.fragment().charFormat().anchorHref();
            if (target.isEmpty() || target.startsWith(QStringLiteral("http"))) {
                continue;
            }
            ++links;
            QString file = target.section(QLatin1Char('#'), 0, 0);
            EXPECT_TRUE(page.dir().exists(file)) << target.toStdString();
        }
    }
    EXPECT_GE(links, 6);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(DesktopHabitsTest, HelpWithoutAManualSaysSo) {
    ScratchFolder empty("no-manual");
    ::setenv("KAV_MANUAL_DIR", empty.path().c_str(), 1);
    click(main, "Command14");
    ::unsetenv("KAV_MANUAL_DIR");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].title, "Help Error");
    EXPECT_EQ(prompts.messages[0].text, "Adobe Acrobat File Open Error !");
    EXPECT_FALSE(application.manualWindow()->isVisible());
}

} // namespace
} // namespace kav::app::testing
