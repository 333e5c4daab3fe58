#pragma once
// A running program for one test: its own document and windows, prompts answered by a script.

#include "grid/grid_view.h"
#include "shell/kav_application.h"
#include "shell/prompts.h"
#include "support/files.h"
#include "windows/frm_input.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

namespace kav::app::testing {

/// Answers the program's questions from a script and remembers every message shown.
class ScriptedPrompts : public Prompts {
public:
    struct Message {
        QString title;
        QString text;
    };

    void message(QWidget*, const QString& title, const QString& text, QMessageBox::Icon) override {
        messages.push_back({title, text});
    }
    bool confirm(QWidget*, const QString& title, const QString& text) override {
        messages.push_back({title, text});
        return confirmAnswer;
    }
    int choose(QWidget*, const QString& title, const QString& text,
               const QStringList& choices) override {
        messages.push_back({title, text});
        offeredChoices = choices;
        return chooseAnswer;
    }
    SaveChoice askToSaveChanges(QWidget*) override {
        ++saveQuestions;
        return saveAnswer;
    }
    SaveChoice askToSave(QWidget*, const QString& text) override {
        messages.push_back({QStringLiteral("KAV"), text});
        ++saveQuestions;
        return saveAnswer;
    }
    QString openProjectFileName(QWidget*, const QString& lastFolder) override {
        dialogFolders.push_back(lastFolder);
        return nextFileName();
    }
    QString saveProjectFileName(QWidget*, const QString& projectFile,
                                const QString& lastFolder) override {
        proposedSaveFiles.push_back(projectFile);
        dialogFolders.push_back(lastFolder);
        return nextFileName();
    }
    QString savePdfFileName(QWidget*, const QString& proposed) override {
        proposedSaveFiles.push_back(proposed);
        return nextFileName();
    }
    /// Prints into the next file name as a PDF, as a print-to-file printer does; cancels
    /// when there is none.
    bool choosePrinter(QWidget*, QPrinter& printer) override {
        const QString file = nextFileName();
        if (file.isEmpty()) {
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    }
    QString saveDxfFileName(QWidget*, const QString& proposed) override {
        proposedSaveFiles.push_back(proposed);
        return nextFileName();
    }

    std::vector<Message> messages;
    QStringList offeredChoices; ///< the buttons of the last choose
    int chooseAnswer = 0;       ///< the choice taken; -1 for "Cancel"
    std::deque<QString> fileNames;
    std::vector<QString> proposedSaveFiles;
    std::vector<QString> dialogFolders; ///< the last folder each file dialog was given
    SaveChoice saveAnswer = SaveChoice::Discard;
    int saveQuestions = 0;
    bool confirmAnswer = true;

private:
    QString nextFileName() {
        if (fileNames.empty()) {
            return {};
        }
        QString name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
};

/// Waits, handling events, until the condition holds (at most 5 s); a test that times out
/// fails here, as QtTest's own QTRY macros do not tell GoogleTest.
template <typename Condition>
::testing::AssertionResult eventually(Condition condition) {
    if (QTest::qWaitFor(condition)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the condition did not come true within 5 s";
}

/// The analysis window's state as its status label shows it.
inline QString analysisState(QWidget* analysisWindow) {
    return analysisWindow->findChild<QLabel*>(QStringLiteral("Label1"))->text();
}

class AppTest : public ::testing::Test {
protected:
    /// The run files (deck, listing) go to a folder of this test's own.
    AppTest() : runFiles("app-run-files"), application(prompts) {
        ::setenv("KAV_DATA_DIR", runFiles.path().c_str(), 1);
    }
    ~AppTest() override { ::unsetenv("KAV_DATA_DIR"); }

    Document& document() { return application.document(); }

    /// The child of a window with that object name, which must exist.
    template <typename Widget>
    Widget* child(QWidget* window, const char* name) {
        auto* found = window->findChild<Widget*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void click(QWidget* window, const char* name) {
        QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
    }

    /// The main window shown and its "1. Geometry" pressed: the geometry window.
    FrmNode* openGeometryWindow() {
        application.mainWindow()->show();
        click(application.mainWindow(), "Command5");
        return application.geometryWindow();
    }

    /// Types a text into a field and leaves it, as a user would.
    void typeInto(QWidget* window, const char* name, const QString& text) {
        auto* field = child<QLineEdit>(window, name);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &focusOut);
    }

    /// Clicks a data cell (table row and column, as the table counts them).
    void clickCell(GridView* grid, int row, int col) {
        QModelIndex index = grid->gridModel()->indexOfCell(row, col);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }

    std::string cell(const GridTable& table, int row, int col) {
        return table.textMatrix(row, col);
    }

    kav::testing::ScratchFolder runFiles;
    ScriptedPrompts prompts;
    KavApplication application;
};

} // namespace kav::app::testing
