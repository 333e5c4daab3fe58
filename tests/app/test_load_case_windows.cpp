// The force window's load cases through its controls: the case chooser, the wind window and the
// combinations window, on the three-node truss (one point load of -1000 kg at node 3).

#include "app_fixture.h"

#include "design/load_combinations.h"
#include "input/load_case_operations.h"
#include "model/project_file.h"
#include "windows/frm_force.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>

#include <memory>

namespace kav::app::testing {
namespace {

class LoadCaseWindowsTest : public AppTest {
protected:
    void SetUp() override {
        OpenProject(document(), kav::testing::sourcePath("examples/three-node-truss.SDS"));
        force = application.forceWindow();
        force->show();
        cases = child<QComboBox>(force, "ComboCase");
    }

    /// Answers the coming name questions in order, as a user typing each name and pressing OK.
    void answerNames(const QStringList& names) {
        auto remaining = std::make_shared<QStringList>(names);
        auto* timer = new QTimer(force);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, remaining] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            dialog->setTextValue(remaining->takeFirst());
            dialog->accept();
            if (remaining->isEmpty()) {
                timer->stop();
            }
        });
        timer->start();
    }

    QStringList caseItems() const {
        QStringList items;
        for (int index = 0; index < cases->count(); ++index) {
            items << cases->itemText(index);
        }
        return items;
    }

    std::string shownLoad() { return cell(document().pointLoadTable, 1, 3); }

    QWidget* window(const char* name) { return child<QWidget>(force, name); }

    FrmForce* force = nullptr;
    QComboBox* cases = nullptr;
};

TEST_F(LoadCaseWindowsTest, TheChooserStartsShowsRenamesAndDeletesCases) {
    EXPECT_EQ(caseItems(), QStringList{QStringLiteral("(one set of loads)")});
    EXPECT_FALSE(child<QWidget>(force, "CommandCaseDelete")->isEnabled());
    EXPECT_FALSE(child<QWidget>(force, "CommandCombinations")->isEnabled());

    answerNames({QStringLiteral("D"), QStringLiteral("L")});
    click(force, "CommandCaseNew");
    EXPECT_EQ(caseItems(), (QStringList{QStringLiteral("D"), QStringLiteral("L")}));
    EXPECT_EQ(cases->currentIndex(), 1);
    EXPECT_EQ(shownLoad(), "") << "the new case has no loads";
    EXPECT_EQ(child<QLineEdit>(force, "Text3")->text(), "");

    emit cases->activated(0);
    EXPECT_EQ(document().loadCases.current, 0);
    EXPECT_EQ(shownLoad(), "-1000");
    EXPECT_EQ(child<QLineEdit>(force, "Text3")->text(), "1");
    EXPECT_EQ(child<GridView>(force, "MSFlexGrid1")->model()->index(0, 2).data().toString(),
              QStringLiteral("-1000"));

    answerNames({QStringLiteral("Dead")});
    click(force, "CommandCaseRename");
    EXPECT_EQ(caseItems(), (QStringList{QStringLiteral("Dead"), QStringLiteral("L")}));

    answerNames({QStringLiteral("L")});
    click(force, "CommandCaseNew");
    EXPECT_EQ(prompts.messages.back().text,
              QStringLiteral("The project has a load case named \"L\" already."));
    EXPECT_EQ(document().loadCases.cases.size(), 2u);

    prompts.confirmAnswer = false;
    click(force, "CommandCaseDelete");
    EXPECT_EQ(document().loadCases.cases.size(), 2u);
    prompts.confirmAnswer = true;
    click(force, "CommandCaseDelete");
    EXPECT_EQ(caseItems(), QStringList{QStringLiteral("L")});
    EXPECT_EQ(shownLoad(), "");
}

TEST_F(LoadCaseWindowsTest, TheWindWindowWritesTheCasesOrSaysWhyNot) {
    click(force, "CommandWind");
    QWidget* wind = window("frmWind");
    ASSERT_TRUE(wind->isVisible());
    EXPECT_EQ(child<QLineEdit>(wind, "TextSpacing")->text(), "") << "no generator gave it";
    const char* fields[][2] = {{"TextPressure", "0"},    {"TextSpacing", "5"},
                               {"TextWindward", "-0.9"}, {"TextLeeward", "-0.5"},
                               {"TextInternal", "0.18"}, {"TextMembers", "2-3"}};
    for (const auto& [name, text] : fields) {
        typeInto(wind, name, QString::fromLatin1(text));
    }
    click(wind, "CommandWindOK");
    EXPECT_EQ(child<QLabel>(wind, "LabelMessages")->text(),
              QStringLiteral("Wind pressure q: must be a number above 0 (kg/m^2)"));
    EXPECT_TRUE(wind->isVisible());
    EXPECT_TRUE(document().loadCases.cases.empty());

    typeInto(wind, "TextPressure", QStringLiteral("60"));
    click(wind, "CommandWindOK");
    EXPECT_FALSE(wind->isVisible());
    EXPECT_EQ(prompts.messages.back().title, QStringLiteral("Wind"));
    EXPECT_TRUE(prompts.messages.back().text.contains(QStringLiteral("total uplift 1056.00 kg")));
    EXPECT_EQ(caseItems(),
              (QStringList{QStringLiteral("D"), QStringLiteral("W left +Cpi"),
                           QStringLiteral("W left -Cpi"), QStringLiteral("W right +Cpi"),
                           QStringLiteral("W right -Cpi")}));
    EXPECT_EQ(cases->currentIndex(), 0);
    EXPECT_EQ(shownLoad(), "-1000");
    EXPECT_TRUE(child<QWidget>(force, "CommandCombinations")->isEnabled());
}

TEST_F(LoadCaseWindowsTest, TheWindWindowDerivesTheCoefficientsAndLoadsTheWallsAndOverhangs) {
    click(force, "CommandWind");
    QWidget* wind = window("frmWind");
    EXPECT_TRUE(child<QLabel>(wind, "LabelStrengthLevel")->text().contains("strength level"));
    auto* derive = child<QCheckBox>(wind, "CheckDerive");
    EXPECT_TRUE(child<QWidget>(wind, "TextWindward")->isEnabled());
    EXPECT_FALSE(child<QWidget>(wind, "TextHeightOverLength")->isEnabled());
    derive->setChecked(true);
    EXPECT_FALSE(child<QWidget>(wind, "TextWindward2")->isEnabled());
    EXPECT_TRUE(child<QWidget>(wind, "ComboEnclosure")->isEnabled());

    const char* fields[][2] = {{"TextPressure", "60"},          {"TextSpacing", "5"},
                               {"TextMembers", "2-3"},          {"TextSlope", "20"},
                               {"TextHeightOverLength", "0.5"}, {"TextLengthOverBreadth", "x"}};
    for (const auto& [name, text] : fields) {
        typeInto(wind, name, QString::fromLatin1(text));
    }
    child<QComboBox>(wind, "ComboEnclosure")->setCurrentIndex(1);
    click(wind, "CommandWindOK");
    EXPECT_EQ(child<QLabel>(wind, "LabelMessages")->text(),
              QStringLiteral("L/B: must be a number above 0, at most 100"));

    typeInto(wind, "TextLengthOverBreadth", QStringLiteral("1"));
    child<QCheckBox>(wind, "CheckOverhangs")->setChecked(true);
    click(wind, "CommandWindOK");
    EXPECT_EQ(child<QLabel>(wind, "LabelMessages")->text(),
              QStringLiteral("Overhangs: the model has no walls to tell them by: give the wall "
                             "members"));
    typeInto(wind, "TextWalls", QStringLiteral("1"));
    click(wind, "CommandWindOK");
    EXPECT_TRUE(child<QLabel>(wind, "LabelMessages")->text().startsWith("Walls: member 1"));

    child<QCheckBox>(wind, "CheckOverhangs")->setChecked(false);
    typeInto(wind, "TextWalls", QStringLiteral("none"));
    click(wind, "CommandWindOK");
    EXPECT_FALSE(wind->isVisible());
    const QString summary = prompts.messages.back().text;
    EXPECT_TRUE(summary.contains(QStringLiteral("partially enclosed: GCpi +/-0.55")));
    EXPECT_TRUE(summary.contains(QStringLiteral("W parallel -Cpi (added)")));
    EXPECT_EQ(caseItems().size(), 11);
}

TEST_F(LoadCaseWindowsTest, TheWindWindowProposesTheGeneratedRoofAndItsSpacing) {
    OpenProject(document(), kav::testing::sourcePath("examples/lattice-truss.SDS"));
    document().mainTrussBay = 6.0f;
    click(force, "CommandWind");
    QWidget* wind = window("frmWind");
    EXPECT_EQ(child<QLineEdit>(wind, "TextSpacing")->text(), QStringLiteral("6"));
    EXPECT_EQ(child<QLineEdit>(wind, "TextMembers")->text(), QStringLiteral("15-28"));
}

TEST_F(LoadCaseWindowsTest, TheCombinationsWindowTakesAPresetOrSaysWhyNot) {
    ASSERT_TRUE(startLoadCases(document(), "D").done());
    ASSERT_TRUE(addLoadCase(document(), "W left").done());
    click(force, "CommandCombinations");
    QWidget* combinations = window("frmCombinations");
    ASSERT_TRUE(combinations->isVisible());
    auto* grid = child<QTableWidget>(combinations, "GridCombinations");
    ASSERT_EQ(grid->columnCount(), 4);
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), QStringLiteral("W left"));

    click(combinations, "CommandPresetIncrease");
    EXPECT_TRUE(document().loadCases.combinations.empty()) << "the table only, until OK";
    const auto preset = stressIncreasePreset({"D", "W left"});
    ASSERT_FALSE(preset.empty());
    EXPECT_EQ(grid->item(0, 0)->text().toStdString(), preset.front().name);

    grid->item(0, 1)->setText(QStringLiteral("x"));
    click(combinations, "CommandCombinationsOK");
    EXPECT_TRUE(child<QLabel>(combinations, "LabelMessages")
                    ->text()
                    .startsWith(QStringLiteral("Combination 1 ")));
    EXPECT_TRUE(document().loadCases.combinations.empty());

    click(combinations, "CommandPresetAsce7");
    click(combinations, "CommandCombinationsOK");
    EXPECT_FALSE(combinations->isVisible());
    EXPECT_EQ(caseNamesOf(document().loadCases).size(), 2u);
    ASSERT_EQ(document().loadCases.combinations.size(),
              asce7AllowableStressPreset({"D", "W left"}).size());
    EXPECT_TRUE(document().modified());
}

} // namespace
} // namespace kav::app::testing
