// The window "Design Members" through its controls, on the lattice truss: 59 design members,
// each one analysis member; bottom chord member 2 is braced out of plane only at the supports
// (Ly = 12.01 m by default).

#include "app_fixture.h"

#include "design/design_members.h"
#include "model/project_file.h"
#include "windows/design_members_model.h"
#include "windows/frm_design_members.h"
#include "windows/frm_sect.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <optional>

namespace kav::app::testing {
namespace {

using Column = DesignMembersModel::Column;

class DesignMembersWindowTest : public AppTest {
protected:
    void SetUp() override {
        OpenProject(document(), kav::testing::sourcePath("examples/lattice-truss.SDS"));
        application.mainWindow()->show();
        application.showInstead(application.mainWindow(), application.sectionWindow());
        click(application.sectionWindow(), "CommandDesignMembers");
        window = application.designMembersWindow();
        table = child<QTableView>(window, "GridDesignMembers");
    }

    QString shown(int row, int column) const {
        return table->model()->index(row, column).data().toString();
    }

    /// Opens the cell's editor, types the text over what it holds and presses Enter.
    void typeIntoCell(int row, int column, const QString& text) {
        const QModelIndex index = table->model()->index(row, column);
        table->setCurrentIndex(index);
        table->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(index));
        ASSERT_NE(editor, nullptr) << "column " << column << " is editable";
        editor->clear();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor commits its text after the key, and the window reads the rows again (or
        // tells the refusal) after the commit.
        ASSERT_TRUE(eventually([&] { return table->indexWidget(index) == nullptr; }));
        QCoreApplication::sendPostedEvents();
    }

    /// The engineer's Ly of the design member of analysis member 2, when set.
    std::optional<float> lyOfMember2() {
        for (const DesignMemberSetting& setting : document().checks.designMembers) {
            if (setting.members == std::vector<int>{2}) {
                return setting.ly;
            }
        }
        return std::nullopt;
    }

    FrmDesignMembers* window = nullptr;
    QTableView* table = nullptr;
};

TEST_F(DesignMembersWindowTest, OpensBesideTheSectionWindowWithARowPerDesignMember) {
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(application.sectionWindow()->isVisible());
    EXPECT_EQ(window->windowTitle(), "Design Members");
    const std::size_t designMembers = designMembersOf(document()).members.size();
    ASSERT_EQ(designMembers, 59u);
    EXPECT_EQ(table->model()->rowCount(), 59);
    EXPECT_EQ(table->model()->columnCount(), DesignMembersModel::ColumnCount);
    EXPECT_EQ(shown(1, Column::Role), "bottom chord");
    EXPECT_EQ(shown(1, Column::Ly), "12.01");
    EXPECT_EQ(shown(1, Column::Set), "");
    // Every column holds its caption whole, and all of them fit the window side by side.
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        EXPECT_GE(table->columnWidth(column), table->horizontalHeader()->sectionSizeHint(column))
            << column;
    }
    EXPECT_TRUE(eventually([&] { return table->horizontalScrollBar()->maximum() == 0; }))
        << table->horizontalScrollBar()->maximum();
    click(window, "CommandCloseDesignMembers");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(application.sectionWindow()->isVisible());
}

TEST_F(DesignMembersWindowTest, TypedFieldsAreSetAndRefusalsChangeNothing) {
    struct Case {
        const char* name;
        int column;
        const char* typed;
        const char* cellAfter;   ///< the Ly cell (or the Members cell) of row 2 after it
        std::optional<float> ly; ///< the engineer's Ly of member 2 after it
        bool refused;
    };
    const Case cases[] = {
        {"a length", Column::Ly, "2.5", "2.50", 2.5f, false},
        {"a length below 0", Column::Ly, "-1", "2.50", 2.5f, true},
        {"no number", Column::Ly, "two", "2.50", 2.5f, true},
        {"the editor left as it opened", Column::Ly, "2.50", "2.50", 2.5f, false},
        {"auto", Column::Ly, "auto", "12.01", std::nullopt, false},
        {"blank on a default", Column::Ly, "", "12.01", std::nullopt, false},
        {"the text shown on a default", Column::Ly, "12.01", "12.01", std::nullopt, false},
        {"a member not in the model", Column::Members, "2 99", "2", std::nullopt, true},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const std::vector<DesignMemberSetting> before = document().checks.designMembers;
        const std::size_t messages = prompts.messages.size();
        typeIntoCell(1, item.column, QString::fromUtf8(item.typed));
        ASSERT_EQ(prompts.messages.size(), messages + (item.refused ? 1 : 0));
        if (item.refused) {
            EXPECT_EQ(prompts.messages.back().title, "KAV");
            EXPECT_EQ(document().checks.designMembers, before);
        }
        EXPECT_EQ(shown(1, item.column), item.cellAfter);
        EXPECT_EQ(lyOfMember2(), item.ly);
        EXPECT_EQ(shown(1, Column::Set), item.ly ? "yes" : "");
    }
    EXPECT_TRUE(document().checks.designMembers.empty()) << "a default kept as it was sets nothing";
}

TEST_F(DesignMembersWindowTest, FollowsTheDocumentThroughChainsAndUndo) {
    typeIntoCell(1, Column::Members, QStringLiteral("2, 3"));
    ASSERT_EQ(table->model()->rowCount(), 58);
    EXPECT_EQ(shown(1, Column::Members), "2 3");
    EXPECT_EQ(shown(1, Column::Length), "2.00");
    EXPECT_EQ(shown(1, Column::Set), "yes");
    EXPECT_EQ(shown(2, Column::Members), "4");

    // Undone elsewhere (Ctrl+Z in any window), while the window is hidden or shown.
    window->hide();
    application.undo();
    window->show();
    EXPECT_EQ(table->model()->rowCount(), 59);
    EXPECT_EQ(shown(1, Column::Members), "2");
    application.redo();
    ASSERT_TRUE(eventually([&] { return table->model()->rowCount() == 58; }));
    EXPECT_EQ(shown(1, Column::Members), "2 3");

    typeIntoCell(1, Column::Members, QStringLiteral("auto"));
    EXPECT_EQ(table->model()->rowCount(), 59);
    EXPECT_TRUE(document().checks.designMembers.empty());
}

} // namespace
} // namespace kav::app::testing
